/*
 * Runs the story steps: each step class starts something when enabled or started, waits for a
 * callback or timer where one is needed, and then completes through onOpen or OtherCheck. Talks
 * and choices return through callbacks given to GameManager, while waits use either the timers of
 * baseGuizi, which arrive in onTimer, or timerManager directly. Callbacks that outlive the call
 * hold a Ref to the step and do nothing once it is destroyed. Texts come from otherInfo after
 * EnsureTables, and choices and task progress are kept in Prefs. showText and tiaojiansele stand
 * apart: they set a text or switch two objects and complete nothing.
 */
#include "scene/stepScripts.h"

#include <charconv>
#include <exception>

#include "core/PrefKeys.h"
#include "core/GameManager.h"
#include "core/TextList.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/GuiziLinks.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(talkAction, "talkAction");
ENGINE_COMPONENT(seleAction, "seleAction");
ENGINE_COMPONENT(showTip, "showTip");
ENGINE_COMPONENT(showText, "showText");
ENGINE_COMPONENT(readText, "readText");
ENGINE_COMPONENT(tiaojiansele, "tiaojiansele");
ENGINE_COMPONENT(updataSJ, "updataSJ");
ENGINE_COMPONENT(playani, "playani");
ENGINE_COMPONENT(playani_awake, "playani_awake");
ENGINE_COMPONENT(playImageAni, "playImageAni");
ENGINE_COMPONENT(textShowEffect, "textShowEffect");

namespace tw = engine::tween;
using engine::Object;
using engine::Ref;

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

// Accepts a string only when the whole of it is a number: "12" passes, while "", " 12" and "12a"
// fail. After "12a" out already holds 12, so a caller must not use out when the result is false.
bool ToInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

// ------------------------------------------------------------------ talkAction

void talkAction::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("talkID", talkID);
    f.Get("startTalk", startTalk);
    f.Get("root", root);
    f.Get("isBtnClick", isBtnClick);
    f.Get("aotoTalkTime", aotoTalkTime);
    f.Get("playingHeidReturnBtn", playingHeidReturnBtn);
}

void talkAction::OnEnable() {
    baseGuizi::OnEnable();
    if (playingHeidReturnBtn) heidRetuenBtn();
    // OnEnable can run many times, but the tap is bound once; binding again would make one tap
    // start the talk repeatedly.
    if (!isInit) {
        clickBtn = object()->FindChild("click");
        if (Object* btn = clickBtn.lock()) {
            BindTap(btn, [this](Object* tr) { Click(tr); }, isBtnClick);
        } else {
            engine::Log::Info("对话步骤缺少 click: " + object()->Path());
        }
        isInit = true;
    }
    if (!startTalk) return;
    // Without a delay the talk starts at once. With one, the click object is hidden below, so the
    // player cannot start the talk before the timer does.
    if (aotoTalkTime == 0) {
        Click(clickBtn.lock());
        return;
    }
    // Drops a wait left from an earlier enable, so that only the newest timer starts the talk.
    delTimer(timerId);
    timerId = addTimer(aotoTalkTime, 0, 0);
    if (Object* btn = clickBtn.lock()) btn->SetActive(false);
}

void talkAction::onTimer(int timerHandle, int) {
    // Only the handle stored last counts; other timers of this step are ignored.
    if (timerHandle == timerId) Click(clickBtn.lock());
}

void talkAction::Click(Object* tr) {
    // Rejects taps on other objects, but only while a click child exists. Without one, the
    // automatic start passes null and still opens the talk.
    if (tr != clickBtn.lock() && clickBtn) return;
    Ref<talkAction> self(this);
    GameManager::showTalk(
        talkID,
        [self] {
            if (talkAction* t = self.lock()) t->openGuizi();
        },
        root.empty() ? "Canvas_talk/Root" : root);
}

void talkAction::openGuizi() {
    // Asked when the talk ends rather than when it starts, since the conditions can change while
    // it is running.
    if (!GetCanOp()) return;
    if (playingHeidReturnBtn) showRetuenBtn();
    engine::Log::Info(saveOpenInfoKey + "--start");
    onOpen();
    engine::Log::Info(saveOpenInfoKey + "--end");
}

