/*
 * Drives locks whose pieces hold a small state number and open when the numbers equal the answer.
 * A tap finds its piece by comparing object pointers, steps the number, updates the picture or
 * position, and then compares the whole list. The picture locks count from 1 and wrap round, while
 * the sliders count stops from 0 and turn back at both ends through the shared StepStop.
 * Change_picture_op and pic_UP_Down_move set isOpen only if TryComplete succeeds; pic_R_L_move
 * calls onOpen directly.
 */
#include "minigames/pictureLocks.h"

#include "core/EventInterface.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(Change_picture_op, "Change_picture_op");
ENGINE_COMPONENT(Change_picture_s11_guizi3, "Change_picture_s11_guizi3");
ENGINE_COMPONENT(pic_R_L_move, "pic_R_L_move");
ENGINE_COMPONENT(pic_UP_Down_move, "pic_UP_Down_move");

// The flag up is true while the slider is on its way back to 0. With levelCount 4, taps from 0
// give 1, 2, 3, 2, 1, 0, 1. levelCount must be at least 2: with 1, a tap at stop 0 would already
// count as the far end and give -1.
void minigame::StepStop(int& s, bool& up, int levelCount) {
    if (!up) {
        if (s + 1 == levelCount) {
            s -= 1;
            up = true;
        } else {
            s += 1;
        }
    } else {
        if (s == 0) {
            s = 1;
            up = false;
        } else {
            s -= 1;
        }
    }
}

// ------------------------------------------------------------------ Change_picture_op

void Change_picture_op::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("item_btn", item_btn);
    f.Get("MAXImage", MAXImage);
    f.Get("start", start);
    f.Get("ans", ans);
    // Advance never compares while ans is shorter than the state list, so this content error is
    // reported at load.
    if (ans.size() < item_btn.size())
        f.Error("ans", "shorter than item_btn (" + std::to_string(ans.size()) + " < " + std::to_string(item_btn.size()) +
                           "): the lock cannot open");
}

void Change_picture_op::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, {}, [this](engine::Object* tr) { Click(tr); });
}

void Change_picture_op::Start() {
    lockList = start;
    // The child count of the first button replaces the value read from the data, so all buttons
    // are expected to have as many pictures as the first.
    if (!item_btn.empty() && item_btn[0]) MAXImage = item_btn[0]->childCount();
    SetUp();
    isInit = true;
}

void Change_picture_op::OnEnable() {
    baseGuizi::OnEnable();
    // isInit leaves the first set-up to Start. Later enables put an unsolved lock back to its
    // start pictures, while a solved one keeps its state.
    if (!isInit || isOpen) return;
    lockList = start;
    SetUp();
}

void Change_picture_op::SetUp() {
    for (size_t i = 0; i < item_btn.size(); ++i) {
        BindTap(item_btn[i].lock(), [this](engine::Object* tr) { Click(tr); });
        ShowPicture(static_cast<int>(i));
    }
}

void Change_picture_op::ShowPicture(int i) {
    engine::Object* b = item_btn[i].lock();
    if (!b || i >= static_cast<int>(lockList.size())) return;
    std::string name = std::to_string(lockList[i]);
    // Children are matched by name, not by position, so state 3 shows the child named "3" wherever
    // it stands among its siblings.
    for (engine::Object* c : b->Children()) c->SetActive(c->name() == name);
}

int Change_picture_op::IndexOf(engine::Object* tr) const {
    for (size_t i = 0; tr && i < item_btn.size(); ++i)
        if (item_btn[i].lock() == tr) return static_cast<int>(i);
    return -1;
}

void Change_picture_op::Click(engine::Object* tr) {
    int i = IndexOf(tr);
    if (i >= 0) Advance(i);
}

void Change_picture_op::Advance(int i) {
    if (i < 0 || i >= static_cast<int>(lockList.size())) return;
    // Pictures are numbered from 1: with MAXImage 4, state 3 goes to 4 and 4 goes to 1.
    lockList[i] = lockList[i] == MAXImage ? 1 : lockList[i] + 1;
    if (isOpen) return;
    ShowPicture(i);
    minigame::PlayClick();
    if (ans.size() < lockList.size()) return;
    for (size_t j = 0; j < lockList.size(); ++j)
        if (lockList[j] != ans[j]) return;
    // If completion is refused, isOpen stays false and the taps go on working, so reaching the
    // answer again makes a new attempt.
    if (minigame::TryComplete(*this)) isOpen = true;
}

void Change_picture_s11_guizi3::Click(engine::Object* tr) {
    // Indexed by the tapped button, from 0: tapping button 0 also advances 2, 1 advances 3, 2
    // advances 1, and 3 advances 0. The relation is not mutual, as 2 does not advance 0.
    static const int kPartner[] = {2, 3, 1, 0};
    int i = IndexOf(tr);
    if (i < 0) return;
    // Advance compares after its own step, so the lock can open on the tapped button alone. The
    // partner's number then still steps, but its picture stays.
    Advance(i);
    if (i < 4 && kPartner[i] < static_cast<int>(item_btn.size())) Advance(kPartner[i]);
}

// ------------------------------------------------------------------ pic_R_L_move

