/*
 * Carries one scene operation from its prerequisite test to its completion: onOpen leads to
 * OtherCheck, a fixed chain of steps that saves done flags, switches objects, moves items and
 * changes the saved visibility of other ops. Game state is reached through GuiziLinks, so the
 * links must be connected before an op wakes. Awake fills in level and scene first, because later
 * saves and lookups are addressed with them. The tap close and the hide at the end of the chain
 * share one shrink animation, and OnDisable settles it when the panel goes inactive midway. Frame
 * timers are advanced by timeWork and report back through onTimer.
 */
#include "scene/baseGuizi.h"

#include <charconv>
#include <sstream>

#include "core/GameManager.h"
#include "core/TextList.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "scene/GuiziLinks.h"
#include "scene/guiziAnim.h"
#include "scene/guiziContl.h"

ENGINE_COMPONENT(baseGuizi, "baseGuizi");

namespace {

// Succeeds only when from_chars consumes the whole string: "12" and "-3" pass, while "12a", "+12",
// " 12" and "" fail. On "12a" the 12 has already been written to out, so out may be used only
// after a true result.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Looked up at each use instead of being stored, so a call follows whatever the links point at by
// then.
GuiziLinks& L() { return GuiziLinks::get(); }

}  // namespace

// ------------------------------------------------------------------ _Timer

_Timer::_Timer(int id, baseGuizi* _entity, float initialOffset_, float repeatOffset_, int userArg_)
    : timerID(id), userArg(userArg_), initialOffset(initialOffset_), repeatOffset(repeatOffset_), entity(_entity) {}

// Runs in two phases. With initialOffset 0.5 and repeatOffset 0 the handler fires once, on the
// frame where the summed time reaches 0.5, and the next call returns the id so that timeWork
// removes the timer. Time beyond initialOffset is not carried into the repeat phase.
int _Timer::upData() {
    float dt = engine::Time::deltaTime();
    if (!call_init) {
        cur_initialOffset += dt;
        if (initialOffset <= cur_initialOffset) {
            // Set before the handler runs: onTimer may call delTimer on this very id, which
            // destroys this object, so no field of it is touched after the call.
            call_init = true;
            entity->onTimer(timerID, userArg);
        }
        return 0;
    }
    if (repeatOffset == 0) return timerID;
    cur_repeatOffset += dt;
    if (repeatOffset <= cur_repeatOffset) {
        // The excess is dropped, so the handler fires at most once per frame and the period
        // stretches to whole frames: repeatOffset 0.05 with frames of 0.02 fires every 0.06. It is
        // reset before the handler for the same reason as call_init.
        cur_repeatOffset = 0;
        entity->onTimer(timerID, userArg);
    }
    return 0;
}

// ------------------------------------------------------------------ settings

void baseGuizi::Read(engine::Fields& f) {
    f.Get("OverChangeHelpPage", OverChangeHelpPage);
    f.Get("isItemPanelShow", isItemPanelShow);
    f.Get("CallOverMethodString", CallOverMethodString);
    f.Get("完成后是否隐藏自己", 完成后是否隐藏自己);
    f.GetRefs("完成后要打开的物体列表", 完成后要打开的物体列表);
    f.GetRefs("完成后要关闭的物体列表", 完成后要关闭的物体列表);
    f.GetRefs("关闭后页会关闭的物体列表", 关闭后页会关闭的物体列表);
    f.Get("playAudio", playAudio);
    f.Get("openVoice", openVoice);
    f.Get("isCheck", isCheck);
    f.Get("checkStringList", checkStringList);
    f.Get("overGetItemNameList", overGetItemNameList);
    f.Get("overDesotryItemNameList", overDesotryItemNameList);
    f.Get("guiziPath", guiziPath);
    f.Get("Over_close_guiziPath", Over_close_guiziPath);
    f.Get("saveOpenInfoKey", saveOpenInfoKey);
    f.Get("DefaultValue", DefaultValue);
    f.Get("Overed_Dont_Open_guizi_stringList", Overed_Dont_Open_guizi_stringList);
    f.Get("Overed_Open_guizi_stringList", Overed_Open_guizi_stringList);
    f.Get("over_Aoto_close", over_Aoto_close);
    f.Get("over_Aoto_time", over_Aoto_time);
    f.Get("isCanClose", isCanClose);
    f.Get("closeBtnClose", closeBtnClose);
    f.Get("sceneInGame", sceneInGame);
    f.Get("LevelInGame", LevelInGame);
    f.Get("overChangeValue_inOtherScene", overChangeValue_inOtherScene);
    f.Get("OverOpenOtherGUiziChildList", OverOpenOtherGUiziChildList);
    f.Get("OverCloseOtherGUiziChildList", OverCloseOtherGUiziChildList);
    f.Get("OPOverAudio", OPOverAudio);
    f.Get("OPOverVoiceName", OPOverVoiceName);
}

