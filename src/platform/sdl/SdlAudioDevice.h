#pragma once
// Sound output through SDL_mixer: each voice plays on a mixer channel of its own
// while it plays; clips are decoded whole (WAV, OGG, MP3).
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine::sdl {

// Opens the sound device; nullptr (with one log line) when there is none, and
// the game then runs silent on the recording device.
std::unique_ptr<AudioDevice> OpenMixerDevice();

// Installs the mixer device as engine::Audio's device when a sound device opens.
bool InstallMixerDevice();

}  // namespace engine::sdl
