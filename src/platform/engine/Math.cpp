/*
 * Parses hex colour text into float channels, leaving out untouched on failure.
 */
#include "platform/engine/Math.h"

namespace engine {

bool Color::Parse(const std::string& text, Color& out) {
    std::string t = text;
    if (!t.empty() && t[0] == '#') t = t.substr(1);
    if (t.size() != 6 && t.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" yields 255, 128, 0, 255,
    // stored as about 1, 0.5, 0, 1.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < t.size() / 2; ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = t[i * 2 + k];
            x <<= 4;
            if (ch >= '0' && ch <= '9') x |= ch - '0';
            else if (ch >= 'a' && ch <= 'f') x |= ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') x |= ch - 'A' + 10;
            else return false;
        }
        v[i] = x;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

}  // namespace engine