// For key "door", level 2 and scene 3 this gives "door|2,3". setLevelInGame must have run before,
// or a zero that means unset ends up in the key.
std::string baseGuizi::GlobalOPKey() const {
    return saveOpenInfoKey + "|" + std::to_string(LevelInGame) + "," + std::to_string(sceneInGame);
}

std::optional<std::vector<int>> baseGuizi::ParseNumbers(const std::string& field, const std::string& entry,
                                                        int minParts, int maxParts) const {
    // Conversion stops at the first bad part and a partial list is not handed out, so a caller may
    // index up to minParts without checking the size again.
    auto parts = textList::Split(entry, ',');
    std::vector<int> out;
    bool ok = static_cast<int>(parts.size()) >= minParts && static_cast<int>(parts.size()) <= maxParts;
    for (size_t i = 0; ok && i < parts.size(); ++i) {
        int v = 0;
        ok = ParseInt(parts[i], v);
        out.push_back(v);
    }
    if (ok) return out;
    LogMalformed(field, entry);
    return std::nullopt;
}

std::optional<std::vector<int>> baseGuizi::DoneFlagEntry(const std::string& field, const std::string& entry) const {
    // i, s,i or x,s,i: the x of three parts is not read, so it need not be a number.
    auto parts = textList::Split(entry, ',');
    // With one to three parts the last number is the index and a number before it is the scene:
    // "7" gives {7}, while "3,7" and "x,3,7" both give {3,7}. The part count is not tested here;
    // both callers admit only one to three parts beforehand.
    if (parts.size() == 3) parts.erase(parts.begin());
    std::vector<int> out;
    for (const auto& p : parts) {
        int v = 0;
        if (!ParseInt(p, v)) {
            LogMalformed(field, entry);
            return std::nullopt;
        }
        out.push_back(v);
    }
    return out;
}

void baseGuizi::LogMalformed(const std::string& field, const std::string& entry) const {
    engine::Log::Error("malformed entry \"" + entry + "\" in " + field + " of " + (object() ? object()->Path() : "?") +
                       "; skipped");
}

baseGuizi* baseGuizi::OpOn(engine::Object* o) { return o ? o->GetComponent<baseGuizi>() : nullptr; }

// An empty name falls back to the common sound "music/guizi"; otherwise "open" becomes
// "music/open".
void baseGuizi::PlayVoice(const std::string& name) { L().playSound(name.empty() ? "music/guizi" : "music/" + name); }

void baseGuizi::BindTap(engine::Object* go, std::function<void(engine::Object*)> handler, bool asButton) {
    if (!go) return;
    L().bindTap(this, go, std::move(handler), asButton ? "ButtononClick" : "onClick");
}

// ------------------------------------------------------------------ lifecycle

void baseGuizi::setLevelInGame() {
    // Zero means unset, so a level given in the template wins over the current one.
    if (LevelInGame == 0) LevelInGame = GameManager::cur_level;
    // An op of an item panel keeps scene 0, because SaveOtherOPState stores such an op under scene
    // 0 as well; filling in the current scene would make the two addresses differ.
    if (!isItemPanelShow && sceneInGame == 0) sceneInGame = GameManager::cur_scene;
}

