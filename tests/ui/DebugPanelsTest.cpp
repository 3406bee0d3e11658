// The development aids: log capture, frame-rate label, the three debug panels,
// the layout test and the line-break fix-up.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/CoreTestEngine.h"
#include "core/GameManager.h"
#include "core/SQLManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "support/MainRoadEngine.h"
#include "ui/debugPanels.h"

using engine::Log;
using engine::Object;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Object* PlaceAids() {
    return engine::Resources::Instantiate("Prefabs/DebugAids", Object::Find("Canvas_ui/Root"));
}

std::string LabelOf(Object* aids, const char* child) {
    Object* o = aids->FindChild(child);
    return o && o->GetComponent<ui::Text>() ? o->GetComponent<ui::Text>()->text() : "<none>";
}

}  // namespace

TEST(OutLog, EachRunStartsANewFileWithOneLinePerMessage) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    PlaceAids();
    app->Step(0.05f);
    const std::string file = app.dataDir() + "/outLog.txt";
    Log::Info("first run");
    app->Step(0.05f);
    EXPECT_NE(ReadFile(file).find("first run\n"), std::string::npos);

    app.Restart();
    app->Step(0.1f);
    PlaceAids();
    app->Step(0.05f);
    Log::Info("second run a");
    Log::Warning("second run 警告");
    app->Step(0.05f);
    // The path was taken before the restart, so the missing first-run text shows that the same
    // file was begun anew and not appended to.
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.find("first run"), std::string::npos);
    const size_t a = text.find("second run a\n"), w = text.find("second run 警告\n");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(w, std::string::npos);
    EXPECT_LT(a, w);
    EXPECT_TRUE(OutLog::mWriteTxt.empty());
    // A warning is written, not shown.
    for (const auto& line : OutLog::mLines) EXPECT_EQ(line.find("警告"), std::string::npos);
}

TEST(OutLog, ErrorsShowTheLastTwentyOneLinesInRed) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    Object* aids = PlaceAids();
    app->Step(0.05f);
    // The line list is static and outlives a single test, so leftovers are dropped before
    // counting.
    OutLog::mLines.clear();
    for (int i = 1; i <= 25; ++i) Log::Error("err " + std::to_string(i));
    app->Step(0.05f);
    ASSERT_EQ(OutLog::mLines.size(), 21u);
    // Message and stack trace are a line each: the window starts at error 15's trace.
    EXPECT_EQ(OutLog::mLines[1], "err 16");
    // After that trace come ten whole errors, 16 to 25, at two lines each: 1 + 20 = 21. Messages
    // sit at the odd indexes 1 to 19, and index 20 is the trace of error 25.
    EXPECT_EQ(OutLog::mLines[19], "err 25");
    const std::string shown = LabelOf(aids, "log");
    EXPECT_EQ(shown.find("err 15"), std::string::npos);
    EXPECT_NE(shown.find("err 16\n"), std::string::npos);
    EXPECT_EQ(aids->FindChild("log")->GetComponent<ui::Text>()->color(), (ui::Color{1, 0, 0, 1}));
    // The file keeps what has left the window, and its messages follow each other with no trace
    // between them.
    EXPECT_NE(ReadFile(app.dataDir() + "/outLog.txt").find("err 1\nerr 2\n"), std::string::npos);

    // The pieces are joined with ", " into one line, which pushes the oldest out, so the count
    // stays at 21.
    OutLog::AddLine({"a", "b", "c"});
    EXPECT_EQ(OutLog::mLines.back(), "a, b, c");
    EXPECT_EQ(OutLog::mLines.size(), 21u);
}

TEST(FPSShow, ShowsZeroUntilTheFirstHalfSecondThenTheRate) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    Object* aids = PlaceAids();
    auto* fps = aids->GetComponent<FPSShow>();
    // Starts the half-second window here, so the time spent on booting and on the first step does
    // not count.
    fps->_lastInterval = engine::Time::realtimeSinceStartup();
    // 10 x 0.04 s = 0.4 s, still inside the first window.
    for (int i = 0; i < 10; ++i) app->Frame(0.04f);
    EXPECT_EQ(LabelOf(aids, "fps"), "FPS:0.00");
    // Now 0.6 s have passed, and the rate is 1 / 0.04 = 25. The label is compared by its start
    // alone, since the measured value may fall a little below 25.
    for (int i = 0; i < 5; ++i) app->Frame(0.04f);
    EXPECT_NEAR(fps->_fps, 25.f, 0.5f);
    EXPECT_EQ(LabelOf(aids, "fps").rfind("FPS:2", 0), 0u);
}

