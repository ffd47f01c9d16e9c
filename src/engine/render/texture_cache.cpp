/*
 * Finds or makes the place of a picture on a texture, with one entry for each pair of picture and
 * detail. On a miss, upload() gets the pixels from the loader, from memory or from the file,
 * halves them as asked and puts them on a shelf of an atlas page or on a texture of their own.
 * endFrame() counts the frames by which unused textures age, and passes large pictures that were
 * looked up to the loader. The look-up callback and endFrame() share `lookedUp_` under its mutex.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <chrono>
#include <set>
#include <utility>

#include "engine/core/scene.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMostPages = 2;
// In pixels of the picture's longer side at its own density: 200 design pixels at density 2 make
// 400 and share a page, 211 make 422 and do not.
constexpr float kLargestSharedSide = 420;
constexpr int kShelfStep = 16;
// Both the age that a texture must exceed and the interval between the checks.
constexpr int kFramesKeptUnused = 300;
constexpr std::size_t kMostRecentBytes = std::size_t{4} << 20;

// The result is the source plus what lies below times one minus the source's alpha, so a source of
// alpha 0 purely adds light.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Coordinates outside the bitmap give the nearest edge pixel, which halved() and rimmed() rely on.
// The bitmap needs at least one pixel.
const std::uint8_t* pixelAt(const Bitmap& bitmap, int x, int y) {
  return bitmap.bytes.data() +
         std::ptrdiff_t{4} * (std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1));
}

Bitmap blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

// Averages blocks of 2 by 2, with 2 added to round to the nearest. An odd side is rounded up: 5
// columns become 3, the last made of the fifth column taken twice.
Bitmap halved(const Bitmap& full) {
  Bitmap half = blank((full.width + 1) / 2, (full.height + 1) / 2);
  std::uint8_t* out = half.bytes.data();
  for (int y = 0; y < full.height; y += 2) {
    for (int x = 0; x < full.width; x += 2) {
      const std::uint8_t *a = pixelAt(full, x, y), *b = pixelAt(full, x + 1, y), *c = pixelAt(full, x, y + 1),
                         *d = pixelAt(full, x + 1, y + 1);
      for (int channel = 0; channel < 4; ++channel)
        *out++ = std::uint8_t((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
    }
  }
  return half;
}

// With its edge repeated all round, so that filtering never reaches a neighbour on the page.
Bitmap rimmed(const Bitmap& inner) {
  Bitmap outer = blank(inner.width + 2, inner.height + 2);
  std::uint8_t* out = outer.bytes.data();
  // Rows -1 and `height` are clamped to the first and last row, and column `width` to the last
  // column, so 2 by 2 pixels become 4 by 4.
  for (int y = -1; y <= inner.height; ++y) {
    out = std::copy_n(pixelAt(inner, 0, y), 4, out);
    out = std::copy_n(pixelAt(inner, 0, y), 4 * inner.width, out);
    out = std::copy_n(pixelAt(inner, inner.width, y), 4, out);
  }
  return outer;
}

// Whatever a drawable of the scene holds, shown or not.
std::set<const PictureData*> picturesOfTheScene() {
  std::set<const PictureData*> held;
  const auto hold = [&held](const Picture& picture) {
    if (picture) held.insert(picture.get());
  };
  // A list of objects still to visit takes the place of recursion, so deep trees do not use up the
  // call stack.
  std::vector<const Object*> left;
  for (const Ref<Object>& root : rootObjects()) left.push_back(root.get());
  while (!left.empty()) {
    const Object& object = *left.back();
    left.pop_back();
    for (const auto& component : object.components()) {
      if (const auto* image = dynamic_cast<const Image*>(component.get())) hold(image->picture);
      if (const auto* sprite = dynamic_cast<const Sprite*>(component.get())) hold(sprite->picture);
      if (const auto* line = dynamic_cast<const Polyline*>(component.get())) hold(line->picture);
    }
    for (const Ref<Object>& child : object.children()) left.push_back(child.get());
  }
  return held;
}

}  // namespace

// Setting the custom blend mode is the test of whether the renderer supports it; the constructor's
// body then sets the draw mode back. `premultiplied_` has to be declared before `loader_`, which
// is built from it.
TextureCache::TextureCache(SDL_Renderer* renderer, std::function<void()> beforeReuse)
    : renderer_(renderer),
      beforeReuse_(std::move(beforeReuse)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) == 0),
      loader_(premultiplied_) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  whenLookedUp([this](const Picture& picture) {
    const std::scoped_lock lock(lookedUpMutex_);
    lookedUp_.emplace(picture.get(), picture);
  });
}

// The callback captures this cache, so it is taken away before the members are destroyed.
TextureCache::~TextureCache() { whenLookedUp({}); }

bool TextureCache::sharesAPage(const PictureData& picture) {
  return std::max(picture.size.x, picture.size.y) * picture.density <= kLargestSharedSide;
}

float TextureCache::densityFor(const PictureData& picture, float sharpness) {
  return sharesAPage(picture) ? picture.density : picture.densityFor(sharpness);
}

TextureCache::Region TextureCache::regionOf(const Picture& picture, Detail detail) {
  const std::pair key(picture.get(), detail);
  auto entry = entries_.find(key);
  // upload() may erase the entries of small pictures when the pages are full, but it is done
  // before emplace() touches the map.
  if (entry == entries_.end()) entry = entries_.emplace(key, upload(picture, detail)).first;
  entry->second.lastUsed = frame_;
  return entry->second.region;
}

void TextureCache::endFrame() {
  // What was read ahead for the last scene is of no use in the next.
  const bool newScene = std::exchange(sceneLoads_, scenes::loads()) != scenes::loads();
  if (newScene)
    loader_.forgetIf([held = picturesOfTheScene()](const PictureData& picture) { return !held.contains(&picture); });
  // Comes after the forgetting, which makes room in the loader's budget for the new requests.
  expectWhatWasLookedUp();
  if (++frame_ % kFramesKeptUnused == 0) giveUpUnused();
}

bool TextureCache::holds(const PictureData& picture, float density) const {
  // Entries of a picture are sorted by density and then by halvings, so the search from 0 halvings
  // finds that density however often it was halved.
  const auto entry = entries_.lower_bound({&picture, {density, 0}});
  return entry != entries_.end() && entry->first.first == &picture && entry->first.second.density == density;
}

void TextureCache::expectWhatWasLookedUp() {
  std::map<const PictureData*, Picture> pictures;
  {
    // Only the swap needs the lock; look-ups can go on while the loader is asked.
    const std::scoped_lock lock(lookedUpMutex_);
    pictures.swap(lookedUp_);
  }
  // Held by nothing but the catalogue and this list: looked up by what is gone already. A small picture is read in
  // less than a millisecond, and not worth its memory until then.
  constexpr long kHeldHere = 2;
  for (const auto& [address, picture] : pictures) {
    if (picture.use_count() <= kHeldHere || sharesAPage(*picture)) continue;
    // The Batch derives a large picture's density in the same way, and the loader's take() finds
    // the pixels only if both are equal.
    const float density = densityFor(*picture, sharpness);
    if (!holds(*picture, density)) loader_.expect(picture, density);
  }
}

// A large texture that has not been drawn for a while is given up, unless something in the scene may show it again
// at any moment. Pictures read ahead for what has left the scene are forgotten too.
void TextureCache::giveUpUnused() {
  const std::set<const PictureData*> held = picturesOfTheScene();
  // With a check every 300 frames, a texture goes 301 to 600 frames after its last use: one last
  // used in frame 100 stays at 300 and goes at 600. Small pictures are left out, as their room on
  // a page cannot be freed singly.
  std::erase_if(entries_, [&](const auto& entry) {
    return entry.second.ownTexture && entry.second.lastUsed + kFramesKeptUnused < frame_ &&
           !held.contains(entry.first.first);
  });
  loader_.forgetIf([&](const PictureData& picture) { return !held.contains(&picture); });
}

void TextureCache::forgetAll() {
  entries_.clear();
  recent_.clear();
  recentBytes_ = 0;
  shelves_.clear();
  pages_.clear();
  // Has to go back together with `pages_`: shelfFor() adds a page only when the page number equals
  // their count.
  freeFrom_ = 0;
}

TextureCache::Texture TextureCache::makeTexture(int width, int height) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
      SDL_DestroyTexture);
  SDL_SetTextureBlendMode(texture.get(), premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureCache::Shelf& TextureCache::shelfFor(int width, int height) {
  // Rounded up to steps of 16 so that similar heights share shelves. A height of 37 becomes 48 and
  // may use shelves of 48 to 72.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= kPageSide) return shelf;
  }
  // A shelf may not straddle two pages: with 2000 rows taken, a height of 64 would end at 2064, so
  // it starts at 2048, on the next page.
  if (freeFrom_ % kPageSide + height > kPageSide) freeFrom_ += kPageSide - freeFrom_ % kPageSide;
  if (freeFrom_ >= kMostPages * kPageSide) {
    // Full: start afresh. What is still on the screen comes back as it is drawn.
    beforeReuse_();
    // These entries point at places about to be written over. The pages themselves stay and are
    // filled again from the first.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.ownTexture; });
    shelves_.clear();
    freeFrom_ = 0;
  }
  const auto page = std::size_t(freeFrom_ / kPageSide);
  if (page == pages_.size()) pages_.push_back(makeTexture(kPageSide, kPageSide));
  shelves_.push_back({pages_[page].get(), freeFrom_ % kPageSide, height, 0});
  freeFrom_ += height;
  return shelves_.back();
}

Bitmap TextureCache::pixelsOf(const Picture& picture, float density) {
  // The loader was given the same `premultiplied_`, so its pixels must not be multiplied a second
  // time.
  if (std::optional<Bitmap> early = loader_.take(*picture, density)) return std::move(*early);
  // A picture of the art is read again if it is needed again, rather than kept twice: here and on the card.
  Bitmap bitmap = density == picture->density && picture->decoded ? *picture->decoded : readBitmap(*picture, density);
  // Works on a copy; the picture's own decoded pixels stay as they were.
  if (premultiplied_) premultiply(bitmap);
  return bitmap;
}

// A small picture that grows or shrinks on the screen is wanted at several sizes in a row.
Bitmap TextureCache::pixelsOfShared(const Picture& picture, float density) {
  const auto found = std::ranges::find_if(
      recent_, [&](const Recent& each) { return each.picture == picture && each.density == density; });
  if (found != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, found);
    return found->pixels;
  }
  Bitmap bitmap = pixelsOf(picture, density);
  recentBytes_ += bitmap.bytes.size();
  recent_.push_front({picture, density, bitmap});
  // Drops the pixels used longest ago. At the limit of 420 by 420 a picture takes 705,600 bytes,
  // so five of them fit. The bitmap returned is a copy of its own and outlives its place in the
  // list.
  while (recentBytes_ > kMostRecentBytes) {
    recentBytes_ -= recent_.back().pixels.bytes.size();
    recent_.pop_back();
  }
  return bitmap;
}

TextureCache::Entry TextureCache::upload(const Picture& picture, Detail detail) {
  const auto start = std::chrono::steady_clock::now();
  const bool shared = sharesAPage(*picture);
  Bitmap bitmap = shared ? pixelsOfShared(picture, detail.density) : pixelsOf(picture, detail.density);
  // Halved exactly, unlike the bitmap, whose sides are rounded up. After one halving, 5 columns
  // are 3 in the bitmap but 2.5 here, so an atlas region leaves out the doubled edge.
  Vec2 size(bitmap.width, bitmap.height);
  for (int step = 0; step < detail.halvings; ++step, size *= 0.5f) bitmap = halved(bitmap);
  if (shared) bitmap = rimmed(bitmap);
  loadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (!shared) {
    const Texture own = makeTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(own.get(), nullptr, bitmap.bytes.data(), bitmap.width * 4);
    // Texture rows run downwards and a picture's source upwards, so the region starts at the
    // bottom with a negative height. The entry owns the texture that its region points to.
    return {picture, {own.get(), {0, 1}, {1, -1}}, own};
  }
  Shelf& shelf = shelfFor(bitmap.width, bitmap.height);
  // Takes the shelf's next free column and moves it on by the width, rim included.
  const SDL_Rect place{std::exchange(shelf.used, shelf.used + bitmap.width), shelf.top, bitmap.width, bitmap.height};
  SDL_UpdateTexture(shelf.page, &place, bitmap.bytes.data(), bitmap.width * 4);
  // Steps over the rim. A picture of 10 by 8 placed at (100, 32) has its bottom left at (101, 41)
  // and a span of (10, -8), both then divided by the page's side.
  const Vec2 bottomLeft{float(place.x + 1), float(place.y + 1) + size.y};
  return {picture, {shelf.page, bottomLeft / float(kPageSide), Vec2{size.x, -size.y} / float(kPageSide)}};
}

}  // namespace engine
