/*
 * Keeps one shared sound device with a cache of decoded clips, and lets each source play through a
 * voice of its own. Replacing the device raises a generation number; sources and clips remember
 * the number they were made under and renew themselves when they are next used, so nobody has to
 * notify them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <map>

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    bool resetRegistered = false;
    // Starts at 1 because sources and clips start at 0, which therefore never passes for a current
    // device.
    int generation = 1;
};

AudioState& state() {
    static AudioState s;
    if (!s.resetRegistered) {
        // Set before registering, so a nested call to state() cannot register the handler twice.
        s.resetRegistered = true;
        Engine::OnReset([] {
            state().clips.clear();
            state().device->Reset();
        });
    }
    return s;
}

}  // namespace

AudioDevice& Audio::device() { return *state().device; }

void Audio::SetDevice(std::unique_ptr<AudioDevice> d) {
    auto& s = state();
    if (!d) d = std::make_unique<RecordingAudioDevice>();
    // Clips are decoded by the device that plays them.
    s.clips.clear();
    // Voices of the old device are not freed one by one; the new generation makes their numbers
    // invalid.
    s.device = std::move(d);
    ++s.generation;
}

int Audio::deviceGeneration() { return state().generation; }

RecordingAudioDevice* Audio::recorder() { return dynamic_cast<RecordingAudioDevice*>(state().device.get()); }

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
    auto& s = state();
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::SoundFile(path)) {
        if (auto data = s.device->Load(*file)) {
            clip = std::make_shared<AudioClip>();
            clip->path = path;
            clip->file = *file;
            clip->length = data->length;
            clip->data = std::move(data);
            clip->device = s.generation;
        } else {
            Log::Warning("audio: cannot decode " + *file);
        }
    }
    // Missing clips are cached too, so a hot path asks the disk once.
    s.clips[path] = clip;
    return clip;
}

void Audio::ClearClips() { state().clips.clear(); }

AudioSource::AudioSource() { Voice(); }

AudioSource::~AudioSource() {
    // A voice of a replaced device must not be released here: the same number may belong to
    // another source on the new one.
    if (voiceDevice_ != Audio::deviceGeneration()) return;
    auto& d = Audio::device();
    d.Stop(voice_);
    d.FreeVoice(voice_);
}

int AudioSource::Voice() {
    if (voiceDevice_ != Audio::deviceGeneration()) {
        voice_ = Audio::device().NewVoice();
        voiceDevice_ = Audio::deviceGeneration();
    }
    return voice_;
}

void AudioSource::Read(Fields& f) {
    std::string path;
    if (f.Get("clip", path) && !path.empty()) clip_ = Audio::LoadClip(path);
    f.Get("loop", loop_);
    if (f.Get("volume", volume_)) volume_ = std::clamp(volume_, 0.f, 1.f);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    Audio::device().SetVolume(Voice(), volume_);
}

// Stopping first makes a repeated call start the clip over. Loop and volume are handed over here,
// so a SetLoop during playback takes effect at the next Play.
void AudioSource::Play() {
    if (!clip_) return;
    // A clip decoded by an earlier device is decoded again by this one.
    if (clip_->device != Audio::deviceGeneration()) {
        auto again = Audio::LoadClip(clip_->path);
        if (!again) return;
        clip_ = again;
    }
    if (!clip_->data) return;
    auto& d = Audio::device();
    int v = Voice();
    d.Stop(v);
    d.Play(v, clip_->data, clip_->path, loop_, volume_);
}

void AudioSource::Stop() { Audio::device().Stop(Voice()); }

// Compares generations instead of calling Voice(), so a mere query opens no voice; a source whose
// device was replaced reports false.
bool AudioSource::isPlaying() const {
    return voiceDevice_ == Audio::deviceGeneration() && Audio::device().IsPlaying(voice_);
}

void AudioSource::OnDisable() { Stop(); }

ENGINE_COMPONENT(AudioSource, "AudioSource");

}  // namespace engine