void baseGuizi::Awake() {
    // Has to come first: the registry key at the end of Awake is built from the level and scene it
    // fills in.
    setLevelInGame();
    closeBtn = object()->FindChild("return");
    if (closeBtn) BindTap(closeBtn.get(), [this](engine::Object* tr) { returnBtnClose(tr); });
    if (isCanClose) {
        BindTap(object(), [this](engine::Object* tr) { Click_base(tr); });
        if (auto* bg = object()->FindChild("bg")) BindTap(bg, [this](engine::Object* tr) { Click_base(tr); });
    }
    // An op without a saved key has nothing to be found by, and outside the play scene there is no
    // registry to enter it in.
    if (!saveOpenInfoKey.empty() && L().hasPlaySceneRoot()) L().registerGlobalOP(GlobalOPKey(), object());
}

void baseGuizi::OnDisable() {
    // A shrink-out cut short (its panel hidden) ends as it would have: hidden, at
    // scale 0 and faded, so a panel shown again does not show it half grown.
    if (shrinking_) {
        // Lowered first, so that a disable triggered from inside this branch cannot enter it
        // again.
        shrinking_ = false;
        object()->SetLocalScale({0, 0, 1});
        if (L().hasPicture(object())) L().setPictureAlpha(object(), 0);
        // If only a parent was hidden, the op's own active flag is still on; turning it off keeps
        // the op hidden when the parent is shown again.
        if (!object()->destroying()) object()->SetActive(false);
    }
    // A tap close cut short by a hidden or destroyed panel still counts as closed.
    if (closing_) {
        closing_ = false;
        if (!saveOpenInfoKey.empty()) L().ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
    }
    // Runs on each disable, whatever caused it, not just on completion. Listed ops with a key are
    // also saved as closed, so that a later restore agrees with what was on screen.
    for (auto& ref : 关闭后页会关闭的物体列表) {
        engine::Object* o = ref.lock();
        if (!o) continue;
        if (auto* op = OpOn(o); op && !op->saveOpenInfoKey.empty()) SaveOtherOPState(op, false);
        if (!o->destroying()) o->SetActive(false);
    }
}

// ------------------------------------------------------------------ closing the own panel

void baseGuizi::returnBtnClose(engine::Object*) {
    L().playSound("music/btnCommon");
    // Passes the panel and not the button, since Click_base closes only when it is handed the
    // panel's own object.
    Click_base(object());
}

// Scale and fade start together; the fade takes 0.25 s against 0.3 s, so it is due to end before
// the scale's end action hides the object. closing_ remembers saveWhenDone, which tells OnDisable
// whether an interrupted run still owes a save.
void baseGuizi::ShrinkAndHide(bool saveWhenDone) {
    closing_ = saveWhenDone;
    shrinking_ = true;
    guiziAnim::ScaleTo(this, object(), 0, 0.3f, guiziAnim::Ease::InBack, [this, saveWhenDone] {
        // Both flags go down before SetActive, or OnDisable would take the normal end for an
        // interrupted shrink and save the closed state a second time.
        closing_ = false;
        shrinking_ = false;
        object()->SetActive(false);
        if (saveWhenDone && !saveOpenInfoKey.empty())
            L().ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
    });
    guiziAnim::FadeTo(this, object(), 0, 0.25f);
}

void baseGuizi::Click_base(engine::Object* tr) {
    // The button disappears before the shrink starts, so it cannot be tapped again while the panel
    // is closing.
    if (closeBtnClose && closeBtn) closeBtn->SetActive(false);
    if (tr != object()) return;
    ShrinkAndHide(true);
}

// ------------------------------------------------------------------ prerequisites

bool baseGuizi::GetCanOp() {
    // Without isCheck the list is not consulted, even if it has entries.
    if (!isCheck) return true;
    bool ok = GetSaveData();
    engine::Log::Info(std::string(" GetSaveData()---") + (ok ? "True" : "False"));
    return ok;
}

