#pragma once
// A fresh app on the bundled content with the two canvases the shared panels
// open under, and helpers to run the virtual clock and find the open panels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "ui/readMessagePanel.h"
#include "ui/readSeleInfoPanel.h"

namespace dialoguetest {

class Dialogue : public ::testing::Test {
protected:
    testing_support::TestEngine app{testing_support::BundledContent()};

    void SetUp() override { MakeCanvases(); }

    void MakeCanvases() {
        for (const char* name : {"Canvas_talk", "Canvas_ui"}) {
            engine::Object* c = engine::Object::Create(name);
            engine::Object::Create("Root", c);
        }
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }

    // Live children of a canvas root.
    std::vector<engine::Object*> Open(const char* root) {
        std::vector<engine::Object*> out;
        for (engine::Object* c : engine::Object::Find(root)->Children())
            if (!c->destroying()) out.push_back(c);
        return out;
    }

    readMessagePanel* Talk() {
        for (engine::Object* o : Open("Canvas_talk/Root"))
            if (auto* p = o->GetComponent<readMessagePanel>()) return p;
        return nullptr;
    }
    readSeleInfoPanel* Sele() {
        for (engine::Object* o : Open("Canvas_talk/Root"))
            if (auto* p = o->GetComponent<readSeleInfoPanel>()) return p;
        return nullptr;
    }
    static std::string TextOf(engine::Object* panel, const std::string& path) {
        engine::Object* o = panel->FindChild(path);
        auto* t = o ? o->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A tap on a child of the talk panel, as its binder would deliver it.
    void TapTalk(const std::string& child) {
        readMessagePanel* p = Talk();
        ASSERT_NE(p, nullptr);
        p->Click(p->object()->FindChild(child));
    }
};

}  // namespace dialoguetest
