/*
 * Checks that preferences keep their type and value across a restart, and that bad content in
 * prefs.json costs no more than it must; the last test covers the atomic file writer on its own. A
 * restart makes the engine read the file again, so each test first lets a frame write it or puts
 * its own text in place.
 */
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
    EXPECT_TRUE(Log::Contains("prefs.json is damaged"));
    // The name has a varying ending, so only its beginning is compared; rfind from position 0 can
    // match nowhere else.
    int copies = 0;
    for (auto& e : std::filesystem::directory_iterator(eng.data()))
        copies += e.path().filename().string().rfind("prefs.json.bad-", 0) == 0;
    EXPECT_EQ(copies, 1);
}

// A wrongly typed entry is skipped with a log line; everything else loads.
TEST(Prefs, AMalformedEntryCostsOnlyItself) {
    TestEngine eng;
    // A valid entry is an object whose key gives the type: i, f or s. Here tips and name hold the
    // wrong kind of value, big exceeds an int and odd is no object at all.
    testing_support::WriteFile(eng.data() + "/prefs.json", R"({"gold": {"i": 250}, "tips": {"i": "many"},
        "big": {"i": 3000000000}, "odd": 7, "vol": {"f": 0.5}, "name": {"s": 12}, "scene": {"s": "s1"}})");
    eng.Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 250);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("vol"), 0.5f);
    EXPECT_EQ(Prefs::GetString("scene"), "s1");
    for (const char* k : {"tips", "big", "odd", "name"}) {
        EXPECT_FALSE(Prefs::HasKey(k)) << k;
        EXPECT_TRUE(Log::Contains(std::string("entry \"") + k + "\" is malformed")) << k;
    }
    // The file as a whole is valid JSON, so it is neither reported as damaged nor moved aside.
    EXPECT_FALSE(Log::Contains("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(eng.data() + "/prefs.json"));
}

// A key that is not UTF-8 never makes the frame throw, and the rest is saved.
TEST(Prefs, AKeyThatIsNotUtf8IsStillWritten) {
    TestEngine eng;
    Prefs::SetInt("gold", 9);
    Prefs::SetInt("bad\xff\xfekey", 1);
    EXPECT_NO_THROW(eng->Frame(1 / 30.f));
    // A cleared flag shows that the save counted as done, so later frames do not repeat it.
    EXPECT_FALSE(Prefs::dirty());
    eng.Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 9);
}

TEST(Files, AtomicWriteReplacesWholeFileOrNothing) {
    std::string dir = testing_support::MakeTempDir("files");
    std::string f = dir + "/a.txt";
    ASSERT_TRUE(WriteFileAtomic(f, "one"));
    ASSERT_TRUE(WriteFileAtomic(f, "two"));
    EXPECT_EQ(*ReadWholeFile(f), "two");
    std::string err;
    // A missing directory is not created; the write fails and puts the reason in err.
    EXPECT_FALSE(WriteFileAtomic(dir + "/missing/x.txt", "x", &err));
    EXPECT_FALSE(err.empty());
}