bool baseGuizi::GetSaveData() {
    // The entries are joined by "and": the first flag that is 0 or less ends the test with false,
    // and an empty list passes. "7" asks for flag 7 in this op's scene, "3,7" for flag 7 in scene
    // 3, both at the current level.
    for (const auto& entry : checkStringList) {
        auto parts = textList::Split(entry, ',');
        int level = 0, scene = 0, index = 0;
        if (parts.size() >= 1 && parts.size() <= 3) {
            auto nums = DoneFlagEntry("checkStringList", entry);
            if (!nums) return false;  // an unreadable prerequisite is not met
            level = GameManager::cur_level;
            scene = nums->size() == 1 ? sceneInGame : (*nums)[0];
            index = nums->back();
        }
        int val = L().GetOverGuiZi(level, scene, index);
        engine::Log::Info("val" + std::to_string(val));
        engine::Log::Info("str0---" + parts[0]);
        if (val <= 0) return false;
    }
    return true;
}

// ------------------------------------------------------------------ completion chain

void baseGuizi::onOpen() { OtherCheck(); }

// Adapter for callers that supply an id and an object; both are ignored and the chain runs as from
// onOpen.
void baseGuizi::open_(int, engine::Object*) { onOpen(); }

// Level and scene are taken from this op, so this also works for an op that has not yet filled in
// its own. The caller must have checked that other is not null and has a key.
void baseGuizi::SaveOtherOPState(baseGuizi* other, bool open) {
    L().ChangeOPState(other->saveOpenInfoKey, LevelInGame, other->isItemPanelShow ? 0 : sceneInGame, open);
}

