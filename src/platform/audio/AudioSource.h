#pragma once
// Clips by resource path and the sound-source component that plays them.
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"

namespace engine {

struct AudioClip {
    std::string path;  // resource path ("music/btnCommon")
    std::string file;
    float length = 0;
    std::shared_ptr<DeviceClip> data;
    int device = 0;  // generation of the device that decoded it
};

class RecordingAudioDevice;

class Audio {
public:
    // The device in use; the recorder until a backend installs another.
    static AudioDevice& device();
    static void SetDevice(std::unique_ptr<AudioDevice> d);
    // The recorder when it is the device in use, else nullptr.
    static RecordingAudioDevice* recorder();
    // The clip at a sound resource path (cached), or nullptr when there is none.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    static void ClearClips();
    // Changes each time the device is replaced; sources re-open their voice and
    // clip on the new device.
    static int deviceGeneration();
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Read(Fields& f) override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    float volume() const { return volume_; }
    void SetVolume(float v);

    // Plays the clip from its start (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const;
    int voice() const { return voice_; }

    void OnDisable() override;

private:
    int Voice();
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    int voice_ = 0;
    int voiceDevice_ = 0;
};

}  // namespace engine
