/*
 * Turns PNG and JPEG bytes into four-byte pixels and writes pixels back as PNG. decodeBitmap()
 * tells the format by its first bytes and reads the size from the headers, so a picture too large
 * or of unknown kind is refused before memory is set aside for its pixels. A PNG then tries the
 * fast path and falls back to libpng, while a JPEG goes through SDL_image. Failure comes back as
 * an empty optional, or as an empty string from encodePng().
 */
#include "engine/render/bitmap_codec.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

#include <cstdlib>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngMark = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegMark = "\xff\xd8";

// Past the end of the input it reads fewer bytes or gives 0, which ends the JPEG walk. The bytes
// 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | std::uint8_t(byte);
  return value;
}

// A picture cut short is refused before it is decoded: every chunk up to the last must be there in full.
bool pngIsWhole(std::string_view bytes) {
  constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
  for (std::size_t at = kPngMark.size(); at + kChunkFrame <= bytes.size();) {
    // The header chunk at 8 has 13 bytes of data, so it ends at 8 + 12 + 13 = 33.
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
  // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 is
  // followed by one at 20.
  for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    // Height comes before width here, and a byte of sample precision before both.
    if (marker >= 0xc0 && marker <= 0xc2) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    // Tables, restart intervals and application segments may stand before the frame header;
    // another marker ends the walk with 0, which refuses the picture.
    if (marker < 0xe0 && marker != 0xc4 && marker != 0xdb && marker != 0xdd) break;
  }
  return 0;
}

std::uint8_t paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  // Ties go to left, then up, as the format demands. Left 10, up 20 and upper left 12 guess 18, at
  // distances 8, 2 and 6, so up wins.
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  return std::uint8_t(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place, from the row above it (all zeros above the first).
bool unfilter(std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t pixel, int filter) {
  switch (filter) {
    case 0: return true;
    case 1:
      // Going left to right matters: the byte one pixel back must already be restored. The cast
      // wraps at 256, so 250 + 10 gives 4.
      for (std::size_t at = pixel; at < length; ++at) row[at] = std::uint8_t(row[at] + row[at - pixel]);
      return true;
    case 2:
      for (std::size_t at = 0; at < length; ++at) row[at] = std::uint8_t(row[at] + above[at]);
      return true;
    case 3:
      // The sum is taken as int before halving: 200 and 101 give 150.
      for (std::size_t at = 0; at < length; ++at)
        row[at] = std::uint8_t(row[at] + ((at >= pixel ? row[at - pixel] : 0) + above[at]) / 2);
      return true;
    case 4:
      for (std::size_t at = 0; at < length; ++at) {
        const bool first = at < pixel;
        row[at] = std::uint8_t(row[at] + paeth(first ? 0 : row[at - pixel], above[at], first ? 0 : above[at - pixel]));
      }
      return true;
    default: return false;
  }
}

// The art's own kind of file, eight bits a channel and not interlaced, read whole with a faster inflater; anything
// else is left to the general decoder. The chunks are known to be whole.
std::optional<Bitmap> decodePlainPng(std::string_view bytes) {
  constexpr std::size_t kHeader = 33;  // mark and IHDR
  if (bytes.size() < kHeader) return std::nullopt;
  const auto byteAt = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
  const std::uint32_t width = bigEndian(bytes, 16, 4);
  const std::uint32_t height = bigEndian(bytes, 20, 4);
  const int depth = byteAt(24), colours = byteAt(25);
  // Colour type 2 is RGB and 6 is RGBA. An empty result here means that libpng gets its turn, not
  // that the picture is bad.
  if (width == 0 || height == 0 || depth != 8 || (colours != 2 && colours != 6) || byteAt(26) || byteAt(27) ||
      byteAt(28)) {
    return std::nullopt;
  }
  const std::size_t pixel = colours == 6 ? 4 : 3;

  std::string packed;
  for (std::size_t at = kPngMark.size(); at + 12 <= bytes.size();) {
    const std::size_t length = bigEndian(bytes, at, 4);
    const std::string_view type = bytes.substr(at + 4, 4);
    // The image data is one zlib stream that may be split over several chunks, so the parts are
    // joined first.
    if (type == "IDAT") packed.append(bytes.substr(at + 8, length));
    if (type == "IEND") break;
    at += 12 + length;
  }
  const std::size_t line = std::size_t(width) * pixel;
  // A filter byte stands before the pixels of a row: an RGB picture 2 wide and 3 high takes (6 +
  // 1) * 3 = 21 bytes.
  std::vector<std::uint8_t> rows((line + 1) * height);
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  std::size_t inflated = 0;
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), rows.data(), rows.size(), &inflated) !=
          LIBDEFLATE_SUCCESS ||
      inflated != rows.size()) {
    return std::nullopt;
  }

  Bitmap bitmap{int(width), int(height), std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  const std::vector<std::uint8_t> zeros(line);
  for (std::size_t y = 0; y < height; ++y) {
    // Points past the filter byte, which is row[-1]. The row above has been restored by the pass
    // before.
    std::uint8_t* row = rows.data() + y * (line + 1) + 1;
    const std::uint8_t* above = y == 0 ? zeros.data() : row - (line + 1);
    if (!unfilter(row, above, line, pixel, row[-1])) return std::nullopt;
    std::uint8_t* out = bitmap.bytes.data() + y * width * 4;
    if (pixel == 4) {
      std::copy_n(row, line, out);
      continue;
    }
    for (std::size_t x = 0; x < width; ++x, out += 4) {
      std::copy_n(row + x * 3, 3, out);
      out[3] = 255;
    }
  }
  return bitmap;
}

// Straight into the bitmap, as four bytes a pixel whatever the file holds; it keeps no state between pictures, so
// that pictures can be read on any thread.
std::optional<Bitmap> decodePng(std::string_view bytes) {
  if (std::optional<Bitmap> plain = decodePlainPng(bytes)) return plain;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Set before PNG_IMAGE_SIZE is used, which depends on it.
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
  // SDL_image leaves the stream open, and the surface has its own pixels, so the stream can be
  // closed at once.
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
  // The 0 keeps the stream open, so that its position can tell the length of the file.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  png.resize(saved ? std::size_t(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return png;
}

}  // namespace engine
