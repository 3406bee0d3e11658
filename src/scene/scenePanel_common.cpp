/*
 * Connects a scene view to the saved game and to player clicks. Awake turns the path lists into
 * references, OnEnable makes the view current and fades its mask, and Start binds the clicks and
 * then applies the saved state through initData. Hotspots are numbered from 1 in close-up names,
 * saved lists and noEventList, while btns and isOvers are indexed from 0, so an empty slot must
 * stay in place or every later number shifts. The ChangeValue methods save a hotspot's flag,
 * mirror it in isOvers and then tell the listeners.
 */
#include "scene/scenePanel_common.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/SQLManager.h"
#include "core/Util.h"
#include "core/gameSceneManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRenderer.h"
#include "ui/uiManager.h"

ENGINE_COMPONENT(scenePanel_common, "scenePanel_common");

using engine::Log;
using engine::Object;
using engine::Ref;

namespace {
// Hotspot lists name objects relative to the view; "" (or null) leaves a slot
// empty, to be filled by the child "btn_" + number.
std::vector<std::string> ReadPaths(engine::Fields& f, const char* key) {
    std::vector<std::string> out;
    const engine::Json* raw = f.Raw(key);
    if (!raw) return out;
    // A value that is present but not a list is reported and read as empty, while an absent key is
    // simply empty.
    if (!raw->is_array()) {
        f.Error(key, "需要一个列表");
        return out;
    }
    // Entries that are not strings become empty slots instead of being dropped: ["a", null, "b"]
    // keeps "b" as hotspot 3.
    for (const auto& e : *raw) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}

std::vector<Ref<Object>> Resolve(Object* base, const std::vector<std::string>& paths) {
    std::vector<Ref<Object>> out;
    for (const auto& p : paths) {
        Object* o = p.empty() ? nullptr : base->FindChild(p);
        // A path that finds nothing still takes its slot as a null reference, so Start can try the
        // numbered child for it.
        if (!p.empty() && !o) Log::Warning("scenePanel_common: 没有找到 " + p);
        out.emplace_back(o);
    }
    return out;
}

// Hotspot numbers of a saved list or of noEventList; "-1" and "" hold none.
std::vector<std::string> Numbers(const std::string& list) {
    std::vector<std::string> out;
    if (NameList::IsEmpty(list)) return out;
    for (auto& part : NameList::Split(list))
        if (!part.empty()) out.push_back(part);
    return out;
}

// Turns a 1-based number into its object: with five buttons "3" gives btns[2], while "0", "6" and
// "x" give null and a warning. The result is also null when the slot is empty or its object is
// gone.
Object* Hotspot(const std::vector<Ref<Object>>& btns, const std::string& number) {
    int k = 0;
    try {
        k = std::stoi(number);
    } catch (...) {
        k = 0;
    }
    if (k < 1 || k > static_cast<int>(btns.size())) {
        Log::Warning("scenePanel_common: 没有第" + number + "个按钮");
        return nullptr;
    }
    return btns[k - 1].lock();
}
}  // namespace

void scenePanel_common::Read(engine::Fields& f) {
    f.Get("Cur_scene", Cur_scene);
    f.GetRef("root", root);
    f.GetRef("maskObj", maskObj);
    f.GetRef("TheDoor", TheDoor);
    f.Get("nextLevel", nextLevel);
    f.Get("noEventList", noEventList);
    f.Get("changeSceneName", changeSceneName);
    btnPaths_ = ReadPaths(f, "btns");
    changePaths_ = ReadPaths(f, "changeSceneBtns");
}

std::string scenePanel_common::RegistryKey(const std::string& objectName) {
    std::string key = objectName;
    const std::string clone = "(Clone)";
    // The search restarts after each cut, so repeated suffixes go too: "scene1(Clone)(Clone)"
    // becomes "scene1".
    for (auto pos = key.find(clone); pos != std::string::npos; pos = key.find(clone)) key.erase(pos, clone.size());
    return key;
}

void scenePanel_common::Awake() {
    // Without a separate root the view is its own root, and Bind then uses plain clicks.
    if (!root) root = object();
    // Paths are resolved only into an empty list, so references that are already set win. They are
    // looked up from the view itself, whereas the "btn_" fallback in Start searches under root.
    if (btns.empty() && !btnPaths_.empty()) btns = Resolve(object(), btnPaths_);
    if (changeSceneBtns.empty() && !changePaths_.empty()) changeSceneBtns = Resolve(object(), changePaths_);
    if (gameSceneManager* gsm = gameSceneManager::instance.lock())
        gsm->registerGlobalOBJ(RegistryKey(object()->name()), object());
}