// The chain keeps no record of having run: a second call uses and gives the items again, so a
// derived op must call onOpen once per completion. Flags, objects, items and hotspots are dealt
// with before the listeners of step 9, which therefore see the finished state.
void baseGuizi::OtherCheck() {
    // Each step reads its own entries; a malformed entry is logged and skipped so
    // the rest of the chain still runs and the saved progress stays consistent.
    engine::Ref<engine::Object> self(object());

    // 1. own done flag
    if (!CallOverMethodString.empty()) {
        auto parts = textList::Split(CallOverMethodString, ',');
        if (parts.size() >= 1 && parts.size() <= 3) {
            if (auto n = DoneFlagEntry("CallOverMethodString", CallOverMethodString)) {
                // A single number is a flag in this op's own scene, two numbers name the scene
                // first: "7" sets flag 7 in sceneInGame, "3,7" sets flag 7 in scene 3. Both stay
                // within LevelInGame.
                if (n->size() == 1) {
                    L().SaveOverGuiZi(LevelInGame, sceneInGame, (*n)[0], 1);
                    engine::Log::Info("save: ---" + std::to_string((*n)[0]));
                } else {
                    L().SaveOverGuiZi(LevelInGame, (*n)[0], (*n)[1], 1);
                }
            }
        }
    }

    // 2. done flag elsewhere
    if (!overChangeValue_inOtherScene.empty()) {
        // Needs exactly level, scene and index: "2,3,7" sets flag 7 in scene 3 of level 2.
        if (auto n = ParseNumbers("overChangeValue_inOtherScene", overChangeValue_inOtherScene, 3, 3))
            L().SaveOverGuiZi((*n)[0], (*n)[1], (*n)[2], 1);
    }

    // 3. close list
    for (auto& ref : 完成后要关闭的物体列表) {
        engine::Object* o = ref.lock();
        if (!o) continue;
        // The saved state has to change along with the object, or the controller's next restore
        // would bring the closed op back.
        if (auto* op = OpOn(o); op && !op->saveOpenInfoKey.empty()) SaveOtherOPState(op, false);
        o->SetActive(false);
    }

    // 4. open list
    op1();

    // 5. consumed items, 6. given items
    for (const auto& name : overDesotryItemNameList) L().useItem(name, true);
    for (const auto& name : overGetItemNameList) L().getItem(nullptr, name, 1);

    // 7. hotspots
    auto hotspots = [this](const std::vector<std::string>& list, const char* field, bool show) {
        for (const auto& entry : list) {
            auto n = ParseNumbers(field, entry, 1, 3);
            if (!n) continue;
            // The order here is hotspot, scene, level, the reverse of step 2: "5" is hotspot 5 in
            // this op's scene and level, "5,3,2" is hotspot 5 in scene 3 of level 2.
            int hot = (*n)[0];
            int scene = n->size() >= 2 ? (*n)[1] : sceneInGame;
            int level = n->size() >= 3 ? (*n)[2] : LevelInGame;
            if (show)
                L().addCanOpenName(std::to_string(hot), scene, level);
            else
                L().addDontCanOpenName(std::to_string(hot), scene, level);
            // The lists above are updated in any case, but the button is switched only if the
            // scene's view exists and the level matches. Views are named by scene number alone, so
            // "scene3" could otherwise belong to another level.
            engine::Object* view = L().FindGlobalOBJ("scene" + std::to_string(scene));
            auto* gm = GameManager::GetInstance();
            if (view && gm && level == gm->GetCurLevel()) {
                engine::Object* root = L().sceneViewRoot(view);
                if (engine::Object* btn = root ? root->FindChild("btn_" + std::to_string(hot)) : nullptr)
                    btn->SetActive(show);
            }
        }
    };
    // Blocked entries come first, so a hotspot named in both lists ends with its button shown.
    hotspots(Overed_Dont_Open_guizi_stringList, "Overed_Dont_Open_guizi_stringList", false);
    hotspots(Overed_Open_guizi_stringList, "Overed_Open_guizi_stringList", true);

    // 8. auto-close
    if (over_Aoto_close) {
        // Zero means unset and becomes 0.3 s.
        if (over_Aoto_time == 0) over_Aoto_time = 0.3f;
        // The timer is held by timerManager and can outlive this op, so it carries a Ref instead
        // of a pointer; aotoClose receives null once the object is gone and returns.
        engine::Ref<engine::Object> target(object());
        timerManager::GetInstance()->addTimer(
            over_Aoto_time, 0.f,
            [](int id, const std::any& data) {
                // The type must match the stored one exactly, as any_cast throws for a different
                // type.
                auto ref = std::any_cast<engine::Ref<engine::Object>>(data);
                aotoClose(id, ref.lock());
            },
            target);
    }

    // 9. event
    if (!overEvent_.empty()) {
        // Walks a copy, so a listener may add or remove listeners, or destroy the op, without
        // breaking the loop. One removed during the loop is still called this time; one added
        // waits for the next completion.
        auto listeners = overEvent_;
        for (auto& [token, h] : listeners)
            if (h) h();
    }
    if (!self) return;  // a listener destroyed the op

    // 10. hide self
    if (完成后是否隐藏自己) {
        // Saved before the shrink begins, because an animation that is cut off does not reach its
        // end action. ShrinkAndHide therefore gets false and does not save again.
        if (!saveOpenInfoKey.empty()) L().ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
        if (isCanClose)
            ShrinkAndHide(false);
        else
            object()->SetActive(false);
    }

    // 11. other ops' saved visibility
    auto otherOps = [this](const std::vector<std::string>& list, const char* field, bool open) {
        for (const auto& entry : list) {
            // The first part is a text key, so ParseNumbers does not fit here. "door,3,2"
            // addresses key "door" in scene 3 of level 2; missing parts fall back to this op's
            // scene and level.
            auto parts = textList::Split(entry, ',');
            if (parts.size() > 3 || parts[0].empty()) {
                LogMalformed(field, entry);
                continue;
            }
            int scene = sceneInGame, level = LevelInGame;
            if ((parts.size() >= 2 && !ParseInt(parts[1], scene)) || (parts.size() == 3 && !ParseInt(parts[2], level))) {
                LogMalformed(field, entry);
                continue;
            }
            L().ChangeOPState(parts[0], level, scene, open);
        }
    };
    otherOps(OverOpenOtherGUiziChildList, "OverOpenOtherGUiziChildList", true);
    otherOps(OverCloseOtherGUiziChildList, "OverCloseOtherGUiziChildList", false);

    // 12. cabinets
    auto cabinet = [this](const std::string& path, const char* field, bool open) {
        if (path.empty()) return;
        // The path serves twice: its second segment is the number the state is saved under, and
        // the whole path locates the object. "item/4/open" saves state 4 and switches that child
        // of the scene view. Without a number there, neither happens.
        auto parts = textList::Split(path, '/');
        int n = 0;
        if (parts.size() < 2 || !ParseInt(parts[1], n)) {
            LogMalformed(field, path);
            return;
        }
        L().ChangeGuiZiState(n, LevelInGame, sceneInGame, open);
        chengeSceneOBJState(path, open);
    };
    cabinet(guiziPath, "guiziPath", true);
    cabinet(Over_close_guiziPath, "Over_close_guiziPath", false);

    // 13. end sound
    if (OPOverAudio) PlayVoice(OPOverVoiceName);

    // 14. hint step
    if (OverChangeHelpPage != 0) L().changeCurPage(OverChangeHelpPage);
}

