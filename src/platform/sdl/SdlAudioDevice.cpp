/*
 * Plays sounds through SDL_mixer for callers that hold voice numbers instead of mixer channels.
 * Play binds a voice to a free channel in owners_ and keeps its clip in playing_; later calls find
 * the channel again through ChannelOf, which also notices when a sound has ended. No callback
 * reports the end, so a finished voice keeps its entries until some call looks. OpenMixerDevice
 * starts the audio subsystem and the mixer, and returns null when either fails.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"

namespace engine::sdl {
namespace {

struct MixerClip : DeviceClip {
    Mix_Chunk* chunk = nullptr;
    ~MixerClip() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

class MixerDevice : public AudioDevice {
public:
    MixerDevice(int freq, Uint16 format, int channels) : freq_(freq), format_(format), channels_(channels) {
        // Passing -1 only asks for the current channel count, so the channels must be allocated
        // before the device is built.
        owners_.assign(size_t(Mix_AllocateChannels(-1)), 0);
    }
    ~MixerDevice() override {
        // Channels are halted before the clips are let go, and the mixer closes before the
        // subsystem beneath it.
        Mix_HaltChannel(-1);
        playing_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::string name() const override { return "sdl_mixer"; }

    std::shared_ptr<DeviceClip> Load(const std::string& file) override {
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) return nullptr;
        auto clip = std::make_shared<MixerClip>();
        clip->chunk = c;
        int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
        // The loaded chunk is already in the device's format, so its byte count gives the time: at
        // 44100 Hz, stereo, 16 bits, 176400 bytes last one second.
        clip->length = float(c->alen) / float(freq_ * channels_ * std::max(1, bytesPerSample));
        return clip;
    }
    int NewVoice() override { return nextVoice_++; }
    void FreeVoice(int voice) override {
        Stop(voice);
        volumes_.erase(voice);
    }
    void Play(int voice, const std::shared_ptr<DeviceClip>& clip, const std::string&, bool loop,
              float volume) override {
        auto* mc = dynamic_cast<MixerClip*>(clip.get());
        if (!mc || !mc->chunk) return;
        // Stopping first means a voice never holds two channels, and its old channel can be reused
        // at once.
        Stop(voice);
        int ch = FreeChannel();
        if (ch < 0) return;
        volumes_[voice] = volume;
        // Set before playback starts, since the channel still has the volume of its last user.
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
        Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
        if (Mix_PlayChannel(ch, mc->chunk, loop ? -1 : 0) < 0) return;
        owners_[size_t(ch)] = voice;
        playing_[voice] = clip;  // keeps the chunk alive while it plays
    }
    void Stop(int voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix_HaltChannel(ch);
            owners_[size_t(ch)] = 0;
        }
        playing_.erase(voice);
    }
    void SetVolume(int voice, float volume) override {
        volumes_[voice] = volume;
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
    }
    bool IsPlaying(int voice) override { return ChannelOf(voice) >= 0; }
    void Reset() override {
        Mix_HaltChannel(-1);
        std::fill(owners_.begin(), owners_.end(), 0);
        playing_.clear();
    }

private:
    // The channel a voice plays on now, or -1 once it has finished.
    int ChannelOf(int voice) {
        for (size_t i = 0; i < owners_.size(); ++i) {
            if (owners_[i] != voice) continue;
            if (Mix_Playing(int(i))) return int(i);
            // The sound has ended by itself: the channel is given up and the clip reference
            // dropped here, so even IsPlaying changes state.
            owners_[i] = 0;
            playing_.erase(voice);
        }
        return -1;
    }
    int FreeChannel() {
        for (size_t i = 0; i < owners_.size(); ++i)
            if (!Mix_Playing(int(i))) {
                owners_[i] = 0;
                return int(i);
            }
        int n = int(owners_.size());
        // Doubles the channels when all are busy, 16 to 32 for example. The first new one has
        // index n, the old count.
        int grown = Mix_AllocateChannels(std::max(8, n * 2));
        owners_.resize(size_t(grown), 0);
        return grown > n ? n : -1;
    }

    int freq_;
    Uint16 format_;
    int channels_;
    // Starts at 1 because 0 marks a channel without an owner.
    int nextVoice_ = 1;
    std::vector<int> owners_;  // voice per mixer channel (0: none)
    std::map<int, float> volumes_;
    std::map<int, std::shared_ptr<DeviceClip>> playing_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "), running silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The subsystem stays up: quitting it joins SDL's device-watch thread, which
        // held up the first frame by a tenth of a second.
        Log::Info(std::string("audio: no sound device (") + Mix_GetError() + "), running silent");
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The mixer may have opened with other values than requested, and Load needs the actual ones
    // to work out clip lengths.
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(16);
    return std::make_unique<MixerDevice>(freq, format, channels);
}

bool InstallMixerDevice() {
    auto d = OpenMixerDevice();
    // On failure the audio device set before, if any, stays in place.
    if (!d) return false;
    Audio::SetDevice(std::move(d));
    return true;
}

}  // namespace engine::sdl
