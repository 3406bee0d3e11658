// Every resource the code names by a fixed path is in the bundled content, and
// every template and scene there builds without a content error.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "scene/presenters.h"
#include "ui/dialogPanels.h"
#include "ui/uiManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using engine::Object;
using testing_support::BundledContent;
using testing_support::TestEngine;

namespace {

// Templates the game loads by a fixed path.
const char* const kTemplates[] = {
    "Prefabs/public/ADPanel",
    "Prefabs/public/BlackScreen",
    "Prefabs/public/CJPanel",
    "Prefabs/public/CLPPanel",
    "Prefabs/public/ChengJiuShowPanel",
    "Prefabs/public/NoNetPanel",
    "Prefabs/public/UpdataSJ",
    "Prefabs/public/aboutPanel",
    "Prefabs/public/adTip",
    "Prefabs/public/chenLiePingPanel",
    "Prefabs/public/clickEffect",
    "Prefabs/public/gotoChina",
    "Prefabs/public/isPassGame",
    "Prefabs/public/messageBox",
    "Prefabs/public/moreGamePanel",
    "Prefabs/public/reData",
    "Prefabs/public/seleLevelPanel",
    "Prefabs/public/selePanel",
    "Prefabs/public/setingPanel",
    "Prefabs/public/sharePanel",
    "Prefabs/public/sleepPanel",
    "Prefabs/public/storePanel",
    "Prefabs/public/talkPanel",
    "Prefabs/public/taskPanel",
    "Prefabs/public/tipPanel",
    "Prefabs/public/tipPanel_new",
    "Prefabs/public/upDataPanel",
    "Prefabs/public/voicePanel",
    "Prefabs/public/waiting",
    "Prefabs/DBug_load",
    "Prefabs/DBug_getitem",
    "Prefabs/Anim/结局调文字",
    "Prefabs/Anim/陈列品调文字",
    "Prefabs/Anim/魔法书",
    "help/helpPanel",
    "help/helpPanel_buy",
    "common/itemName",
    "Event_zhi",
    "Prefabs/HomeuiManager",
};

// Items the chapter 4 scenes hand out, each shown in the bar with its own icon.
const char* const kChapter4Items[] = {"g4_s1_Key", "g4_s2_Battery", "g4_s2_Flashlight", "g4_s2_FullFlashlight",
                                      "g4_s3_Gear"};

// Lines the template reader and the UI toolkit write for a broken template.
std::vector<std::string> ContentErrors() {
    // Reads the whole log history, so a test must clear it before the step it wants to judge.
    // "template " counts only at the start of a line, the other two phrases anywhere in it.
    std::vector<std::string> out;
    for (const std::string& line : engine::Log::History()) {
        if (line.rfind("template ", 0) == 0 || line.find("listener target not found") != std::string::npos ||
            line.find("sprite not found") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

// Resource path of a content file (no extension, '/' separators).
std::string ResourcePath(const fs::path& file) {
    // "Prefabs/public/adTip.json" under the content folder becomes "Prefabs/public/adTip", the
    // form Instantiate takes. generic_string keeps the separators '/' on every platform.
    std::string rel = fs::relative(file, BundledContent()).replace_extension().generic_string();
    return rel;
}

std::vector<std::string> TemplatesUnder(const std::string& contentDir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(contentDir)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string rel = ResourcePath(e.path());
        // Text tables, scenes and the app settings are not templates.
        if (rel.rfind("Data/", 0) == 0 || rel.rfind("scenes/", 0) == 0 || rel == "settings") continue;
        out.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting makes each run build the templates in the
    // same sequence.
    std::sort(out.begin(), out.end());
    return out;
}

class ContentPathsTest : public ::testing::Test {
protected:
    TestEngine app{BundledContent()};
};

}  // namespace

TEST_F(ContentPathsTest, EveryNamedTemplateIsBundled) {
    // EXPECT lets the loop go on, so one run lists all the missing templates.
    for (const char* path : kTemplates) EXPECT_TRUE(engine::Resources::TemplateExists(path)) << path;
    // FindIconOrDefault ends at this sprite.
    EXPECT_TRUE(engine::Resources::LoadSprite("default")) << "the fallback item icon";
}

TEST_F(ContentPathsTest, ChapterFourItemsHaveIcons) {
    // FindIcon builds its chapter folder from cur_level, here "item4/". FindIcon is called
    // directly because FindIconOrDefault would cover a missing icon with the default one.
    GameManager::cur_level = 4;
    for (const char* item : kChapter4Items) EXPECT_TRUE(uiManager::FindIcon(item)) << item;
}

TEST_F(ContentPathsTest, EveryTemplateBuildsWithoutContentErrors) {
    // Built inside the play scene, where close-ups and panels normally open.
    app->Start("office");
    GameManager::GetInstance()->loadLevel(4);
    // Waits for the level change at most 300 steps of 1/30 s, which is 10 seconds of game time.
    // The ASSERT below then ends the test if the scene never came.
    for (int i = 0; i < 300 && engine::SceneManager::ActiveSceneName() != "gameScene"; ++i) app->Step(1.f / 30);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "gameScene");
    app->Step(0.1f);
    Object* parent = Object::Find("Canvas_ui/Root");
    ASSERT_NE(parent, nullptr);

    const auto templates = TemplatesUnder(BundledContent());
    // A wrong or nearly empty content folder would let the loop below pass with little or nothing
    // checked.
    ASSERT_GT(templates.size(), 20u);
    for (const std::string& path : templates) {
        // Cleared for each template, so an error is reported against the path that caused it.
        engine::Log::ClearHistory();
        Object* made = engine::Resources::Instantiate(path, parent);
        EXPECT_NE(made, nullptr) << path;
        // One frame lets code that runs after creation log its errors before they are collected.
        app->Step(1.f / 30);
        EXPECT_TRUE(ContentErrors().empty()) << path << Joined(ContentErrors());
        // A template may already be on its way out after that frame; the others are removed here
        // so they do not pile up under the parent.
        if (made && !made->destroying()) Object::DestroyImmediate(made);
    }
}

TEST_F(ContentPathsTest, EverySceneBuildsWithoutContentErrors) {
    for (const auto& e : fs::directory_iterator(BundledContent() + "/scenes")) {
        const std::string name = e.path().stem().string();
        engine::Log::ClearHistory();
        // Each scene starts in a restarted app, so nothing left by the one before can affect it.
        // The history is cleared first, so errors logged during the restart count too.
        app.Restart();
        app->Start(name);
        app->Step(0.2f);
        EXPECT_TRUE(ContentErrors().empty()) << name << Joined(ContentErrors());
    }
}

TEST_F(ContentPathsTest, NoticesAndOverlaysWithoutTheirOwnCodeCanBeClosed) {
    app->Start("home");
    app->Step(0.1f);
    Object* parent = Object::Find("Canvas_ui/Root");
    ASSERT_NE(parent, nullptr);
    for (const char* path : {"Prefabs/public/sharePanel", "Prefabs/Anim/魔法书"}) {
        Object* panel = engine::Resources::Instantiate(path, parent);
        ASSERT_TRUE(panel) << path;
        // The Ref turns empty once the panel is destroyed, which is how the check below sees that
        // it closed; the raw pointer could not tell.
        engine::Ref<Object> alive(panel);
        app->Step(0.5f);
        // Calls the handler directly with the close button as its argument, so this covers what
        // Click does with it and not the pointer input leading there.
        panel->GetComponent<aboutPanel>()->Click(panel->FindChild("root/close"));
        app->Step(0.5f);
        EXPECT_FALSE(alive) << path;
    }
    Object* caption = engine::Resources::Instantiate("Prefabs/Anim/陈列品调文字", parent);
    ASSERT_TRUE(caption);
    engine::Ref<Object> alive(caption);
    caption->GetComponent<showCLPText>()->showOverText(12);
    app->Step(0.5f);
    // The caption has a different component, and its close button is a direct child, not under
    // "root". It must be gone after a single step of 0.1 s.
    caption->GetComponent<showCLPText>()->Click(caption->FindChild("close"));
    app->Step(0.1f);
    EXPECT_FALSE(alive);
}
