/*
 * Runs cabinet doors, from the tap on a child object to the saved and visible state of what lies
 * inside. The one-way door asks GetCanOp on each tap and then either opens through onOpen or shows
 * a hint object. The toggling door restores its state in Start and afterwards sends each tap
 * through SetOpen, which keeps root, its two buttons, the saved state and a linked scene object in
 * step. A small helper taps a one-way door from its own Start, under the same conditions as a
 * player's tap.
 */
#include "scene/open_guizi.h"

#include "platform/engine/Fields.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(open_guizi, "open_guizi");
ENGINE_COMPONENT(canOpen_closeGuiziRoot, "canOpen_closeGuiziRoot");
ENGINE_COMPONENT(callCliclOp, "callCliclOp");

// ------------------------------------------------------------------ open_guizi

void open_guizi::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("heidByClickBtn", heidByClickBtn);
    f.Get("isBtnClick", isBtnClick);
    f.GetRef("noNothingToPutOBJ", noNothingToPutOBJ);
}

void open_guizi::Start() {
    clickBtn = object()->FindChild("click");
    BindTap(clickBtn.lock(), [this](engine::Object* tr) { Click(tr); }, isBtnClick);
}

// The null test matters when the "click" child is missing: both sides would be null and compare
// equal.
void open_guizi::Click(engine::Object* tr) {
    if (tr && tr == clickBtn.lock()) openGuizi();
}

void open_guizi::openGuizi() {
    // The prerequisites are checked at each tap, so a refused door can be tried again later. The
    // sound and the hiding of the click target belong to a successful opening only.
    if (GetCanOp()) {
        GuiziLinks::get().playSound("music/btnCommon");
        onOpen();
        if (heidByClickBtn && clickBtn) clickBtn->SetActive(false);
    } else if (noNothingToPutOBJ) {
        noNothingToPutOBJ->SetActive(true);
    }
}

// ------------------------------------------------------------------ canOpen_closeGuiziRoot

void canOpen_closeGuiziRoot::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("IsButtonClick", IsButtonClick);
    f.Get("saveRootInfo", saveRootInfo);
    f.Get("ContrlGuiziName", ContrlGuiziName);
    f.Get("openOrCloseVoice", openOrCloseVoice);
    f.Get("VoiceName", VoiceName);
}

void canOpen_closeGuiziRoot::Start() {
    close_btn = object()->FindChild("close_btn");
    open_btn = object()->FindChild("open_btn");
    root = object()->FindChild("root");
    auto handler = [this](engine::Object* tr) { Click(tr); };
    BindTap(close_btn.lock(), handler, IsButtonClick);
    BindTap(open_btn.lock(), handler, IsButtonClick);
    // The last argument is the default, so a door with no saved state starts open. The two buttons
    // then take opposite states, leaving just the one that applies.
    bool open = GuiziLinks::get().GetOPState(saveRootInfo, LevelInGame, sceneInGame, true);
    if (root) root->SetActive(open);
    if (open_btn) open_btn->SetActive(!open);
    if (close_btn) close_btn->SetActive(open);
    initChildRoot();
    OtherCheck();
}

void canOpen_closeGuiziRoot::initChildRoot() {
    if (!root) return;
    for (engine::Object* child : root->Children()) {
        auto* op = OpOn(child);
        // Children without an op, or with an op that has no key, keep the visibility the scene
        // gave them.
        if (!op || op->saveOpenInfoKey.empty()) continue;
        child->SetActive(GuiziLinks::get().GetOPState(op->saveOpenInfoKey, LevelInGame, sceneInGame,
                                                      op->DefaultValue));
    }
}

// Each visible part is set from the one flag, so calling this twice with the same value gives the
// same result.
void canOpen_closeGuiziRoot::SetOpen(bool open) {
    auto& l = GuiziLinks::get();
    // The inside is saved only for doors that carry a key of their own.
    if (!saveOpenInfoKey.empty()) l.ChangeOPState(saveRootInfo, LevelInGame, sceneInGame, open);
    if (root) root->SetActive(open);
    if (open_btn) open_btn->SetActive(!open);
    if (close_btn) close_btn->SetActive(open);
    // Zero means that no other object is linked. With 12, the state is stored under that number
    // and the scene object "openGuiziRoot/12" is switched too, so both need the same number.
    if (ContrlGuiziName != 0) {
        l.ChangeGuiZiState(ContrlGuiziName, LevelInGame, sceneInGame, open);
        chengeSceneOBJState("openGuiziRoot/" + std::to_string(ContrlGuiziName), open);
    }
}

// Taps from neither button return before the sound, so a voice plays only after a real change
// request.
void canOpen_closeGuiziRoot::Click(engine::Object* tr) {
    if (!tr) return;
    if (tr == close_btn.lock())
        SetOpen(false);
    else if (tr == open_btn.lock())
        SetOpen(true);
    else
        return;
    if (openOrCloseVoice) PlayVoice(VoiceName);
}

// ------------------------------------------------------------------ callCliclOp

void callCliclOp::Read(engine::Fields& f) { f.GetRef("go", go); }

void callCliclOp::Start() {
    engine::Object* o = go.lock();
    if (!o) return;
    if (auto* door = o->GetComponent<open_guizi>()) {
        // The door binds its click target on its own first frame, which may not have run yet.
        if (!door->clickBtn) door->clickBtn = o->FindChild("click");
        // Goes through Click rather than openGuizi, so the sender has to match clickBtn; that is
        // why the target is filled in above. A door without a "click" child stays untouched.
        door->Click(o->FindChild("click"));
    }
}