void scenePanel_common::OnEnable() {
    GameManager::cur_scene = Cur_scene;
    GameManager::GetInstance()->SetCurScene(Cur_scene);
    if (!maskObj) maskObj = object()->FindChild("mask");
    if (!maskObj) return;
    Util::SetActive(maskObj, true);
    FadeMask();
}

void scenePanel_common::FadeMask() {
    // The routine keeps its own reference, so it finishes on the mask it began with even though
    // Start assigns maskObj again.
    Ref<Object> mask = maskObj;
    auto* sprite = mask->GetComponent<ui::SpriteRenderer>();
    auto* image = mask->GetComponent<ui::Image>();
    if (!sprite && !image) return;  // nothing to fade: the mask stays
    if (sprite)
        sprite->color = engine::Color::Black();
    else
        image->SetColor(engine::Color::Black());
    const float begin = engine::Time::time();
    // An earlier fade must stop first, or two routines would write different alphas to the same
    // mask.
    StopRoutine(fadeRoutine_);
    fadeRoutine_ = EveryFrame([mask, begin]() {
        if (!mask) return false;
        // Alpha is one minus the elapsed seconds: 0.25 s gives 0.75, and 1.2 s gives -0.2, which
        // is clamped to 0. At 0 the mask is switched off and the routine ends.
        const float a = std::max(0.f, 1.f - (engine::Time::time() - begin));
        if (auto* s = mask->GetComponent<ui::SpriteRenderer>())
            s->color.a = a;
        else if (auto* i = mask->GetComponent<ui::Image>())
            i->SetAlpha(a);
        if (a > 0) return true;
        Util::SetActive(mask, false);
        return false;
    });
}

void scenePanel_common::OnDisable() {
    if (!maskObj) return;
    // The fade may have left the image partly or fully transparent, so leaving the view makes it
    // opaque again. A sprite mask is not reset here.
    if (auto* image = maskObj->GetComponent<ui::Image>()) image->SetAlpha(1);
}

void scenePanel_common::Bind(Object* target, std::function<void(Object*, const std::vector<std::any>&)> fn,
                             const std::string& arg) {
    // Hotspots under a separate root are buttons; those on the view itself take plain clicks.
    auto* button = target->GetComponent<ui::Button>();
    // Both conditions must hold: an object with a Button still gets a plain click when root is the
    // view itself.
    const bool asButton = root.lock() != object() && button;
    NewEventInterface::AddOnEvent(target, std::move(fn), asButton ? "ButtononClick" : "onClick",
                                  std::vector<std::any>{std::any(arg)});
}

void scenePanel_common::Start() {
    if (uiManager* bar = uiManager::instance.lock()) bar->heidInventory();
    isOvers.assign(btns.size(), false);

    // The handlers hold a reference and test it, so a click arriving after the view is gone does
    // nothing.
    Ref<scenePanel_common> me(this);
    auto open = [me](Object* tr, const std::vector<std::any>& args) { if (me) me->showTXPanel(tr, args); };
    auto change = [me](Object* tr, const std::vector<std::any>& args) { if (me) me->showOtherPanel(tr, args); };

    for (size_t i = 0; i < btns.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        if (!btns[i]) btns[i] = root->FindChild("btn_" + n);
        if (!btns[i]) {
            // One missing hotspot must not leave the others and the scene changes unbound.
            Log::Error("请设置按钮: " + root->Path() + "/btn_" + n);
            continue;
        }
        // The door gets its own handler below and must not open a close-up as well. It still uses
        // up its number, so the hotspot after a door in slot 3 remains number 4.
        if (btns[i] == TheDoor) continue;
        Bind(btns[i].get(), open, "s" + std::to_string(Cur_scene) + "_guizi" + n);
    }
    for (size_t j = 0; j < changeSceneBtns.size(); ++j) {
        if (!changeSceneBtns[j]) continue;
        // Buttons and scene names are paired by position, so a button beyond the end of the names
        // is reported and left unbound.
        if (j >= changeSceneName.size()) {
            Log::Error("scenePanel_common: 换场景按钮没有场景名: " + changeSceneBtns[j]->name());
            continue;
        }
        Bind(changeSceneBtns[j].get(), change, changeSceneName[j]);
    }

    maskObj = object()->FindChild("mask");
    // The image mask lies over the view while it fades and must not catch the clicks meant for the
    // hotspots.
    if (maskObj && !maskObj->GetComponent<ui::SpriteRenderer>())
        if (auto* image = maskObj->GetComponent<ui::Image>()) image->SetRaycastTarget(false);

    // Has to follow the binding loop, which fills empty slots of btns; the saved lists find their
    // hotspots through those slots.
    initData();

    // These hotspots lose their click components but stay as visible as the saved state left them.
    // Doing this before the binding loop would let Bind attach new events.
    for (const auto& k : Numbers(noEventList)) {
        Object* hot = Hotspot(btns, k);
        if (!hot) continue;
        if (auto* b = hot->GetComponent<ui::Button>()) Object::DestroyComponent(b);
        if (auto* ev = hot->GetComponent<NewEventInterface>()) Object::DestroyComponent(ev);
    }

    if (TheDoor) {
        // The level is copied, so the door's handler does not depend on this view.
        const int level = nextLevel;
        NewEventInterface::AddOnEvent(TheDoor.get(), [level](Object*) { GameManager::passLevel(level); }, "onClick");
    }
    isInit = true;
}