// Opens the listed objects in order. Voice and saved state of a target are handled before
// SetActive, because activation can run the target's own OnEnable. Targets that can be closed also
// get a pop-in, while the others simply appear.
void talkAction::op1() {
    for (auto& ref : 完成后要打开的物体列表) {
        Object* o = ref.lock();
        if (!o) continue;
        baseGuizi* target = OpOn(o);
        if (target) {
            if (target->playAudio) PlayVoice(target->openVoice);
            if (!target->saveOpenInfoKey.empty()) SaveOtherOPState(target, true);
        }
        o->SetActive(true);
        if (!target || !(target->isCanClose || target->closeBtnClose)) continue;
        // An object at normal size is collapsed first so that the growth is visible; one with
        // another scale grows or shrinks from where it is.
        if (o->localScale().x == 1) o->SetLocalScale({0, 0, 0});
        auto* image = o->GetComponent<ui::Image>();
        if (image) image->SetAlpha(0);
        Ref<ui::Image> pic(image);
        // The picture stays transparent during the 0.3 second scaling and then fades to an alpha
        // of 0.6. pic is empty for an object without an Image, and the fade is then skipped.
        tw::ScaleTo(Ref<Object>(o), engine::Vec3{1, 1, 1}, 0.3f)->SetEase(tw::Ease::OutBack)->OnComplete([pic] {
            if (ui::Image* p = pic.lock()) tw::Fade(p, 0.6f, 0.2f);
        });
    }
}

// ------------------------------------------------------------------ seleAction

void seleAction::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("seleA_int", seleA_int);
    f.Get("seleB_int", seleB_int);
    f.Get("seleC_int", seleC_int);
    f.Get("seleD_int", seleD_int);
    f.Get("SeleID", SeleID);
    f.GetRef("seleA", seleA);
    f.GetRef("seleB", seleB);
    f.GetRef("seleC", seleC);
    f.GetRef("seleD", seleD);
    f.Get("seleNumb", seleNumb);
}

void seleAction::OnEnable() {
    baseGuizi::OnEnable();
    // Leaves one empty slot, which openGuizi fills with the chosen object. Entries from the scene
    // data or an earlier choice are dropped.
    完成后要打开的物体列表.assign(1, Ref<Object>());
    Ref<seleAction> self(this);
    GameManager::showSele(
        SeleID,
        [self](int index) {
            if (seleAction* s = self.lock()) s->openGuizi(index);
        },
        seleNumb);
}

void seleAction::openGuizi(int index) {
    engine::Log::Info("sele --" + std::to_string(index));
    const int marks[] = {seleA_int, seleB_int, seleC_int, seleD_int};
    const Ref<Object>* objs[] = {&seleA, &seleB, &seleC, &seleD};
    // Choices count from 1, the arrays from 0: index 2 takes seleB_int and seleB. An index outside
    // 1 to 4 stores nothing and leaves the slot empty.
    if (index >= 1 && index <= 4) {
        // A mark of 0 means the choice is not remembered. The mark is written before GetCanOp is
        // asked, so the choice is kept even when the step does not complete.
        if (marks[index - 1] != 0) engine::Prefs::SetInt(PrefKeys::valueKey(marks[index - 1]), 1);
        if (完成后要打开的物体列表.empty()) 完成后要打开的物体列表.resize(1);
        完成后要打开的物体列表[0] = *objs[index - 1];
    }
    if (GetCanOp()) onOpen();
}

// ------------------------------------------------------------------ showTip

void showTip::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("tipID", tipID);
    f.Get("showTime", showTime);
}

void showTip::OnEnable() {
    baseGuizi::OnEnable();
    GameManager::showTip(tipID);
    // A zero showTime completes the step right away, with the tip still free to stay on screen.
    if (showTime == 0) {
        onOpen();
        return;
    }
    Ref<showTip> self(this);
    timerManager::GetInstance()->addTimer(showTime, [self](int, const std::any&) {
        // onOpen can set off further steps; an exception from them is logged here instead of
        // travelling up into the timer code.
        try {
            if (showTip* s = self.lock()) s->onOpen();
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("提示步骤完成时出错: ") + e.what());
        }
    });
}

// ------------------------------------------------------------------ showText

void showText::Read(engine::Fields& f) { f.Get("id", id); }

void showText::Start() {
    // The text tables have to be present before getInfo is asked for a text.
    dialogCommon::EnsureTables();
    if (auto* t = object()->GetComponent<ui::Text>())
        t->SetText(otherInfo::getInfo(id));
    else
        engine::Log::Info("showText 没有文本: " + object()->Path());
}

