// The SDL_mixer device on SDL's dummy sound driver (no sound card needed).
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path Wav(float seconds) {
    auto file = fs::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()) + ".wav");
    const uint32_t rate = 22050, bytes = uint32_t(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
    return file;
}

TEST(SdlAudioDevice, PlaysManyVoicesAtOnceOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dev = engine::sdl::OpenMixerDevice();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(dev);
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
    dev->Reset();
    for (int v : voices) EXPECT_FALSE(dev->IsPlaying(v));
    dev.reset();
    fs::remove(file);
}

TEST(SdlAudioDevice, NoSoundDeviceIsOneLogLineAndNoDevice) {
    engine::Log::SetEcho(false);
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
