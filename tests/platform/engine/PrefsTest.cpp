#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

TEST(Prefs, TypedValuesSurviveARestartAndWriteAtFrameEnd) {
    TestEngine eng;
    Prefs::SetInt("startTimes", 3);
    Prefs::SetFloat("musicVolume", 0.25f);
    Prefs::SetString("curSceneTX_4", "s1_guizi2");
    Prefs::SetString("中文键", "值");
    EXPECT_FALSE(std::filesystem::exists(eng.data() + "/prefs.json"));
    eng->Frame(1 / 30.f);
    EXPECT_TRUE(std::filesystem::exists(eng.data() + "/prefs.json"));
    eng.Restart();
    EXPECT_EQ(Prefs::GetInt("startTimes"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("musicVolume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("curSceneTX_4"), "s1_guizi2");
    EXPECT_EQ(Prefs::GetString("中文键"), "值");
    // A key read as another type gives the default, like a missing key.
    EXPECT_EQ(Prefs::GetInt("musicVolume", 7), 7);
    Prefs::DeleteKey("startTimes");
    EXPECT_FALSE(Prefs::HasKey("startTimes"));
}

TEST(Prefs, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    TestEngine eng;
    testing_support::WriteFile(eng.data() + "/prefs.json", "{broken");
    eng.Restart();
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(eng.data() + "/prefs.json.bad"));
    EXPECT_TRUE(Log::Contains("prefs.json is damaged"));
}

TEST(Files, AtomicWriteReplacesWholeFileOrNothing) {
    std::string dir = testing_support::MakeTempDir("files");
    std::string f = dir + "/a.txt";
    ASSERT_TRUE(WriteFileAtomic(f, "one"));
    ASSERT_TRUE(WriteFileAtomic(f, "two"));
    EXPECT_EQ(*ReadWholeFile(f), "two");
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(dir + "/missing/x.txt", "x", &err));
    EXPECT_FALSE(err.empty());
}
