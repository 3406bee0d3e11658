#pragma once
// A fresh app with the real state store, chapter 4 scene 1, and recording
// stand-ins for the play-scene root and the bar: taps are bound by the game's
// own binder and delivered by Tap() as the event system delivers a click, the
// selected item is Select(), items live in the real store's inventory, and every
// outside call (items, sounds, panels, hint pages) is written to the journal.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventBinder.h"
#include "core/GameManager.h"
#include "core/SQLManager.h"
#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "scene/GuiziLinks.h"
#include "support/TestEngine.h"

namespace scenetest {

class SceneOps : public ::testing::Test {
protected:
    testing_support::TestEngine app;
    std::vector<std::string> journal;
    std::map<std::string, engine::Object*> panels;  // GetPanel and FindGlobalOBJ
    engine::Ref<engine::Object> selected;

    void SetUp() override { Boot(); }

    // A fresh start of the app on the same data folder.
    void Restart() {
        Frame();  // the save reaches the file at the end of a frame
        panels.clear();
        journal.clear();
        selected.reset();
        app.Restart();
        Boot();
    }

    void Boot() {
        SaveHandler::Initialize();
        ad_SQL::GetInstance();
        GameManager::cur_level = 4;
        GameManager::cur_scene = 1;
        GameManager::GetInstance()->SetCurLevel(4);
        auto& l = GuiziLinks::get();
        l.hasPlaySceneRoot = [] { return true; };
        l.registerGlobalOP = [this](const std::string& k, engine::Object*) { journal.push_back("register " + k); };
        l.FindGlobalOBJ = [this](const std::string& k) { return Panel(k); };
        l.GetPanel = [this](const std::string& k) { return Panel(k); };
        l.sceneViewRoot = [](engine::Object* v) { return v; };
        l.useItem = [this](const std::string& n, bool sound) {
            journal.push_back("use " + n + (sound ? " (sound)" : ""));
            selected.reset();
            SQLManager::GetInstance()->UseItem(n);
        };
        l.getItem = [this](engine::Object* from, const std::string& n, int uses) {
            journal.push_back("get " + n + " x" + std::to_string(uses) + (from ? " from " + from->name() : ""));
            SQLManager::GetInstance()->AddItem(n, GameManager::cur_level, uses);
        };
        l.ClearselectItem = [this] {
            journal.push_back("clear selection");
            selected.reset();
        };
        l.seleOBJ = [this] { return selected.lock(); };
        l.lastPanel = [this](bool, bool) { journal.push_back("lastPanel"); };
        l.hudObject = []() -> engine::Object* { return nullptr; };
        l.changeCurPage = [this](int p) { journal.push_back("page " + std::to_string(p)); };
        l.showCLP = [this](const std::string& n) { journal.push_back("clue " + n); };
        l.playSound = [this](const std::string& p) { journal.push_back("sound " + p); };
        engine::Log::ClearHistory();
    }

    engine::Object* Panel(const std::string& k) {
        auto it = panels.find(k);
        return it == panels.end() ? nullptr : it->second;
    }

    // A tap on an object as the event system delivers it: every click handler
    // on it runs (a binder's, a button's, a relay's). False when nothing that
    // takes a click is bound to it, or it is hidden.
    bool Tap(engine::Object* go) {
        if (!go || !TakesClicks(go)) return false;
        ui::EventSystem::ExecutePointerClick(go);
        return true;
    }
    static bool TakesClicks(engine::Object* go) {
        for (auto* h : ui::ExecuteEvents::Handlers<ui::IPointerClickHandler>(go)) {
            if (auto* binder = dynamic_cast<EventBinder*>(h)) {
                if (binder->onClick) return true;
            } else if (auto* button = dynamic_cast<ui::Button*>(h)) {
                if (button->onClick().listenerCount() + button->onClick().persistentCount() > 0) return true;
            } else {
                return true;
            }
        }
        return false;
    }

    // An inventory slot holding the item (its icon child "daoju"), selected.
    engine::Object* Select(const std::string& item, int uses = 1) {
        if (SQLManager::GetInstance()->GetItemCount(item) <= 0)
            SQLManager::GetInstance()->AddItem(item, GameManager::cur_level, uses);
        engine::Object* slot = engine::Object::Create(item);
        engine::Object::Create("daoju", slot);
        selected = slot;
        return slot;
    }

    int Held(const std::string& item) { return SQLManager::GetInstance()->GetItemCount(item); }
    int Flag(int level, int scene, int i) { return SQLManager::GetInstance()->GetOverGuiZi(level, scene, i); }
    bool OP(const std::string& k, int scene, bool def = false) {
        return SQLManager::GetInstance()->GetOPState(k, 4, scene, def);
    }

    engine::Object* Build(const std::string& name, const std::string& json) {
        app.AddContent("t/" + name + ".json", json);
        return engine::Resources::Instantiate("t/" + name);
    }

    void Frame(float dt = 1 / 30.f) { app->Frame(dt); }
    void Step(float seconds) { app->Step(seconds); }

    bool Journaled(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }
    // Index of a journal line, -1 when absent.
    int At(const std::string& line) const {
        auto it = std::find(journal.begin(), journal.end(), line);
        return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
    }
};

}  // namespace scenetest
