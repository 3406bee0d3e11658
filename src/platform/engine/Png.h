#pragma once
// PNG encoding of pictures made in code (the drawing notebook's pages). The
// drawing backend implements these; the game sees only bytes and pixels.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Resources.h"

namespace engine {

// PNG bytes of the sprite's pixels (RGBA8, rows top to bottom); empty when the
// sprite has no pixels or the encoder fails (logged).
std::optional<std::string> EncodePng(const Sprite& sprite);
// A sprite made in code from PNG bytes, sized to the picture; null when the
// bytes are not a PNG (logged).
std::shared_ptr<Sprite> DecodePng(const std::string& bytes);

}  // namespace engine
