/*
 * Builds the screens that show what the player has collected or reached. The galleries read
 * comma-separated name lists from Prefs, look each name up as a child object and switch it on; a
 * name with no matching child is only logged. The clue-card popup is driven by a message instead,
 * the credits roll by a tween that a press stops and a release restarts, and the suspects summary
 * by the notebook page tests. Registries are read once, in Start, so a later change does not reach
 * a screen that is already open.
 */
#include "ui/collectionScreens.h"

#include <cmath>
#include <sstream>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "scene/presenters.h"
#include "ui/DialogCommon.h"

ENGINE_COMPONENT(getCLPPanel, "getCLPPanel");
ENGINE_COMPONENT(showCLPPanel_home, "showCLPPanel_home");
ENGINE_COMPONENT(endPanel, "endPanel");
ENGINE_COMPONENT(showAD, "showAD");
ENGINE_COMPONENT(gameOver, "gameOver");
ENGINE_COMPONENT(gameOverShow, "gameOverShow");

namespace tw = engine::tween;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {
// Splits at commas and drops empty entries: "a,,b," gives a and b, and an unset registry gives an
// empty list.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream ss(list);
    std::string n;
    while (std::getline(ss, n, ','))
        if (!n.empty()) out.push_back(n);
    return out;
}

// pageComplete is static and outlives the screens, so an engine reset has to clear it, or a
// replacement test would carry over.
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { gameOverShow::pageComplete = nullptr; });
    return true;
}();
}  // namespace

// ------------------------------------------------------------------ clue-card popup

void getCLPPanel::Read(engine::Fields& f) { f.GetRef("itemRoot", itemRoot); }

void getCLPPanel::Awake() {
    // The launcher names the card in this message.
    OnMessage("show", [this](const std::any& a) {
        // The pointer form of any_cast gives null for a payload that is not a std::string, so such
        // a message is ignored instead of throwing.
        if (const auto* n = std::any_cast<std::string>(&a)) show(*n);
    });
    if (Object* root = object()->FindChild("root")) {
        dialogCommon::GrowIn(root);
        if (object()->FindChild("root/close")) dialogCommon::BindClick(object(), "root/close", [this](Object*) { close(); });
    }
}

// Switches the named card on and hides no other, so a second message with another name leaves both
// cards active.
void getCLPPanel::show(const std::string& name) {
    Object* card = itemRoot ? itemRoot.lock()->FindChild(name) : nullptr;
    if (!card) {
        engine::Log::Info("线索卡不存在: " + name);
        return;
    }
    card->SetActive(true);
}

void getCLPPanel::close() {
    // Further taps during the 0.4 s shrink must not play the sound or start the destruction again.
    if (closing_) return;
    closing_ = true;
    dialogCommon::PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(object()->FindChild("root"), object(), 0.4f);
}

// ------------------------------------------------------------------ clue-card gallery

void showCLPPanel_home::Read(engine::Fields& f) {
    f.GetRef("content", content);
    f.GetRef("itemRoot", itemRoot);
    f.GetRef("close", close);
    f.GetRef("lastBtn", lastBtn);
    f.GetRef("nextBtn", nextBtn);
    f.Get("weight", weight);
}