void baseGuizi::PopIn() {
    engine::Object* ret = closeBtnClose ? object()->FindChild("return") : nullptr;
    if (ret) ret->SetActive(false);
    // The grow starts from scale 0 and takes 0.3 s; only its end action starts the 0.2 s fade to
    // 0.6, so the panel's picture stays transparent until the panel is full size.
    object()->SetLocalScale({0, 0, 1});
    L().setPictureAlpha(object(), 0);
    // A Ref, because the button may be destroyed before the grow ends. A null ret simply yields
    // null later.
    engine::Ref<engine::Object> retRef(ret);
    // Animations run on the op's own routines, which need it active: a target
    // inside a hidden panel takes its end state at once.
    if (!isActiveAndEnabled()) {
        object()->SetLocalScale({1, 1, 1});
        L().setPictureAlpha(object(), 0.6f);
        if (ret) ret->SetActive(true);
        return;
    }
    guiziAnim::ScaleTo(this, object(), 1, 0.3f, guiziAnim::Ease::OutBack, [this, retRef] {
        guiziAnim::FadeTo(this, object(), 0.6f, 0.2f);
        if (auto* r = retRef.lock()) r->SetActive(true);
    });
}

void baseGuizi::op1() {
    for (auto& ref : 完成后要打开的物体列表) {
        engine::Object* o = ref.lock();
        if (!o) continue;
        if (auto* target = OpOn(o)) {
            // Only ops that can be closed get the pop-in; other ops and plain objects just appear.
            bool pop = target->isCanClose || target->closeBtnClose;
            if (target->playAudio) PlayVoice(target->openVoice);
            // Saved before activation, so code that runs as the object wakes already finds it
            // recorded as open.
            if (!target->saveOpenInfoKey.empty()) SaveOtherOPState(target, true);
            o->SetActive(true);
            // Has to follow SetActive, or PopIn would find the op inactive and jump straight to
            // the end state.
            if (pop) target->PopIn();
        } else {
            o->SetActive(true);
        }
    }
}

// The path is relative to the root of this op's own scene view. If the view or the child is absent
// this logs and returns; the state that the cabinet step saved before the call remains.
void baseGuizi::chengeSceneOBJState(const std::string& path, bool state) {
    std::string n = std::to_string(sceneInGame);
    engine::Object* view = L().GetPanel("scene" + n);
    if (!view) {
        engine::Log::Info("scene" + n + "不存在");
        return;
    }
    engine::Object* root = L().sceneViewRoot(view);
    engine::Object* target = root ? root->FindChild(path) : nullptr;
    if (!target) {
        engine::Log::Info("请在scene" + n + "场景下添加item物体的路径--" + path);
        return;
    }
    target->SetActive(state);
}

// ------------------------------------------------------------------ enclosing close-up

engine::Object* baseGuizi::EnclosingController(bool* isEvent) const {
    *isEvent = false;
    // Looks two levels up at most. An Event_guiziContl is recognised only as grandparent, because
    // its ops sit under its "root" child; a guiziContl may be the parent or the grandparent.
    engine::Object* parent = object()->parent();
    if (!parent) return nullptr;
    if (parent->GetComponent<guiziContl>()) return parent;
    engine::Object* grand = parent->parent();
    if (!grand) return nullptr;
    if (grand->GetComponent<guiziContl>()) return grand;
    if (grand->GetComponent<Event_guiziContl>()) {
        *isEvent = true;
        return grand;
    }
    return nullptr;
}

