/*
 * Shows a hint text on a toast object that removes itself after a while. In both classes Awake
 * claims the static instance and finds the parts, and showTalk sets the text and starts a timer
 * that leads to a fade-out and the destruction of the object. The timed toast also keeps its timer
 * id, so that a new text or its own end can cancel the wait, and it reports the end through a
 * callback.
 */
#include "ui/showTipPanel.h"

#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/UiTweens.h"
#include "ui/DialogCommon.h"
#include "ui/GameTIshi.h"

ENGINE_COMPONENT(showTipPanel, "showTipPanel");
ENGINE_COMPONENT(showTipPanel_new, "showTipPanel_new");

namespace tw = engine::tween;
using engine::Object;

namespace {
// The toast's parts: "info" with its image, and the text of "info/Text".
template <class P>
void FindParts(P* p) {
    p->talk = p->object()->FindChild("info");
    Object* box = p->talk.lock();
    // Without "info" the image and text references are left unset; showTalk locks them before use
    // and simply skips those steps.
    if (!box) {
        engine::Log::Error("提示面板缺少 info");
        return;
    }
    p->talkImage = box->template GetComponent<ui::Image>();
    Object* t = box->FindChild("Text");
    p->talkText = t ? t->template GetComponent<ui::Text>() : nullptr;
}
}  // namespace

// ------------------------------------------------------------------ plain toast

void showTipPanel::Awake() { init(); }

void showTipPanel::init() {
    // A later toast object finds its parts only once the first one is gone.
    if (instance) return;
    instance = this;
    FindParts(this);
}

void showTipPanel::OnDestroy() {
    if (instance == this) instance.reset();
}

void showTipPanel::showTalk(int id) {
    // Asking again for the text already shown neither restarts the timer nor prolongs the toast.
    if (id == talkID) return;
    talkID = id;
    dialogCommon::EnsureTables();
    talkinfo = GameTIshi::getInfo(id);
    if (ui::Text* t = talkText.lock()) t->SetText(talkinfo);
    if (ui::Image* bg = talkImage.lock()) tw::Fade(bg, 1, 0.5f);
    engine::Ref<showTipPanel> self(this);
    timerManager::GetInstance()->addTimer(2.f, [self](int, const std::any&) {
        showTipPanel* p = self.lock();
        if (!p) return;
        // The fade's callback needs just the object, so it holds a reference to that and not to
        // the component.
        engine::Ref<Object> obj(p->object());
        if (ui::Image* bg = p->talkImage.lock()) {
            tw::Fade(bg, 0, 0.5f)->OnComplete([obj] {
                if (Object* o = obj.lock()) Object::Destroy(o);
            });
        } else {
            // With no image there is no fade to wait for, so the object goes at once.
            Object::Destroy(p->object());
        }
    });
}

// ------------------------------------------------------------------ timed toast

void showTipPanel_new::Awake() { init(); }

void showTipPanel_new::init() {
    if (instance) return;
    instance = this;
    FindParts(this);
}

void showTipPanel_new::OnDestroy() {
    // A pending timer is cancelled, but callB is not run here: a toast destroyed from elsewhere
    // ends without a report.
    if (timeID != 0 && timerManager::instance) timerManager::instance->cancelTimer(timeID);
    timeID = 0;
    if (instance == this) instance.reset();
}

void showTipPanel_new::showTalk(int id, float showTime, OverCallback cb) {
    if (id == talkID) return;
    if (timeID != 0) {
        // The earlier toast is cut short and reported ended.
        timerManager::GetInstance()->cancelTimer(timeID);
        timeID = 0;
        OverCallback earlier = std::move(callB);
        callB = nullptr;
        if (earlier) earlier();
    }
    callB = std::move(cb);
    talkID = id;
    dialogCommon::EnsureTables();
    talkinfo = GameTIshi::getInfo(id);
    if (ui::Text* t = talkText.lock()) t->SetText(talkinfo);
    if (ui::Image* bg = talkImage.lock()) {
        bg->SetAlpha(1);
        tw::Fade(bg, 1, 0.5f);
    }
    engine::Ref<showTipPanel_new> self(this);
    // With showTime 3 and an image, the callback comes after about 4: 3 of waiting and 1 of
    // fading.
    timeID = timerManager::GetInstance()->addTimer(showTime, [self](int, const std::any&) {
        showTipPanel_new* p = self.lock();
        if (!p) return;
        auto finish = [self] {
            // The toast can disappear during the fade, so the reference is locked a second time.
            showTipPanel_new* q = self.lock();
            if (!q) return;
            q->timeID = 0;
            // The callback is taken out first, so it can run from the local after the object has
            // been given to Destroy.
            OverCallback done = std::move(q->callB);
            q->callB = nullptr;
            Object::Destroy(q->object());
            if (done) done();
        };
        if (ui::Image* bg = p->talkImage.lock())
            tw::Fade(bg, 0, 1.f)->OnComplete(finish);
        else
            finish();
    });
}
