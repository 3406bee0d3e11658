#pragma once
// A silent device that keeps every play, stop and volume change with its time.
// A voice counts as playing until its clip's length has passed on the clock
// (the engine's unscaled time by default, so tests run on the virtual clock).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

struct AudioRecord {
    enum class Kind { Play, Stop, Volume };
    double time = 0;
    Kind kind = Kind::Play;
    int voice = 0;
    std::string clip;  // resource path of the clip played
    bool loop = false;
    float volume = 0;
};

class RecordingAudioDevice : public AudioDevice {
public:
    RecordingAudioDevice();
    std::string name() const override { return "recorder"; }
    std::shared_ptr<DeviceClip> Load(const std::string& file) override;
    int NewVoice() override;
    void FreeVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<DeviceClip>& clip, const std::string& label, bool loop,
              float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    void Reset() override;

    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
    const std::vector<AudioRecord>& records() const { return records_; }
    std::vector<AudioRecord> Plays() const;
    void ClearRecords() { records_.clear(); }
    // Voices playing now, with their clip labels.
    std::vector<std::string> PlayingClips();
    float VolumeOf(int voice) const;

    // Length of a WAV or Ogg Vorbis file from its headers; 1 s for other files.
    static float ReadLength(const std::string& file);

private:
    struct Voice {
        bool playing = false;
        bool loop = false;
        double start = 0;
        float length = 0;
        float volume = 1;
        std::string label;
    };
    double now() const { return clock_(); }
    void Record(AudioRecord r);
    std::function<double()> clock_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::vector<AudioRecord> records_;
};

}  // namespace engine