// ------------------------------------------------------------------ readText

void readText::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("TextID_ByOther", TextID_ByOther);
    f.Get("speed", speed);
}

void readText::OnEnable() {
    baseGuizi::OnEnable();
    talkText = object()->GetComponent<ui::Text>();
    ui::Text* t = talkText.lock();
    if (!t) {
        engine::Log::Info("readText 没有文本: " + object()->Path());
        return;
    }
    dialogCommon::EnsureTables();
    std::string text = otherInfo::getInfo(TextID_ByOther);
    // Clears the label so that the old text is not visible until typing begins.
    t->SetText("");
    // A stopped typing counts as ended: its completion runs.
    if (ter) ter->Kill(false);
    Ref<readText> self(this);
    // Completion hangs on the kill callback rather than on OnComplete, so a typing that is cut
    // short still lets the story go on. The duration is computed from the text and speed.
    ter = tw::TypeText(t, text, dialogCommon::TypingSeconds(text, speed))->SetEase(tw::Ease::Linear)->OnKill([self] {
        if (readText* r = self.lock()) r->onOpen();
    });
}

// ------------------------------------------------------------------ tiaojiansele

void tiaojiansele::Read(engine::Fields& f) {
    f.Get("条件", 条件);
    f.GetRef("successTR", successTR);
    f.GetRef("noTR", noTR);
}

void tiaojiansele::OnEnable() {
    // "2,5,1" asks for level 2, scene 5, op 1. Anything but three whole numbers is logged and
    // counts as not done, which shows noTR.
    auto parts = textList::Split(条件, ',');
    int level = 0, scene = 0, op = 0;
    bool done = false;
    if (parts.size() == 3 && ToInt(parts[0], level) && ToInt(parts[1], scene) && ToInt(parts[2], op))
        done = L().GetOverGuiZi(level, scene, op) > 0;
    else
        engine::Log::Info("条件格式不对: " + 条件 + " (" + object()->Path() + ")");
    // The two objects get opposite states, so a branch shown by an earlier check is hidden when
    // the result changes.
    if (Object* o = successTR.lock()) o->SetActive(done);
    if (Object* o = noTR.lock()) o->SetActive(!done);
}

// ------------------------------------------------------------------ updataSJ

void updataSJ::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("taskName", taskName);
    f.Get("taskState", taskState);
}

void updataSJ::Start() {
    std::string list = engine::Prefs::GetString(PrefKeys::taskManagerText, "");
    // The task list is comma-separated and holds a name once: "a" followed by task "b" becomes
    // "a,b".
    if (!GameManager::ListHas(list, taskName))
        engine::Prefs::SetString(PrefKeys::taskManagerText, list.empty() ? taskName : list + "," + taskName);
    int count = 0;
    // Progress is stored as text; an unreadable value counts as 0, and the reset is needed because
    // ToInt may have written part of a number.
    if (!ToInt(engine::Prefs::GetString(taskName, "0"), count)) count = 0;
    // Progress only rises. With 3 stored, a taskState of 2 or 3 ends here without a notice and
    // without completing the step.
    if (count >= taskState) return;
    engine::Prefs::SetString(taskName, std::to_string(taskState));
    if (GameManager* gm = GameManager::GetInstance()) gm->showUpdataSJ();
    onOpen();
}

// ------------------------------------------------------------------ playani

void playani::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("time", time);
    f.Get("hasVoide", hasVoide);
    f.Get("voideName", voideName);
    f.Get("playingHeidReturnBtn", playingHeidReturnBtn);
}

void playani::OnEnable() {
    baseGuizi::OnEnable();
    // A non-zero timeID means a wait is running; enabling again neither restarts it nor replays
    // the sound.
    if (timeID != 0) return;
    timeID = addTimer(time, 0, 0);
    if (hasVoide) L().playSound("music/" + voideName);
    if (playingHeidReturnBtn) heidRetuenBtn();
}

void playani::onTimer(int timerHandle, int) {
    if (timerHandle != timeID) return;
    // Cleared before OtherCheck so that a later enable, even one caused by the completion itself,
    // can start a new wait.
    timeID = 0;
    if (GetCanOp()) OtherCheck();
    // The return button comes back even when GetCanOp refused the completion.
    if (playingHeidReturnBtn) showRetuenBtn();
}

// ------------------------------------------------------------------ playani_awake