void scenePanel_common::showTXPanel(Object*, const std::vector<std::any>& args) {
    gameSceneManager* gsm = gameSceneManager::instance.lock();
    if (!gsm || args.empty()) return;
    // The cast matches only an exact std::string, which is what Bind stores; any other argument is
    // ignored.
    if (auto* name = std::any_cast<std::string>(&args[0])) gsm->showPanel(*name, false, false);
}

void scenePanel_common::showOtherPanel(Object*, const std::vector<std::any>& args) {
    gameSceneManager* gsm = gameSceneManager::instance.lock();
    if (!gsm || args.empty()) return;
    if (auto* name = std::any_cast<std::string>(&args[0])) gsm->showPanel(*name, true, true);
}

void scenePanel_common::initData() {
    const int level = GameManager::cur_level;
    const int scene = Cur_scene;
    // The list is sized again here, so the method does not rely on Start having done it.
    isOvers.resize(btns.size(), false);
    for (size_t i = 0; i < btns.size(); ++i)
        isOvers[i] = SQLManager::GetInstance()->GetOverGuiZi(level, scene, static_cast<int>(i) + 1) == 1;

    if (Object* cabinets = root->FindChild("openGuiziRoot")) {
        for (Object* c : cabinets->Children()) {
            // A cabinet shows only when its saved state is above 0, and each child inside only
            // while it has not been taken. Both are looked up by object name, so renaming one cuts
            // it off from its saved state.
            Util::SetActive(c, SQLManager::GetInstance()->GetGuiZiState(c->name(), level, scene) > 0);
            for (Object* g : c->Children()) Util::SetActive(g, !SQLManager::GetInstance()->GetGetItemState(g->name(), level));
        }
    }
    if (Object* lying = root->FindChild("getItemRoot"))
        for (Object* g : lying->Children()) Util::SetActive(g, !SQLManager::GetInstance()->GetGetItemState(g->name(), level));

    for (const auto& k : Numbers(SQLManager::GetInstance()->GetAllCanOpenName(level, scene)))
        Util::SetActive(Hotspot(btns, k), true);
    // Runs after the shown list, so a number found in both lists ends up hidden.
    for (const auto& k : Numbers(SQLManager::GetInstance()->GetAllDontCanOpenName(level, scene)))
        Util::SetActive(Hotspot(btns, k), false);
}

void scenePanel_common::ChangeValueToTrue(int index) {
    // Saved before the listeners run, so a listener that reads the database sees the new value. A
    // number outside isOvers is still saved and announced; only the mirror skips it.
    SQLManager::GetInstance()->SaveOverGuiZi(GameManager::cur_level, Cur_scene, index, 1);
    if (index >= 1 && index <= static_cast<int>(isOvers.size())) isOvers[index - 1] = true;
    changeValueEvent(index, true);
}

void scenePanel_common::ChangeValueToFlase(int index) {
    SQLManager::GetInstance()->SaveOverGuiZi(GameManager::cur_level, Cur_scene, index, 0);
    if (index >= 1 && index <= static_cast<int>(isOvers.size())) isOvers[index - 1] = false;
    changeValueEvent(index, false);
}

void scenePanel_common::changeValueEvent(int index, bool value) {
    // Works on a copy because a handler may add or remove listeners while it runs. One removed
    // during the round is still called in that round, and one added waits for the next change.
    auto listeners = valueChange_;
    for (auto& [id, h] : listeners)
        if (h) h(index, value);
}

int scenePanel_common::AddValueChange(EventHandler h) {
    // Ids start at 1 and are not reused after removal, so an old id cannot remove a newer
    // listener.
    valueChange_[++nextListener_] = std::move(h);
    return nextListener_;
}

void scenePanel_common::RemoveValueChange(int id) { valueChange_.erase(id); }

void scenePanel_common::openMask() {
    Object* mask = maskObj ? maskObj.lock() : object()->FindChild("mask");
    if (!mask) return;
    Util::SetActive(mask, true);
    // The timer holds a reference rather than the raw pointer, since the view may be destroyed
    // within the 0.3 s.
    Ref<Object> m(mask);
    timerManager::GetInstance()->addTimer(0.3f, [m](int, const std::any&) { Util::SetActive(m.lock(), false); });
}
