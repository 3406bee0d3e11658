#pragma once
// A silent 16-bit PCM WAV file for the audio tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Writes seconds of silence at rate Hz with the given channel count, making the folder.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds, uint32_t rate, uint16_t channels = 1) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t block = 2u * channels, bytes = uint32_t(seconds * rate) * block;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * block);
    u16(static_cast<uint16_t>(block));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
}

}  // namespace testing_support
