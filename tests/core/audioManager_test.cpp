// The audio manager on the recording device: music switching, overlapping
// effects, missing clips, volumes across a restart, the stand-in instance.
#include "core/audioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "support/Wav.h"

namespace fs = std::filesystem;
using engine::AudioRecord;

namespace {

// A silent 16-bit mono WAV of the given length.
void WriteWav(const fs::path& file, float seconds) { testing_support::WriteSilentWav(file, seconds, 8000); }

// Each test gets a fresh folder with its own clips and scenes, named by process id and test name
// so that runs do not share data. Sound goes to a recording device, which lets the tests ask what
// was played, on which voice and how loud.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        auto content = root_ / "content";
        // The lengths matter to the tests: the music is outlasted by a 20-second step to prove
        // looping, and the half-second effect is long enough to overlap others started 0.1 seconds
        // apart.
        WriteWav(content / "music/mainMusic.wav", 10);
        WriteWav(content / "music/other.wav", 8);
        WriteWav(content / "music/btnCommon.wav", 0.5f);
        WriteWav(content / "music/滑动门.wav", 1);
        fs::create_directories(content / "scenes");
        // Both scenes carry an addMusicManager, so a change of scene tries to set up a manager
        // while one already exists.
        for (const char* name : {"first", "second"}) {
            std::ofstream(content / "scenes" / (std::string(name) + ".json"))
                << R"({"name": ")" << name << R"(", "roots": [{"name": "Audio", "components": [{"type": "addMusicManager"}]}]})";
        }
        engine::Log::SetEcho(false);
        Boot();
    }
    void TearDown() override {
        // The engine goes first, while its content and data folders still exist.
        engine_.reset();
        engine::Log::SetEcho(true);
        fs::remove_all(root_);
    }
    void Boot() {
        // Without this the new engine would be built while the old one is still alive, because the
        // assignment below destroys the old one only afterwards.
        engine_.reset();
        engine::AppSettings s;
        s.contentDir = (root_ / "content").string();
        s.dataDir = (root_ / "data").string();
        s.headless = true;
        engine_ = std::make_unique<engine::Engine>(s);
        engine_->Start("first");
        engine_->Frame(1.f / 30);
    }
    engine::RecordingAudioDevice& rec() { return *engine::Audio::recorder(); }
    std::vector<AudioRecord> Plays() { return rec().Plays(); }

    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AudioManagerTest, MusicSwitchesOnceAndKeepsItsVolume) {
    auto* am = audioManager::GetInstance();
    ASSERT_FALSE(am->isStandIn());
    am->PlayMainMuisc("music/mainMusic");
    am->PlayMainMuisc("music/mainMusic");  // already playing: not restarted
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "music/mainMusic");
    EXPECT_TRUE(Plays()[0].loop);
    // myAS[0] is the music source, and 0.4 is its volume before anything is set; the effects
    // source starts at 0.6.
    EXPECT_FLOAT_EQ(rec().VolumeOf(audioManager::myAS[0]->voice()), 0.4f);

    am->SetVolume(0.2f, true);
    // Twice the length of the 10-second clip, so a piece that did not loop would have stopped.
    engine_->Step(20);  // a looping piece never ends
    EXPECT_TRUE(audioManager::myAS[0]->isPlaying());
    am->PlayMainMuisc("music/other");
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].clip, "music/other");
    // The new piece takes over the 0.2 set during the old one, not the starting 0.4.
    EXPECT_FLOAT_EQ(rec().VolumeOf(audioManager::myAS[0]->voice()), 0.2f);
    EXPECT_EQ(rec().PlayingClips(), std::vector<std::string>{"music/other"});
    EXPECT_FLOAT_EQ(am->GetVolume(true), 0.2f);
    EXPECT_FLOAT_EQ(am->GetVolume(false), 0.6f);
}

TEST_F(AudioManagerTest, OverlappingEffectsGetTemporarySourcesThatGoAway) {
    auto* am = audioManager::GetInstance();
    am->SetVolume(0.5f, false);
    // Effects start at 0, 0.1 and 0.2 seconds and last 0.5, so each one begins while the earlier
    // ones still sound.
    for (int i = 0; i < 3; ++i) {
        am->PlaySoundEffect("music/btnCommon");
        engine_->Frame(0.1f);
    }
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    // The first effect uses the standing effects source; the second and third find it busy and get
    // temporary ones.
    EXPECT_EQ(plays[0].voice, audioManager::myAS[1]->voice());
    EXPECT_NE(plays[1].voice, plays[0].voice);
    EXPECT_NE(plays[2].voice, plays[1].voice);
    for (auto& p : plays) {
        EXPECT_FALSE(p.loop);
        EXPECT_FLOAT_EQ(p.volume, 0.5f);
    }
    EXPECT_EQ(audioManager::TmpAudios.size(), 2u);
    auto* obj = audioManager::myobj.get();
    // Two standing sources, music and effects, plus the two temporary ones.
    EXPECT_EQ(obj->GetComponents<engine::AudioSource>().size(), 4u);
    // One second outlasts all three effects, after which the temporary components must be off the
    // object too, not just out of TmpAudios.
    engine_->Step(1);
    EXPECT_TRUE(audioManager::TmpAudios.empty());
    EXPECT_EQ(obj->GetComponents<engine::AudioSource>().size(), 2u);
    // The effects source is free again: the next effect does not add a source.
    am->PlaySoundEffect("music/滑动门");
    EXPECT_EQ(Plays().back().voice, audioManager::myAS[1]->voice());
    EXPECT_TRUE(audioManager::TmpAudios.empty());
}

