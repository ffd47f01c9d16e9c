/*
 * Serves pictures by path from a catalogue that is read from the art index at the first lookup.
 * Its entries hold measurements but no pixels; those come from the PNG files, either kept in the
 * picture by bitmap or handed over by readBitmap. Pictures made from bytes bypass the catalogue
 * and carry their pixels from the start.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/render/bitmap_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Catalogue = std::map<std::string, Picture, std::less<>>;

Catalogue readCatalogue() {
  Catalogue pictures;
  // Without an index file the catalogue is empty, while an index that is not valid JSON throws.
  const auto index = nlohmann::json::parse(files::read(resources::folder() / "art/index.json").value_or("{}"));
  for (const auto& item : index.items()) {
    const std::string& path = item.key();
    const nlohmann::json& entry = item.value();
    const auto pair = [&](const char* key) { return Vec2{entry[key][0].get<float>(), entry[key][1].get<float>()}; };
    // The index lists the rim as left, top, right, bottom, the order of Border's fields.
    const auto& rim = entry["border"];
    pictures[path] =
        std::make_shared<PictureData>(PictureData{path, pair("size"), pair("pivot"), {rim[0], rim[1], rim[2], rim[3]},
            entry["scale"], entry.value("smaller", std::vector<float>{}), entry.value("opaque", false)});
  }
  return pictures;
}

const Catalogue& catalogue() {
  // A local static is initialised once even if several threads arrive together. The map never
  // changes afterwards, so lookups in it need no lock.
  static const Catalogue pictures = readCatalogue();
  return pictures;
}

}  // namespace

namespace {

std::string fileOf(const PictureData& picture, std::optional<float> density) {
  const bool smaller = density && *density != picture.density;
  return smaller ? fmt::format("{}@{:g}x.png", picture.path, *density) : picture.path + ".png";
}

}  // namespace

std::optional<Bitmap> tryReadBitmap(const PictureData& picture, std::optional<float> density) {
  return decodeBitmap(files::read(resources::folder() / "art" / fileOf(picture, density)).value_or(""));
}

Bitmap readBitmap(const PictureData& picture, std::optional<float> density) {
  std::optional<Bitmap> bitmap = tryReadBitmap(picture, density);
  if (bitmap) return std::move(*bitmap);
  faults::report("the art", "cannot read the picture " + fileOf(picture, density));
  return {1, 1, {0, 0, 0, 0}};
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string_view PictureData::name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

float PictureData::densityFor(float wanted) const {
  // Rounding in the window's scale must not pick the sharper file for a window of exactly that size.
  constexpr float kTolerance = 1e-3f;
  float best = density;
  for (const float smaller : smallerDensities) {
    // With a density of 2 and smaller ones of 1 and 1.5, a wanted 1.2 gives 1.5, 1.0005 still
    // gives 1, and 3 gives 2. The list may be in any order.
    if (smaller + kTolerance >= wanted && smaller < best) best = smaller;
  }
  return best;
}

const Bitmap& PictureData::bitmap() const {
  // The clear pixel that stands for an unreadable file is kept as well, so its fault is reported
  // once and not at every use.
  if (!decoded) decoded = readBitmap(*this);
  return *decoded;
}

Color PictureData::colorAt(Vec2 point) const {
  const Bitmap& pixels = bitmap();
  const auto at = [&](float x, float y) {
    // Clamping repeats the edge pixels, so the filter can reach past the border.
    const int index = std::clamp(int(y), 0, pixels.height - 1) * pixels.width + std::clamp(int(x), 0, pixels.width - 1);
    const auto channel = [&](int offset) { return float(pixels.bytes[index * 4 + offset]) / 255; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
  };
  // Flips y because the rows run from the top, and takes off half a pixel because a pixel's centre
  // lies at its half. In a bitmap 4 wide, x = 0.5 becomes 1.5, an equal mix of pixels 1 and 2.
  const Vec2 p = Vec2{point.x * float(pixels.width), (1 - point.y) * float(pixels.height)} - 0.5f;
  const Vec2 t = glm::fract(p);
  return mix(mix(at(p.x, p.y), at(p.x + 1, p.y), t.x), mix(at(p.x, p.y + 1), at(p.x + 1, p.y + 1), t.x), t.y);
}

namespace {

std::mutex listenerMutex;
std::function<void(const Picture&)> lookUpListener;

}  // namespace

void whenLookedUp(std::function<void(const Picture&)> listener) {
  const std::scoped_lock lock(listenerMutex);
  lookUpListener = std::move(listener);
}

Picture findPicture(std::string_view path) {
  const auto entry = catalogue().find(path);
  if (entry == catalogue().end()) return nullptr;
  const std::scoped_lock lock(listenerMutex);
  // Called with the lock held, so the listener must not look up a picture or replace itself: that
  // would lock the same mutex twice. In return, once whenLookedUp is back, the old listener is no
  // longer running.
  if (lookUpListener) lookUpListener(entry->second);
  return entry->second;
}

Picture loadPicture(std::string_view path) {
  Picture picture = findPicture(path);
  if (!picture) throw Fault("there is no picture \"" + std::string(path) + "\"");
  return picture;
}

std::vector<std::string> allPicturePaths() {
  std::vector<std::string> paths;
  // The map keeps its keys sorted, so the paths come out in alphabetical order.
  for (const auto& [path, picture] : catalogue()) paths.push_back(path);
  return paths;
}

Picture pictureOf(Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  // The path stays empty and the density 1, so a design pixel is a bitmap pixel. As decoded is
  // already filled, bitmap never looks for a file.
  return std::make_shared<PictureData>(PictureData{.size = size, .decoded = std::move(bitmap)});
}

Picture decodePicture(std::string_view bytes) {
  std::optional<Bitmap> bitmap = decodeBitmap(bytes);
  return bitmap ? pictureOf(std::move(*bitmap)) : nullptr;
}

}  // namespace engine
