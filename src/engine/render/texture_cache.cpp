#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "engine/render/bitmap_codec.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMostPages = 2;
constexpr float kLargestSharedSide = 420;
constexpr int kShelfStep = 16;
constexpr int kFramesKeptUnused = 300;

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void premultiply(Bitmap& bitmap) {
  for (std::uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
  }
}

const std::uint8_t* pixelAt(const Bitmap& bitmap, int x, int y) {
  return bitmap.bytes.data() +
         std::ptrdiff_t{4} * (std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1));
}

Bitmap blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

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
  for (int y = -1; y <= inner.height; ++y) {
    out = std::copy_n(pixelAt(inner, 0, y), 4, out);
    out = std::copy_n(pixelAt(inner, 0, y), 4 * inner.width, out);
    out = std::copy_n(pixelAt(inner, inner.width, y), 4, out);
  }
  return outer;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::function<void()> beforeReuse)
    : renderer_(renderer),
      beforeReuse_(std::move(beforeReuse)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) == 0) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

bool TextureCache::sharesAPage(const PictureData& picture) {
  return std::max(picture.size.x, picture.size.y) * picture.density <= kLargestSharedSide;
}

TextureCache::Region TextureCache::regionOf(const Picture& picture, Detail detail) {
  const std::pair key(picture.get(), detail);
  auto entry = entries_.find(key);
  if (entry == entries_.end()) entry = entries_.emplace(key, upload(picture, detail)).first;
  entry->second.lastUsed = frame_;
  return entry->second.region;
}

void TextureCache::endFrame() {
  if (++frame_ % kFramesKeptUnused != 0) return;
  std::erase_if(entries_, [this](const auto& entry) {
    return entry.second.ownTexture && entry.second.lastUsed + kFramesKeptUnused < frame_;
  });
}

void TextureCache::forgetAll() {
  entries_.clear();
  shelves_.clear();
  pages_.clear();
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
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= kPageSide) return shelf;
  }
  if (freeFrom_ % kPageSide + height > kPageSide) freeFrom_ += kPageSide - freeFrom_ % kPageSide;
  if (freeFrom_ >= kMostPages * kPageSide) {
    // Full: start afresh. What is still on the screen comes back as it is drawn.
    beforeReuse_();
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

TextureCache::Entry TextureCache::upload(const Picture& picture, Detail detail) {
  const auto start = std::chrono::steady_clock::now();
  const bool shared = sharesAPage(*picture);
  // A picture of the art is read again if its page is ever reused, rather than kept twice: here and on the card.
  const bool ownFile = detail.density == picture->density;
  Bitmap bitmap = ownFile && picture->decoded ? *picture->decoded : readBitmap(*picture, detail.density);
  if (premultiplied_) premultiply(bitmap);
  Vec2 size(bitmap.width, bitmap.height);
  for (int step = 0; step < detail.halvings; ++step, size *= 0.5f) bitmap = halved(bitmap);
  if (shared) bitmap = rimmed(bitmap);
  loadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (!shared) {
    const Texture own = makeTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(own.get(), nullptr, bitmap.bytes.data(), bitmap.width * 4);
    return {picture, {own.get(), {0, 1}, {1, -1}}, own};
  }
  Shelf& shelf = shelfFor(bitmap.width, bitmap.height);
  const SDL_Rect place{std::exchange(shelf.used, shelf.used + bitmap.width), shelf.top, bitmap.width, bitmap.height};
  SDL_UpdateTexture(shelf.page, &place, bitmap.bytes.data(), bitmap.width * 4);
  const Vec2 bottomLeft{float(place.x + 1), float(place.y + 1) + size.y};
  return {picture, {shelf.page, bottomLeft / float(kPageSide), Vec2{size.x, -size.y} / float(kPageSide)}};
}

}  // namespace engine