TEST_F(AudioManagerTest, MissingClipsAreSkippedQuietly) {
    auto* am = audioManager::GetInstance();
    engine::Log::ClearHistory();
    am->PlaySoundEffect("music/noSuchSound");
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(engine::Log::History().empty());
    // A missing piece leaves the music silent, and still counts as playing.
    am->PlayMainMuisc("music/mainMusic");
    am->PlayMainMuisc("music/noSuchMusic");
    // The name is kept although nothing sounds, so asking for the same piece again returns early.
    // The one recorded play is mainMusic.
    EXPECT_EQ(am->PlayingMainAudioName, "music/noSuchMusic");
    EXPECT_TRUE(rec().PlayingClips().empty());
    am->PlayMainMuisc("music/noSuchMusic");
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(AudioManagerTest, OneManagerForTheRunAndFreshVolumesAfterARestart) {
    auto* am = audioManager::GetInstance();
    am->PlayMainMuisc("music/mainMusic");
    am->SetVolume(0.1f, true);
    am->SetVolume(0.9f, false);
    engine::SceneManager::LoadScene("second");
    engine_->Step(0.5f);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "second");
    // The second scene's addMusicManager found the kept manager; the music went on.
    EXPECT_EQ(audioManager::GetInstance(), am);
    ASSERT_TRUE(audioManager::myobj);
    EXPECT_EQ(audioManager::myobj->GetComponents<audioManager>().size(), 1u);
    // The second scene's own "Audio" object must stay without a manager; a second one would start
    // a competing set of sources.
    EXPECT_TRUE(engine::Object::Find("Audio")->GetComponents<audioManager>().empty());
    EXPECT_EQ(rec().PlayingClips(), std::vector<std::string>{"music/mainMusic"});
    // Still one play: the music ran through the scene change and was not started again.
    EXPECT_EQ(Plays().size(), 1u);

    Boot();  // a new start of the app on the same data folder
    am = audioManager::GetInstance();
    ASSERT_FALSE(am->isStandIn());
    // The 0.1 and 0.9 set above are not saved, so the new start has the initial volumes even on
    // the same data folder.
    EXPECT_FLOAT_EQ(am->GetVolume(true), 0.4f);
    EXPECT_FLOAT_EQ(am->GetVolume(false), 0.6f);
    EXPECT_TRUE(am->PlayingMainAudioName.empty());
}

TEST_F(AudioManagerTest, WithoutAManagerCallsDoNothingAndAreLogged) {
    // Destroyed at once, not at the end of the frame, so the next GetInstance already finds no
    // manager.
    engine::Object::DestroyImmediate(audioManager::myobj.get());
    engine::Log::ClearHistory();
    auto* am = audioManager::GetInstance();
    ASSERT_NE(am, nullptr);
    EXPECT_TRUE(am->isStandIn());
    EXPECT_TRUE(engine::Log::Contains("Audio NULLLLLLLLLLLLL"));
    am->PlaySoundEffect("music/btnCommon");
    am->PlayMainMuisc("music/mainMusic");
    am->SetVolume(0.3f, true);
    EXPECT_TRUE(Plays().empty());
    EXPECT_FLOAT_EQ(am->GetVolume(true), 0.4f);
}

TEST_F(AudioManagerTest, UnusedControlsOfTheEffectsSource) {
    auto* am = audioManager::GetInstance();
    am->PlaySingleSoundEffect("music/btnCommon", true);
    // Two seconds are four times the clip's length, so the effect is still playing only because it
    // loops.
    engine_->Step(2);
    EXPECT_TRUE(audioManager::myAS[1]->isPlaying());
    am->StopLoopSoundEffect();
    EXPECT_FALSE(audioManager::myAS[1]->isPlaying());
    // The loop flag must be cleared as well, or later effects on this shared source would repeat.
    EXPECT_FALSE(audioManager::myAS[1]->loop());
    am->PlayMainMuisc("music/mainMusic");
    // The first argument true silences the source with the given index, and false sets it playing
    // again; index 0 is the music.
    am->CLoseAndOpenVol(true, 0);
    EXPECT_FALSE(audioManager::myAS[0]->isPlaying());
    am->CLoseAndOpenVol(false, 0);
    EXPECT_TRUE(audioManager::myAS[0]->isPlaying());
    // There are only sources 0 and 1, so index 5 must be ignored; the test passes if the call
    // returns normally.
    am->CLoseAndOpenVol(true, 5);  // no such source
}

}  // namespace
