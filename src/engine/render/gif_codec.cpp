/*
 * Decodes a GIF from memory with giflib into frames that each hold the whole sheet. Records are
 * taken in file order: a control extension sets the delay, transparency and disposal of the next
 * image, whose patch is painted over a copy of the sheet. The disposal then decides what the
 * following frame starts from. A record that cannot be read ends the loop, and the frames finished
 * so far are returned.
 */
#include <gif_lib.h>

#include "engine/render/bitmap_codec.h"

namespace engine {
namespace {

// Every frame is stored at full size, so the limit is on the pixels of all frames together: 16
// frames of 1024 by 1024, or one of 4096 by 4096.
constexpr std::size_t kMostPixelsInAll = 16 << 20;
constexpr std::size_t kMostFrames = 1000;
constexpr float kUsualFrameSeconds = 0.1f;
constexpr GraphicsControlBlock kNoControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

// giflib's read callback. It advances the view that UserData points to, which must outlive the
// file handle. At the end of the data it returns fewer bytes than wanted, and giflib takes that as
// a failed read.
int readBytes(GifFileType* gif, GifByteType* into, int wanted) {
  auto& rest = *static_cast<std::string_view*>(gif->UserData);
  const std::size_t count = rest.copy(reinterpret_cast<char*>(into), std::size_t(wanted));
  rest.remove_prefix(count);
  return int(count);
}

bool readExtension(GifFileType& gif, GraphicsControlBlock& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR) return false;
  // The first byte of a block is its length, and the content follows.
  if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
  // The remaining blocks must be read through, or the next record would be looked for in the
  // middle of this one.
  while (block) {
    if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

std::vector<int> rowOrder(const GifImageDesc& patch) {
  using Passes = std::vector<std::pair<int, int>>;
  std::vector<int> rows;
  // Interlaced rows arrive in four passes. For a height of 10 they are 0, 8, then 4, then 2, 6,
  // then 1, 3, 5, 7, 9, each moved down by the patch's top.
  for (const auto& [first, step] : patch.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
    for (int row = first; row < patch.Height; row += step) rows.push_back(patch.Top + row);
  }
  return rows;
}

// Paints the next patch of the file onto the sheet.
bool readPatch(GifFileType& gif, int transparent, Bitmap& sheet) {
  if (DGifGetImageDesc(&gif) == GIF_ERROR) return false;
  const GifImageDesc& patch = gif.Image;
  const ColorMapObject* palette = patch.ColorMap ? patch.ColorMap : gif.SColorMap;
  // The pixels below are written without further checks, so the patch has to lie wholly on the
  // sheet.
  if (!palette || patch.Width < 1 || patch.Height < 1 || patch.Left + patch.Width > sheet.width ||
      patch.Top + patch.Height > sheet.height)
    return false;

  std::vector<GifPixelType> line(patch.Width);
  for (const int row : rowOrder(patch)) {
    if (DGifGetLine(&gif, line.data(), patch.Width) == GIF_ERROR) return false;
    for (int column = 0; column < patch.Width; ++column) {
      // A skipped pixel keeps what the sheet already shows there. Without a transparent colour the
      // index is -1, which equals no pixel.
      if (line[column] == transparent || line[column] >= palette->ColorCount) continue;
      const GifColorType color = palette->Colors[line[column]];
      const std::uint8_t pixel[] = {color.Red, color.Green, color.Blue, 255};
      std::ranges::copy(pixel, &sheet.bytes[std::size_t(row * sheet.width + patch.Left + column) * 4]);
    }
  }
  return true;
}

// Clears the patch to transparent, not to the file's background colour.
void wipe(Bitmap& sheet, const GifImageDesc& patch) {
  for (const int row : rowOrder(patch))
    std::fill_n(&sheet.bytes[std::size_t(row * sheet.width + patch.Left) * 4], patch.Width * 4, 0);
}

}  // namespace

// Record by record, so that sizes are checked before anything is allocated. A file cut short keeps its whole frames.
std::vector<GifFrame> decodeGif(std::string_view bytes) {
  const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
  const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&bytes, readBytes, nullptr));
  if (!gif || std::min(gif->SWidth, gif->SHeight) < 1 || std::max(gif->SWidth, gif->SHeight) > kLongestSide) return {};

  const auto pixels = std::size_t(gif->SWidth) * std::size_t(gif->SHeight);
  Bitmap sheet{gif->SWidth, gif->SHeight, std::vector<std::uint8_t>(pixels * 4)};
  GraphicsControlBlock control = kNoControl;
  std::vector<GifFrame> frames;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  while (frames.size() < std::min(kMostFrames, kMostPixelsInAll / pixels) &&
         DGifGetRecordType(gif.get(), &record) == GIF_OK) {
    // An extension that fails to read falls through and ends the loop below, since its record is
    // not an image.
    if (record == EXTENSION_RECORD_TYPE && readExtension(*gif, control)) continue;
    // Painting on a copy lets a patch that breaks off halfway be dropped without a trace.
    Bitmap frame = sheet;
    if (record != IMAGE_DESC_RECORD_TYPE || !readPatch(*gif, control.TransparentColor, frame)) break;

    // With DISPOSE_PREVIOUS the sheet stays as it was before this frame. The wipe must follow the
    // push into the sheet, or the frame would undo it.
    if (control.DisposalMode != DISPOSE_PREVIOUS) sheet = frame;
    if (control.DisposalMode == DISPOSE_BACKGROUND) wipe(sheet, gif->Image);
    // Delays count hundredths of a second: 5 gives 0.05 seconds, while 0 and 1 give the usual 0.1.
    frames.push_back(
        {pictureOf(std::move(frame)), control.DelayTime > 1 ? float(control.DelayTime) / 100 : kUsualFrameSeconds});
    // A control block applies to one image only.
    control = kNoControl;
  }
  return frames;
}

}  // namespace engine