void playani_awake::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("time", time);
    f.Get("hasVoide", hasVoide);
    f.Get("voideName", voideName);
}

void playani_awake::OnEnable() {
    baseGuizi::OnEnable();
    Ref<playani_awake> self(this);
    timerManager::GetInstance()->addTimer(time, [self](int, const std::any&) {
        // Goes to OtherCheck without asking GetCanOp first, unlike playani.
        if (playani_awake* p = self.lock()) p->OtherCheck();
    });
    if (hasVoide) L().playSound("music/" + voideName);
}

// ------------------------------------------------------------------ playImageAni

void playImageAni::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("images", images);
    f.Get("showTime", showTime);
}

void playImageAni::OnEnable() {
    baseGuizi::OnEnable();
    myImage = object()->GetComponent<ui::Image>();
    // Enabling again restarts from the first picture; the old timer must go or it would advance
    // the new run as well.
    if (timerID != 0) timerManager::GetInstance()->cancelTimer(timerID);
    timerID = 0;
    index = 0;
    if (images.empty() || !myImage) {
        engine::Log::Info("playImageAni 没有图片: " + object()->Path());
        return;
    }
    // Splits the total time evenly: 4 pictures in 2 seconds get 0.5 seconds each. The check above
    // keeps the divisor from being zero.
    oneShow = showTime / static_cast<float>(images.size());
    showStep();
}

void playImageAni::OnDestroy() {
    // Reads instance instead of calling GetInstance, because the manager can be absent during
    // teardown.
    if (timerID != 0 && timerManager::instance) timerManager::instance->cancelTimer(timerID);
    timerID = 0;
}

// Shows one picture and schedules the next. With 3 pictures it runs for index 0, 1 and 2, and the
// third timer finds index 3 and completes the step.
void playImageAni::showStep() {
    if (ui::Image* img = myImage.lock()) {
        img->SetSprite(images[index]);
        img->SetNativeSize();
    }
    Ref<playImageAni> self(this);
    timerID = timerManager::GetInstance()->addTimer(oneShow, [self](int, const std::any&) {
        playImageAni* p = self.lock();
        if (!p) return;
        // This timer has fired, so its handle is forgotten before a new one is stored or the step
        // completes.
        p->timerID = 0;
        ++p->index;
        if (p->index == static_cast<int>(p->images.size()))
            p->onOpen();
        else
            p->showStep();
    });
}

// ------------------------------------------------------------------ textShowEffect

void textShowEffect::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("infoIDList", infoIDList);
    f.Get("inTime", inTime);
    f.Get("stalTime", stalTime);
    f.Get("outTime", outTime);
}

void textShowEffect::Start() {
    textTR = object()->FindChild("Text");
    Object* tr = textTR.lock();
    text = tr ? tr->GetComponent<ui::Text>() : nullptr;
    if (!tr || !text || infoIDList.empty()) {
        engine::Log::Info("textShowEffect 缺少 Text 或文本id: " + object()->Path());
        return;
    }
    // The growth runs once, during the first fade-in; later texts keep the enlarged size.
    tw::ScaleTo(textTR, engine::Vec3{1.5f, 1.5f, 1.5f}, inTime);
    // Starts transparent so that the first fade-in is visible.
    text->SetAlpha(0);
    dialogCommon::EnsureTables();
    textStep();
}

void textShowEffect::textStep() {
    ui::Text* t = text.lock();
    if (!t) return;
    t->SetText(otherInfo::getInfo(infoIDList[index]));
    tw::Fade(t, 1, inTime);
    Ref<textShowEffect> self(this);
    // The wait counts from the start of the fade-in, hence the sum. With the default times a text
    // takes 0.5 + 1 + 0.5 = 2 seconds, so three texts take about 6.
    timerManager::GetInstance()->addTimer(stalTime + inTime, [self](int, const std::any&) {
        textShowEffect* e = self.lock();
        ui::Text* tt = e ? e->text.lock() : nullptr;
        if (!tt) return;
        tw::Fade(tt, 0, e->outTime)->OnComplete([self] {
            textShowEffect* s = self.lock();
            if (!s) return;
            // Advances only after the fade-out, so the text is swapped while it is invisible.
            ++s->index;
            if (s->index == static_cast<int>(s->infoIDList.size()))
                s->onOpen();
            else
                s->textStep();
        });
    });
}