void pic_R_L_move::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("btnCount", btnCount);
    f.Get("levelCount", levelCount);
    if (levelCount < 2)
        f.Error("levelCount", "a slider needs at least two stops, got " + std::to_string(levelCount));
    for (int i = 0; i < 4; ++i) f.Get(("targetPos" + std::to_string(i + 1)).c_str(), targetPos[i]);
    for (int i = 0; i < 5; ++i) {
        f.Get(("lock" + std::to_string(i + 1)).c_str(), lock[i]);
        f.Get(("ans" + std::to_string(i + 1)).c_str(), ans[i]);
    }
}

void pic_R_L_move::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(
        this, [this](engine::Object* go) { SliderClick(go); }, [this](engine::Object* tr) { Backdrop(tr); });
}

void pic_R_L_move::OnEnable() {
    baseGuizi::OnEnable();
    minigame::BackdropOpen(object());
}

void pic_R_L_move::Start() {
    openRoot = object()->FindChild("openRoot");
    Mask = object();
    auto toBackdrop = [this](engine::Object* tr) { minigame::SendClick1Transform(object(), tr); };
    BindTap(object(), toBackdrop);
    for (int k = 0; k < 5; ++k) {
        engine::Object* s = object()->FindChild("op/" + std::to_string(k + 1));
        item_btn[k] = s;
        if (!s) continue;
        // Sliders report through the "Click1" relay that Awake bound to SliderClick, not through a
        // direct tap handler.
        EventInterface::AddOnEvent(s, object(), minigame::kClick1, "onClick");
        Move(k);
    }
    mask2 = object()->FindChild("Image");
    if (mask2) BindTap(mask2.lock(), toBackdrop);
}

void pic_R_L_move::SliderClick(engine::Object* go) {
    for (int k = 0; k < 5; ++k) {
        if (!go || item_btn[k].lock() != go) continue;
        minigame::StepStop(lock[k], up[k], levelCount);
        Move(k);
        return;
    }
}

void pic_R_L_move::Move(int k) {
    if (isOpen) return;
    int s = lock[k];
    // Only four positions exist, so a stop outside 0..3 falls back to x = 0 instead of reading
    // past the array.
    float x = s >= 0 && s < 4 ? targetPos[s] : 0.f;
    engine::tween::MoveLocalX(item_btn[k], x, 0.3f);
    minigame::PlayClick();
    // Keeps the loop inside the five-entry arrays. It also stops a btnCount of 0 from passing as a
    // full match, since the loop would then compare nothing.
    if (btnCount < 1 || btnCount > 5) return;
    for (int i = 0; i < btnCount; ++i)
        if (lock[i] != ans[i]) return;
    onOpen();
    isOpen = true;
}

void pic_R_L_move::Backdrop(engine::Object* tr) {
    // Closes only if the tapped object is the lock's own; a tap reported for another object leaves
    // it open.
    if (tr && tr == object()) minigame::BackdropClose(object());
}

// ------------------------------------------------------------------ pic_UP_Down_move

void pic_UP_Down_move::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("item_btn", item_btn);
    f.Get("targetPos", targetPos);
    f.Get("lockList", lockList);
    f.Get("ansList", ansList);
    f.Get("isX_Move", isX_Move);
    if (targetPos.size() < 2)
        f.Error("targetPos", "a slider needs at least two stops, got " + std::to_string(targetPos.size()));
}

void pic_UP_Down_move::Start() {
    // The number of stops follows from the positions, so every index below levelCount has an entry
    // in targetPos.
    levelCount = static_cast<int>(targetPos.size());
    openRoot = object()->FindChild("openRoot");
    up.assign(item_btn.size(), false);
    for (size_t i = 0; i < item_btn.size(); ++i) {
        BindTap(item_btn[i].lock(), [this](engine::Object* tr) { Click(tr); });
        // Puts the slider on its starting stop without the click sound. The answer is tested here
        // too, so a lock can complete without a tap.
        Move(static_cast<int>(i), false);
    }
}

void pic_UP_Down_move::Click(engine::Object* tr) {
    if (isOpen || !tr) return;
    for (size_t i = 0; i < item_btn.size() && i < lockList.size(); ++i) {
        if (item_btn[i].lock() != tr) continue;
        // up is a vector<bool>, whose elements cannot bind to the bool& that StepStop takes, so
        // the flag goes through a local and is written back.
        bool u = up[i];
        minigame::StepStop(lockList[i], u, levelCount);
        up[i] = u;
        Move(static_cast<int>(i), true);
        return;
    }
}

void pic_UP_Down_move::Move(int i, bool sound) {
    if (i >= static_cast<int>(lockList.size())) return;
    int s = lockList[i];
    // A stop out of range leaves the slider where it is, but the comparison below still runs.
    if (s >= 0 && s < levelCount) {
        if (isX_Move)
            engine::tween::MoveLocalX(item_btn[i], targetPos[s], 0.3f);
        else
            engine::tween::MoveLocalY(item_btn[i], targetPos[s], 0.3f);
    }
    if (sound) minigame::PlayClick();
    // Sliders that all start at the answer complete once, not once per slider.
    if (isOpen || ansList.size() != lockList.size()) return;
    for (size_t j = 0; j < lockList.size(); ++j)
        if (lockList[j] != ansList[j]) return;
    if (minigame::TryComplete(*this)) isOpen = true;
}
