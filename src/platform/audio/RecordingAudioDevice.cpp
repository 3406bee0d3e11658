/*
 * Imitates a sound device without producing sound: it reads clip lengths from file headers, keeps
 * a playback state per voice and logs plays, stops and volume changes. No timer ends a sound;
 * whether it is over is worked out from the clock when someone asks.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/Time.h"

namespace engine {
namespace {

// Little-endian: the bytes 44 AC 00 00 give 44100. The top byte is widened to unsigned before the
// shift so that it cannot run into the sign bit of an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Walks the chunks and divides the data size by the byte rate, so 88200 bytes at 176400 per second
// last 0.5 s. The "fmt " chunk has to come before "data"; -1 tells the caller to try another
// format.
float WavLength(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= d.size()) {
        uint32_t size = U32(&d[pos + 4]);
        if (std::memcmp(&d[pos], "fmt ", 4) == 0 && pos + 8 + 12 <= d.size()) byteRate = U32(&d[pos + 8 + 8]);
        if (std::memcmp(&d[pos], "data", 4) == 0) {
            if (byteRate == 0) return -1;
            // The size in the header may exceed what the file holds, so only bytes really present
            // count.
            uint64_t avail = d.size() - (pos + 8);
            return float(std::min<uint64_t>(size, avail)) / float(byteRate);
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1.
        pos += 8 + size + (size & 1);
    }
    return -1;
}

float OggLength(const std::vector<unsigned char>& d) {
    // Sample rate from the Vorbis identification header, samples from the
    // granule position of the last page.
    const char* id = "\x01vorbis";
    auto it = std::search(d.begin(), d.end(), id, id + 7);
    if (d.size() < 4 || std::memcmp(d.data(), "OggS", 4) != 0 || it == d.end()) return -1;
    size_t at = size_t(it - d.begin()) + 7 + 4 + 1;  // version, channels
    if (at + 4 > d.size()) return -1;
    uint32_t rate = U32(&d[at]);
    if (rate == 0) return -1;
    // Searches backwards from the last place where 14 bytes still fit, as the granule position
    // fills bytes 6 to 13 of a page header. A position of 88200 at 44100 Hz gives 2 s. The break
    // at 0 keeps the unsigned p from wrapping.
    for (size_t p = d.size() >= 14 ? d.size() - 14 : 0;; --p) {
        if (std::memcmp(&d[p], "OggS", 4) == 0) {
            uint64_t g = 0;
            for (int i = 7; i >= 0; --i) g = (g << 8) | d[p + 6 + i];
            return float(double(g) / rate);
        }
        if (p == 0) break;
    }
    return -1;
}

}  // namespace

RecordingAudioDevice::RecordingAudioDevice() {
    clock_ = [] { return double(Time::realtimeSinceStartup()); };
}

float RecordingAudioDevice::ReadLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    float len = WavLength(d);
    if (len < 0) len = OggLength(d);
    // A file that opens but is in neither format counts as one second long; only one that cannot
    // be opened makes Load return nullptr.
    return len < 0 ? 1.f : len;
}

std::shared_ptr<DeviceClip> RecordingAudioDevice::Load(const std::string& file) {
    float len = ReadLength(file);
    if (len < 0) return nullptr;
    auto c = std::make_shared<DeviceClip>();
    c->length = len;
    return c;
}

void RecordingAudioDevice::Record(AudioRecord r) {
    // A long silent run (a desktop without a sound card) keeps the recent past only.
    if (records_.size() >= 20000) records_.erase(records_.begin(), records_.begin() + 10000);
    records_.push_back(std::move(r));
}

int RecordingAudioDevice::NewVoice() {
    // Numbers keep counting up and Reset leaves the counter alone, so an old number does not match
    // a newer voice.
    int v = nextVoice_++;
    voices_[v] = Voice{};
    return v;
}

void RecordingAudioDevice::FreeVoice(int voice) { voices_.erase(voice); }

void RecordingAudioDevice::Play(int voice, const std::shared_ptr<DeviceClip>& clip, const std::string& label,
                                bool loop, float volume) {
    auto it = voices_.find(voice);
    // A freed or unknown voice is ignored and leaves no record.
    if (it == voices_.end() || !clip) return;
    auto& v = it->second;
    v.playing = true;
    v.loop = loop;
    v.start = now();
    v.length = clip->length;
    v.volume = volume;
    v.label = label;
    Record({v.start, AudioRecord::Kind::Play, voice, label, loop, volume});
}

void RecordingAudioDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Asked before the flag is cleared: a sound that has already run out gets no Stop record.
    bool was = IsPlaying(voice);
    it->second.playing = false;
    if (was) Record({now(), AudioRecord::Kind::Stop, voice, it->second.label, it->second.loop, it->second.volume});
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    Record({now(), AudioRecord::Kind::Volume, voice, it->second.label, it->second.loop, volume});
}

bool RecordingAudioDevice::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return false;
    auto& v = it->second;
    // A clip of 1.5 s started at 10 is over from 11.5 on, and the flag is cleared by the first
    // query after that. A looping voice plays until it is stopped.
    if (!v.loop && now() >= v.start + v.length) v.playing = false;
    return v.playing;
}

void RecordingAudioDevice::Reset() {
    voices_.clear();
    records_.clear();
}

std::vector<AudioRecord> RecordingAudioDevice::Plays() const {
    std::vector<AudioRecord> out;
    for (auto& r : records_)
        if (r.kind == AudioRecord::Kind::Play) out.push_back(r);
    return out;
}

std::vector<std::string> RecordingAudioDevice::PlayingClips() {
    std::vector<std::string> out;
    // IsPlaying may clear a flag but does not add or remove voices, so the walk stays valid. A
    // clip playing on two voices is listed twice.
    for (auto& [id, v] : voices_)
        if (IsPlaying(id)) out.push_back(v.label);
    return out;
}

float RecordingAudioDevice::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.volume;
}

}  // namespace engine
