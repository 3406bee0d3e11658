#pragma once
// Finds a font file that covers Chinese, Japanese and Latin text.
#include <string>

namespace engine::sdl {

// The font setting when it names a readable file, else the best system font
// for Chinese and Japanese through fontconfig; empty when there is none.
std::string FindFont(const std::string& setting);

}  // namespace engine::sdl
