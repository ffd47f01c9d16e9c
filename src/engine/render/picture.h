#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Rows run from the top; four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The rim of a nine-slice picture that never stretches, in design pixels.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct PictureData {
  std::string path;  // "ui/heart"; empty for a picture decoded from bytes
  Vec2 size{0};      // in design pixels
  Vec2 pivot{0.5f};
  Border border;
  float density = 1;  // bitmap pixels per design pixel
  // The art also has the picture at these lower densities, each in a file of its own.
  std::vector<float> smallerDensities;
  bool opaque = false;  // covers every pixel of its rectangle

  std::string_view name() const;  // "heart"
  // The lowest density that the art has which is at least that many bitmap pixels per design pixel, or the highest.
  float densityFor(float wanted) const;
  // Decoded at first use and then kept.
  const Bitmap& bitmap() const;
  // Filtered; (0, 0) is the bottom left corner and (1, 1) the top right.
  Color colorAt(Vec2 point) const;

  mutable std::optional<Bitmap> decoded;
};

// Shared and immutable; the same path always gives the same pointer. Empty means no picture.
using Picture = std::shared_ptr<const PictureData>;

// By path in the art folder, without the ending. Neither reads the file yet.
Picture loadPicture(std::string_view path);  // a missing one is a fault
Picture findPicture(std::string_view path);  // a missing one is empty
std::vector<std::string> allPicturePaths();
// Told of each picture that is found by path, on the thread that looks it up, so that it can be read before it is
// first drawn. There is one listener at a time, and an empty function ends it.
void whenLookedUp(std::function<void(const Picture&)> listener);

// PNG or JPEG. Bytes that are no picture, or one of absurd size, give no picture.
Picture decodePicture(std::string_view bytes);
Picture pictureOf(Bitmap bitmap);
std::string encodePng(const Bitmap& bitmap);

struct GifFrame {
  Picture picture;
  float seconds;
};

// No frames for bytes that are no GIF.
std::vector<GifFrame> decodeGif(std::string_view bytes);

}  // namespace engine
