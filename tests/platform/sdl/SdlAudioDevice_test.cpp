// The SDL_mixer device on SDL's dummy sound driver (no sound card needed).
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "support/Wav.h"

namespace fs = std::filesystem;

namespace {

// The name depends only on the process id, so a second call in one process overwrites the first
// file. The caller removes it.
fs::path Wav(float seconds) {
    auto file = fs::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()) + ".wav");
    testing_support::WriteSilentWav(file, seconds, 22050);
    return file;
}

TEST(SdlAudioDevice, PlaysManyVoicesAtOnceOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable is set just around the opening, so it does not leak into tests that run
    // later in this process.
    auto dev = engine::sdl::OpenMixerDevice();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(dev);
    // The clip lasts 30 s so that voices that do not loop are still sounding when the checks run.
    auto file = Wav(30);
    auto clip = dev->Load(file.string());
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 30, 0.05);
    EXPECT_FALSE(dev->Load("/no/such.ogg"));

    // More voices than the mixer starts with: every one plays on a channel of its own.
    std::vector<int> voices;
    for (int i = 0; i < 20; ++i) {
        voices.push_back(dev->NewVoice());
        dev->Play(voices.back(), clip, "music/x", i % 2 == 0, 0.5f);
    }
    for (int v : voices) EXPECT_TRUE(dev->IsPlaying(v)) << v;
    dev->Stop(voices[3]);
    EXPECT_FALSE(dev->IsPlaying(voices[3]));
    EXPECT_TRUE(dev->IsPlaying(voices[4]));
    // Playing again restarts on one channel, not two.
    dev->Play(voices[4], clip, "music/x", false, 1);
    dev->Stop(voices[4]);
    EXPECT_FALSE(dev->IsPlaying(voices[4]));
    dev->FreeVoice(voices[5]);
    EXPECT_FALSE(dev->IsPlaying(voices[5]));
    // Reset silences all voices at once. Asking about a stopped or a freed voice afterwards is
    // allowed and answers false.
    dev->Reset();
    for (int v : voices) EXPECT_FALSE(dev->IsPlaying(v));
    dev.reset();
    fs::remove(file);
}

TEST(SdlAudioDevice, NoSoundDeviceIsOneLogLineAndNoDevice) {
    engine::Log::SetEcho(false);
    // Old lines would spoil the count below, which expects the failed opening to log exactly one.
    engine::Log::ClearHistory();
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto dev = engine::sdl::OpenMixerDevice();
    ::unsetenv("SDL_AUDIODRIVER");
    engine::Log::SetEcho(true);
    EXPECT_FALSE(dev);
    EXPECT_EQ(engine::Log::History().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("running silent"));
}

}  // namespace