void showCLPPanel_home::Start() {
    for (Object* b : {close.lock(), lastBtn.lock(), nextBtn.lock()})
        if (b) NewEventInterface::AddOnEvent(b, [this](Object* go) { Click(go); });
    // Page 1 is what the strip already holds. index counts the pages and also gives the next
    // card's offset: with weight 635, two cards move right by 635 and 1270, index ends at 3 and
    // the strip becomes 1905 wide.
    index = 1;
    Object* strip = content.lock();
    Object* waiting = itemRoot.lock();
    for (const std::string& name : Names(Prefs::GetString("allclpItems", ""))) {
        Object* card = waiting ? waiting->FindChild(name) : nullptr;
        if (!card || !strip) {
            engine::Log::Info("线索卡不存在: " + name);
            continue;
        }
        // The card is moved out of itemRoot, not copied, so a name listed twice is not found there
        // again and gets no second page.
        card->SetParent(strip, false);
        // One page per card after what the strip already holds (there is no
        // layout group to place them).
        engine::Vec3 at = card->localPosition();
        card->SetLocalPosition({at.x + weight * static_cast<float>(index), at.y, at.z});
        card->SetActive(true);
        engine::Log::Info(name);
        // Advances only for a card that was placed, so a missing card leaves no blank page.
        ++index;
    }
    cur_maxShow = 1;
    if (strip) {
        strip->SetSizeDelta({weight * static_cast<float>(index), strip->sizeDelta().y});
        engine::Vec3 p = strip->localPosition();
        strip->SetLocalPosition({0, p.y, p.z});
    }
    setBtn();
}

void showCLPPanel_home::Click(Object* go) {
    dialogCommon::PlayBtnSound();
    if (go == close.lock()) {
        Object::Destroy(object());
        return;
    }
    bool back = go == lastBtn.lock();
    if (!back && go != nextBtn.lock()) return;
    // Both buttons stay hidden until the slide ends and setBtn restores them, so no second page
    // turn can start halfway through one.
    if (Object* b = lastBtn.lock()) b->SetActive(false);
    if (Object* b = nextBtn.lock()) b->SetActive(false);
    cur_maxShow = back ? std::max(cur_maxShow - 1, 1) : std::min(cur_maxShow + 1, index);
    Move();
}

void showCLPPanel_home::Move() {
    // With no strip there is no tween whose end would bring the buttons back, so they are restored
    // at once.
    if (!content) {
        setBtn();
        return;
    }
    // Page n is in view at x = -weight * (n - 1): page 3 with weight 635 slides to -1270.
    tw::MoveLocalX(content, -weight * static_cast<float>(cur_maxShow - 1), 0.5f)->OnComplete([this] { setBtn(); });
}

void showCLPPanel_home::setBtn() {
    Object* last = lastBtn.lock();
    Object* next = nextBtn.lock();
    if (index == 1) {
        if (last) last->SetActive(false);
        if (next) next->SetActive(false);
        return;
    }
    // The first page offers no way back and the last none forward. With index 3, page 2 shows both
    // buttons.
    if (last) last->SetActive(cur_maxShow != 1);
    if (next) next->SetActive(cur_maxShow != index);
}

// ------------------------------------------------------------------ endings gallery

void endPanel::Read(engine::Fields& f) {
    f.GetRef("close", close);
    f.GetRef("itemRoot", itemRoot);
}

void endPanel::Start() {
    if (Object* c = close.lock())
        NewEventInterface::AddOnEvent(c, [this](Object*) {
            dialogCommon::PlayBtnSound();
            Object::Destroy(object());
        });
    const std::string endings = Prefs::GetString("EndEventKey", "");
    // Every ending listed is now seen.
    Prefs::SetString("Look_EndEventKey", endings);
    Object* items = itemRoot.lock();
    // The seen list is already stored here, so an ending without a picture counts as seen too.
    for (const std::string& name : Names(endings)) {
        Object* e = items ? items->FindChild(name) : nullptr;
        if (e)
            e->SetActive(true);
        else
            engine::Log::Info("结局不存在: " + name);
    }
}

// ------------------------------------------------------------------ credits roll

void showAD::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("content", content);
    f.GetRef("zhichiBtn", zhichiBtn);
    f.GetRef("guanwanBtn", guanwanBtn);
    f.Get("height", height);
    f.Get("speed", speed);
    f.Get("zhichi_string", zhichi_string);
    f.Get("guanwanBtn_string", guanwanBtn_string);
}

