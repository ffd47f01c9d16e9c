#pragma once

#include "engine/render/picture.h"

namespace engine {

// No side of a decoded picture is longer; a few bytes from outside could otherwise ask for gigabytes.
inline constexpr int kLongestSide = 4096;

std::optional<Bitmap> decodeBitmap(std::string_view bytes);

// The pixels of a shipped picture, read from its file and not kept; at its own density unless another is given.
// One that cannot be read is a fault, and one clear pixel.
Bitmap readBitmap(const PictureData& picture, std::optional<float> density = std::nullopt);
// The same without the fault, on any thread.
std::optional<Bitmap> tryReadBitmap(const PictureData& picture, std::optional<float> density);

}  // namespace engine
