#pragma once
// The sound output behind every AudioSource. The desktop backend installs the
// SDL_mixer device; everywhere else (headless runs, tests, a machine without a
// sound card) the recording device stands in, silent, and keeps what played.
#include <memory>
#include <string>

namespace engine {

// A decoded clip as the device holds it.
struct DeviceClip {
    virtual ~DeviceClip() = default;
    float length = 0;  // seconds
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string name() const = 0;
    // Decodes a file; nullptr when it cannot be read.
    virtual std::shared_ptr<DeviceClip> Load(const std::string& file) = 0;
    // A voice is one source's playback slot; ids start at 1.
    virtual int NewVoice() = 0;
    virtual void FreeVoice(int voice) = 0;
    // label: the clip's resource path, for records and log lines.
    virtual void Play(int voice, const std::shared_ptr<DeviceClip>& clip, const std::string& label, bool loop,
                      float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    // Stops everything (a new Engine is a fresh start of the app).
    virtual void Reset() = 0;
};

}  // namespace engine