TEST(DebugPanels, GiveAnItemAndPushAViewInTheChapter) {
    testing_support::MainRoadEngine app("office");
    app->Step(0.1f);
    GameManager::GetInstance()->loadLevel(4);
    ASSERT_TRUE(app.RunUntilScene("gameScene"));
    app->Step(2.f);
    gameSceneManager* gsm = gameSceneManager::instance.lock();
    ASSERT_NE(gsm, nullptr);
    // Held as a reference and not as a bare pointer, so the end of the test can tell whether the
    // covered view still exists.
    engine::Ref<Object> first(Object::Find("Canvas_scene/sceneRoot/scene1"));
    ASSERT_TRUE(first);

    // Opens a debug panel, fills its field and presses the close button, which is also what acts
    // on the text. The result is a reference because the panel is destroyed soon after.
    auto open = [&](const char* path, const std::string& text) {
        Object* p = engine::Resources::Instantiate(path, Object::Find("Canvas_ui/Root"));
        app->Step(0.5f);
        p->FindChild("root/InputField")->GetComponent<ui::InputField>()->SetText(text);
        auto* panel = p->GetComponent<debugInputPanel>();
        panel->Click(panel->close_btn1.lock());
        return engine::Ref<Object>(p);
    };
    // The reference turns false once the object is destroyed, which must happen within 0.4 s of
    // the click.
    auto gone = [&](engine::Ref<Object> p) {
        app->Step(0.4f);
        return !p;
    };

    // Empty field: only the closing.
    const size_t before = gsm->itemList.size();
    EXPECT_TRUE(gone(open("Prefabs/DBug_getitem", "")));
    EXPECT_EQ(gsm->itemList.size(), before);

    EXPECT_TRUE(gone(open("Prefabs/DBug_getitem", "g4_s2_Battery")));
    EXPECT_EQ(SQLManager::GetInstance()->GetItemCount("g4_s2_Battery"), 1);

    // The number typed picks the view: "3" brings up scene3.
    EXPECT_TRUE(gone(open("Prefabs/DBug_load", "3")));
    app->Step(1.f);
    Object* view = Object::Find("Canvas_scene/sceneRoot/scene3");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy());
    // It covers the view that was on top.
    ASSERT_TRUE(first);
    // The covered view is switched off but not destroyed.
    EXPECT_FALSE(first->activeSelf());
}

TEST(DebugAids, LayoutTestAndLineBreakFixUp) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    Object* host = Object::Create("host", Object::Find("Canvas_ui/Root"));
    Object* pos = Object::Create("pos", host);
    Object* pfb = Object::Create("pfb", host);
    pfb->SetSizeDelta({40, 10});
    // The template is inactive, yet its copies must come out active.
    pfb->SetActive(false);
    host->AddComponent<test>();
    app->Step(0.05f);
    ASSERT_EQ(pos->childCount(), 10);
    // Copies stand one template width apart: the tenth is at 9 x 40 = 360.
    EXPECT_FLOAT_EQ(pos->Children()[9]->localPosition().x, 360);
    EXPECT_TRUE(pos->Children()[9]->activeSelf());
    app->Step(1.6f);
    // By now the last copy has moved to world x 0.
    EXPECT_NEAR(pos->Children()[9]->position().x, 0, 0.01f);

    Object* t = Object::Create("t", Object::Find("Canvas_ui/Root"));
    auto* text = t->AddComponent<ui::Text>();
    // The string holds a backslash followed by the letter n, two characters, which the component
    // turns into a real line break.
    text->SetText("a\\nb\\n");
    t->AddComponent<ReplaceText_n>();
    app->Step(0.05f);
    EXPECT_EQ(text->text(), "a\nb\n");
    EXPECT_TRUE(Log::Contains("text.preferredHeight---"));
}