void showAD::Roll(bool first) {
    // A speed of zero or less leaves the text still, which also keeps the divisions below valid.
    if (!content || speed <= 0) return;
    // The first roll is timed from y 0, so the text must start there for a
    // resumed roll to keep its speed.
    float y = content.lock()->localPosition().y;
    // With height 4531.1 and speed 20 the full roll takes about 227 s; resumed at y 2531.1 it has
    // 2000 left and takes 100 s. Linear easing keeps the pace even across a pause.
    float seconds = first ? height / speed : std::fabs(y - height) / speed;
    tweener = tw::MoveLocalY(content, height, seconds)->SetEase(tw::Ease::Linear);
}

void showAD::HideButtons() {
    if (Object* b = zhichiBtn.lock()) b->SetActive(false);
    if (Object* b = guanwanBtn.lock()) b->SetActive(false);
}

void showAD::Start() {
    Roll(true);
    for (Object* b : {zhichiBtn.lock(), guanwanBtn.lock()})
        if (b) BindTap(b, [this](Object* go) { Click(go); }, true);
    const std::string registry = Prefs::GetString("CJManagerText", "");
    // One earned achievement is enough to hide both buttons. Empty ids are skipped, so an
    // unconfigured button cannot match.
    if ((!zhichi_string.empty() && GameManager::ListHas(registry, zhichi_string)) ||
        (!guanwanBtn_string.empty() && GameManager::ListHas(registry, guanwanBtn_string)))
        HideButtons();
    isStart = true;
}

void showAD::Update() {
    baseGuizi::Update();
    if (!isStart) return;
    // Holding the press keeps the text where it stopped; the release starts a new tween from that
    // position.
    if (engine::Input::GetMouseButtonDown(0)) {
        if (tweener) tweener->Kill();
        tweener.reset();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Roll(false);
    }
}

void showAD::Click(Object* go) {
    dialogCommon::PlayBtnSound();
    // Anything other than zhichiBtn counts as the second button. An empty id awards nothing, yet
    // both buttons still go away.
    const std::string& id = go == zhichiBtn.lock() ? zhichi_string : guanwanBtn_string;
    if (!id.empty()) GameManager::showCJ(id);
    HideButtons();
}

// ------------------------------------------------------------------ end of game

void gameOver::Read(engine::Fields& f) { f.GetRef("passBtn", passBtn); }

void gameOver::Start() {
    // The game is marked finished as soon as the screen starts, whether or not the button is
    // tapped.
    GameManager::GetInstance()->SetIsPassOver();
    if (Object* b = passBtn.lock())
        NewEventInterface::AddOnEvent(b, [](Object*) { GameManager::GetInstance()->goHome(""); });
}

namespace {
// The notebook pages' own tests, which the murderer marks use too.
bool NotebookPageComplete(int page) {
    static bool (*const tests[])() = {showXiongShou::page1IsOK, showXiongShou::page2IsOK, showXiongShou::page3IsOK,
                                      showXiongShou::page4IsOK, showXiongShou::page5IsOK, showXiongShou::page6IsOK,
                                      showXiongShou::page7IsOK};
    // Pages count from 1 and the table from 0, so page 7 runs tests[6]. The range checks come
    // first and stop a bad page number before it indexes the table.
    return page >= 1 && page <= 7 && tests[page - 1]();
}
}  // namespace

void gameOverShow::Start() {
    root = object()->FindChild("player");
    Object* r = root.lock();
    if (!r) {
        engine::Log::Info("结局面板没有 player");
        return;
    }
    for (int k = 1; k <= 7; ++k) {
        // The replacement test is used for all seven pages when set. Page k belongs to the child
        // named k, and an incomplete page leaves its picture untouched.
        if (!(pageComplete ? pageComplete(k) : NotebookPageComplete(k))) continue;
        Object* suspect = r->FindChild(std::to_string(k));
        if (!suspect) continue;
        suspect->SetActive(true);
        if (auto* img = suspect->GetComponent<ui::Image>()) {
            // Alpha is cleared before the fade, so the newly activated picture does not start at
            // full strength. The fades all begin in this one Start and run together for 6 s.
            img->SetAlpha(0);
            tw::Fade(img, 1.f, 6.f);
        }
    }
}
