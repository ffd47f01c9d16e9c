#include "engine/render/bitmap_codec.h"

#include <SDL_image.h>
#include <png.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngMark = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegMark = "\xff\xd8";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | std::uint8_t(byte);
  return value;
}

// A picture cut short is refused before it is decoded: every chunk up to the last must be there in full.
bool pngIsWhole(std::string_view bytes) {
  constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
  for (std::size_t at = kPngMark.size(); at + kChunkFrame <= bytes.size();) {
    const std::size_t end = at + kChunkFrame + bigEndian(bytes, at, 4);
    if (end > bytes.size()) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at = end;
  }
  return false;
}

std::uint32_t longestSideOfPng(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || !pngIsWhole(bytes)) return 0;
  return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header.
std::uint32_t longestSideOfJpeg(std::string_view bytes) {
  for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    if (marker < 0xe0 && marker != 0xc4 && marker != 0xdb && marker != 0xdd) break;
  }
  return 0;
}

// Straight into the bitmap, as four bytes a pixel whatever the file holds; it keeps no state between pictures, so
// that pictures can be read on any thread.
std::optional<Bitmap> decodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{int(image.width), int(image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  const bool read = png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr);
  png_image_free(&image);
  if (!read) return std::nullopt;
  return bitmap;
}

}  // namespace

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
  const bool png = bytes.starts_with(kPngMark);
  const std::uint32_t side = png                            ? longestSideOfPng(bytes)
                             : bytes.starts_with(kJpegMark) ? longestSideOfJpeg(bytes)
                                                            : 0;
  if (side == 0 || side > kLongestSide) return std::nullopt;

  if (png) return decodePng(bytes);

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;

  // Rows of four-byte pixels are never padded.
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->h} * surface->pitch}};
}

std::string encodePng(const Bitmap& bitmap) {
  auto* pixels = const_cast<std::uint8_t*>(bitmap.bytes.data());
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  // Even noise grows by less than this.
  std::string png(bitmap.bytes.size() * 3 / 2 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), int(png.size()));
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  png.resize(saved ? std::size_t(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return png;
}

}  // namespace engine
