/*
 * Plays one clip on two voices of a device whose clock reads a local variable, so the test moves
 * time by assignment and then checks both the play state and the records the calls left.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Wav.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(RecordingAudioDevice, TracksPlayStateAgainstClipLengthOnItsClock) {
    auto file = fs::temp_directory_path() / "rec_test.wav";
    // 16-bit stereo at 1000 Hz: 4000 bytes per second; 6000 bytes of data.
    testing_support::WriteSilentWav(file, 1.5f, 1000, 2);
    EXPECT_FLOAT_EQ(RecordingAudioDevice::ReadLength(file.string()), 1.5f);
    EXPECT_LT(RecordingAudioDevice::ReadLength("/no/such/file.wav"), 0);

    RecordingAudioDevice d;
    double now = 0;
    d.SetClock([&] { return now; });
    auto clip = d.Load(file.string());
    ASSERT_TRUE(clip);
    int a = d.NewVoice(), b = d.NewVoice();
    d.Play(a, clip, "music/a", false, 0.5f);
    d.Play(b, clip, "music/b", true, 1);
    now = 1.4;
    EXPECT_TRUE(d.IsPlaying(a));
    // 1.4 and 1.6 lie on either side of the clip's 6000 / 4000 = 1.5 s.
    now = 1.6;
    EXPECT_FALSE(d.IsPlaying(a));
    EXPECT_TRUE(d.IsPlaying(b));
    d.SetVolume(b, 0.25f);
    d.Stop(b);
    d.Stop(b);  // stopping twice records once
    EXPECT_FALSE(d.IsPlaying(b));
    // Two Play calls, the volume change and one Stop make four; loading, creating voices and
    // asking IsPlaying add none.
    ASSERT_EQ(d.records().size(), 4u);
    EXPECT_EQ(d.records()[2].kind, AudioRecord::Kind::Volume);
    EXPECT_EQ(d.records()[3].kind, AudioRecord::Kind::Stop);
    EXPECT_DOUBLE_EQ(d.records()[3].time, 1.6);
    fs::remove(file);
}