// Runs from a timer, so the op and its controller are looked up anew at that moment and each
// missing link ends the call quietly.
void baseGuizi::aotoClose(int, engine::Object* obj) {
    if (!obj) return;
    auto* op = OpOn(obj);
    if (!op) return;
    bool isEvent = false;
    engine::Object* c = op->EnclosingController(&isEvent);
    // Closing ends in lastPanel, which is not told which panel is meant, so a controller that is
    // already hidden must not be clicked.
    if (!c || !c->activeInHierarchy()) return;
    // Stands in for a tap on the return button, so the automatic close takes the same path as a
    // manual one. Click ignores null, so a close-up without this child stays open.
    engine::Object* ret = c->FindChild("return");
    if (isEvent)
        c->GetComponent<Event_guiziContl>()->Click(ret);
    else
        c->GetComponent<guiziContl>()->Click(ret);
}

void baseGuizi::heidRetuenBtn() {
    bool isEvent = false;
    engine::Object* c = EnclosingController(&isEvent);
    if (!c || !c->activeInHierarchy()) return;
    if (auto* r = c->FindChild("return")) r->SetActive(false);
}

// Unlike heidRetuenBtn this does not ask whether the close-up is active, so the button can be
// switched back on while the close-up is hidden.
void baseGuizi::showRetuenBtn() {
    bool isEvent = false;
    engine::Object* c = EnclosingController(&isEvent);
    if (!c) return;
    if (auto* r = c->FindChild("return")) r->SetActive(true);
}

// ------------------------------------------------------------------ free values

std::string baseGuizi::GetOtherInfo(const std::string& key, const std::string& defValue, int scene, int level) {
    // -1 stands for this op's own level or scene, which leaves 0 usable as a real value. The link
    // takes level before scene, the reverse of the parameters here.
    return L().GetOtherInfo(key, defValue, level == -1 ? LevelInGame : level, scene == -1 ? sceneInGame : scene);
}

// Uses the same defaults as GetOtherInfo, so a value written without scene and level is read back
// the same way.
void baseGuizi::SetOtherInfo(const std::string& key, const std::string& Value, int scene, int level) {
    L().SetOtherInfo(key, Value, level == -1 ? LevelInGame : level, scene == -1 ? sceneInGame : scene);
}

// ------------------------------------------------------------------ timers

int baseGuizi::addTimer(float initialOffset, float repeatOffset, int userArg) {
    // Counted up before use, so ids start at 1 and 0 stays free as upData's sign to keep the
    // timer.
    ++curTimeID;
    timer[curTimeID] = std::make_unique<_Timer>(curTimeID, this, initialOffset, repeatOffset, userArg);
    return curTimeID;
}

void baseGuizi::delTimer(int id) { timer.erase(id); }

// Does nothing here: an op that adds timers must override it, or they run out without effect.
void baseGuizi::onTimer(int, int) {}

void baseGuizi::timeWork() {
    if (timer.empty()) return;
    deleTimerID.clear();
    // Handlers may add or remove timers: walk a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(timer.size());
    for (auto& [id, t] : timer) ids.push_back(id);
    // A handler may destroy the op and its timer map with it; the Ref shows this before a member
    // is touched again.
    engine::Ref<engine::Object> self(object());
    for (int id : ids) {
        auto it = timer.find(id);
        // An earlier handler of this pass removed the timer. Timers added during the pass are not
        // in the snapshot and start counting on the next frame.
        if (it == timer.end()) continue;
        int r = it->second->upData();
        if (!self) return;
        if (r != 0) deleTimerID.push_back(r);
    }
    for (int id : deleTimerID) timer.erase(id);
}

// ------------------------------------------------------------------ event

int baseGuizi::AddOverEvent(EventHandler h) {
    // Tokens count up from 1 and the map is sorted by them, so listeners run in the order in which
    // they were added.
    overEvent_[++nextOverToken_] = std::move(h);
    return nextOverToken_;
}

void baseGuizi::RemoveOverEvent(int token) { overEvent_.erase(token); }
