/*
 * Turns the scene's draw list into batches of triangles in output pixels. Renderer::draw() walks
 * the views in order, sets transforms, tint and clip on the Batch for each item and lets the
 * drawable paint through it. The Batch asks its TextureCache for a place on a texture, queues the
 * corners and sends the queue to SDL when the texture or the clip changes, which keeps the
 * painting order. Queued triangles rely on the current texture and clip, so flush() has to run
 * before either is replaced, before atlas pages are written over and at the end of the frame.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/spotlight_mask.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{0x2b, 0x17, 0x0e, 0xff};

Vec2 outputSize(SDL_Renderer* target) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target, &width, &height);
  return {width, height};
}

// Fits the screen into the output at one scale, centres it and turns y over, since the screen
// counts y upwards and SDL downwards. A 1600 by 900 screen in a 1600 by 1000 output gets scale 1
// and margin (0, 50): y = 0 lands on row 950 and y = 900 on row 50.
Affine screenToOutput(SDL_Renderer* target) {
  const Vec2 output = outputSize(target);
  const float scale = std::min(output.x / screen::size().x, output.y / screen::size().y);
  const Vec2 margin = glm::round((output - screen::size() * scale) * 0.5f);
  return {{scale, 0}, {0, -scale}, {margin.x, output.y - margin.y}};
}

// Halves until at most 1.85 picture pixels are left for an output pixel, or three times. A ratio
// of 4 exceeds 1.85 and 3.7 but not 7.4, so it gives 2.
int halvingsFor(float picturePixelsPerOutputPixel) {
  constexpr float kShrinksCleanlyUpTo = 1.85f;
  constexpr int kMostHalvings = 3;
  int halvings = 0;
  while (halvings < kMostHalvings && picturePixelsPerOutputPixel > kShrinksCleanlyUpTo * float(1 << halvings))
    ++halvings;
  return halvings;
}

// An opaque picture, straight and whole, over all of the screen: nothing drawn before it can be seen.
bool hidesTheScreen(const DrawItem& item, const Affine& worldToScreen) {
  const Drawable& drawable = *item.drawable;
  // The exact type is asked for, because a class derived from Image may paint something else.
  if (typeid(drawable) != typeid(Image)) return false;
  const auto& image = static_cast<const Image&>(drawable);
  if (!image.picture || !image.picture->opaque || image.round || image.keepAspect || image.fill < 1 || image.additive ||
      (image.color * item.inherited).a < 1) {
    return false;
  }
  const Affine toScreen = worldToScreen * image.object().toWorld();
  // The bounds of a turned or slanted picture are larger than what it covers, so they would prove
  // nothing.
  if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0) return false;
  constexpr float kSlack = 0.01f;
  const Rect covered = toScreen.bounds(image.object().rect());
  const Rect screen{Vec2{kSlack}, screen::size() - kSlack};
  const auto within = [](const Rect& inner, const Rect& outer) {
    return outer.contains(inner.min) && outer.contains(inner.max);
  };
  return within(screen, covered) && within(screen, item.clip);
}

// Where drawing may start. What lies under an opaque picture that covers the screen, such as a page kept beneath
// the one shown, is neither drawn nor read.
std::size_t firstSeen(const DrawList& list) {
  // Goes from the front to the back, so the topmost covering picture decides. The decrement sits
  // in the test because the index is unsigned.
  for (std::size_t index = list.items.size(); index-- > 0;) {
    const DrawItem& item = list.items[index];
    if (hidesTheScreen(item, list.views[std::size_t(item.view)].toScreen)) return index;
  }
  return 0;
}

}  // namespace

// Gathers triangles for as long as the texture and the clip stay the same.
class Renderer::Batch final : public Painter {
 public:
  explicit Batch(SDL_Renderer* target) : textures(target, [this] { flush(); }), target_(target) {}

  TextureCache textures;
  SpotlightMask spotlights;
  Tally tally;

  void begin() {
    toOutput_ = screenToOutput(target_);
    sharpness = toOutput_.xAxis.x;
    textures.sharpness = sharpness;
    // draw() has just taken SDL's clip off, so the remembered one is emptied too; otherwise
    // clipTo() could take last frame's clip for one still set.
    clip_ = {};
    tally = {};
    textures.loadingSeconds = 0;
  }

  void clipTo(const Rect& onScreen) {
    const Rect area = toOutput_.bounds(onScreen);
    // The two edges are rounded, not the size, so that clips which share an edge still meet: 10.4
    // to 20.6 becomes 10 to 21.
    const glm::ivec2 from = glm::round(area.min);
    const glm::ivec2 size = glm::ivec2(glm::round(area.max)) - from;
    const SDL_Rect clip{from.x, from.y, size.x, size.y};
    if (SDL_RectEquals(&clip, &clip_)) return;
    flush();
    clip_ = clip;
    SDL_RenderSetClipRect(target_, &clip_);
  }

  void polygon(const Picture& picture, std::span<const Corner> corners, Color color) override {
    if (color.a <= 0) return;
    // This comes before `first` is read: regionOf() may flush the queue through the cache's
    // callback, and the indices would then point past the emptied vertices. Without a picture, a
    // white pixel leaves the colour to the vertices.
    const TextureCache::Region region =
        picture ? textures.regionOf(picture, detail(*picture, corners)) : textures.regionOf(white_, {1, 0});
    if (region.texture != texture_) flush();
    texture_ = region.texture;

    const int first = int(vertices_.size());
    const SDL_Color shade = vertexColor(color);
    for (const Corner& corner : corners) {
      const Vec2 position = toOutput_.point(corner.position);
      const Vec2 source = region.bottomLeft + corner.source * region.span;
      vertices_.push_back({{position.x, position.y}, shade, {source.x, source.y}});
    }
    // A fan around the first corner, right for convex outlines: four corners give the triangles 0,
    // 1, 2 and 0, 2, 3. The area is counted before clipping.
    for (int index = first + 2; index < int(vertices_.size()); ++index) {
      indices_.insert(indices_.end(), {first, index - 1, index});
      tally.pixels += area(vertices_[first].position, vertices_[index - 1].position, vertices_[index].position);
    }
  }

  void flush() {
    if (!indices_.empty()) {
      SDL_RenderGeometry(
          target_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
      tally.triangles += int(indices_.size()) / 3;
      ++tally.batches;
    }
    vertices_.clear();
    indices_.clear();
  }

 private:
  // A picture comes from the smallest of its files that is still as sharp as it is drawn. A large one goes by the
  // window's scale alone, so that growing it does not read its file again and again.
  TextureCache::Detail detail(const PictureData& picture, std::span<const Corner> corners) const {
    if (!TextureCache::sharesAPage(picture)) {
      const float density = TextureCache::densityFor(picture, sharpness);
      return {density, halvingsFor(density / sharpness)};
    }
    // How far one edge is shrunk: 100 design pixels drawn over 50 output pixels give 2.
    const auto designPixelsPerPixel = [&](const Corner& a, const Corner& b) {
      return glm::length((a.source - b.source) * picture.size) / (glm::distance(a.position, b.position) * sharpness);
    };
    // The edge that shrinks less decides, so that a picture squeezed one way stays sharp the other
    // way. With a shrink of 2 a density of 0.5 would do; if the file chosen has density 1, the
    // ratio is 2 and it is halved once.
    const float shrink =
        std::min(designPixelsPerPixel(corners[0], corners[1]), designPixelsPerPixel(corners[1], corners[2]));
    const float density = picture.densityFor(1 / shrink);
    return {density, halvingsFor(density * shrink)};
  }

  static double area(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    return std::abs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
  }

  // With premultiplied colours, light is simply a colour that covers nothing.
  SDL_Color vertexColor(Color color) const {
    const auto byte = [](float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    if (!textures.premultiplied()) return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    // Red at alpha 0.5 becomes (128, 0, 0, 128). As an additive colour its alpha is 0, so the
    // blend keeps all of what lies below and adds the red. Both kinds can therefore share a batch.
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(additive ? 0 : color.a)};
  }

  SDL_Renderer* target_;
  Picture white_ = pictureOf({1, 1, {255, 255, 255, 255}});
  Affine toOutput_;
  SDL_Rect clip_{};
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

Renderer::Renderer(SDL_Renderer* target) : target_(target), batch_(std::make_unique<Batch>(target)) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(target_);

  Batch& batch = *batch_;
  // Takes screen coordinates, hence the identity transform. It resets `additive`, which the item
  // painted before may have left on.
  const auto coverScreen = [&batch](const Picture& picture, Color color) {
    const Rect whole{Vec2{0}, screen::size()};
    batch.additive = false;
    batch.clipTo(whole);
    batch.quad(picture, Affine{}, whole, kWholePicture, color);
  };

  batch.begin();
  const DrawList list = DrawList::ofEverything();
  auto item = list.items.begin() + std::ptrdiff_t(firstSeen(list));
  const int firstView = item == list.items.end() ? 0 : item->view;
  // The items have to be in the order of their views, since one iterator runs through them all.
  // Views before the covering picture are skipped whole, with their backgrounds and spotlights.
  for (int view = firstView; view < int(list.views.size()); ++view) {
    const Ref<Camera>& camera = list.views[view].camera;
    // If items were skipped, the covering picture hides this view's background as well.
    const bool hidden = view == firstView && item != list.items.begin();
    if (camera && camera->background && !hidden) coverScreen(nullptr, *camera->background);

    batch.worldToScreen = list.views[view].toScreen;
    for (; item != list.items.end() && item->view == view; ++item) {
      batch.localToScreen = batch.worldToScreen * item->drawable->object().toWorld();
      batch.tint = item->drawable->color * item->inherited;
      batch.additive = item->drawable->additive;
      batch.clipTo(item->clip);
      faults::contain("drawing", [&] { item->drawable->paint(batch); });
    }

    // Drawn after the view's own items and before the next view, so the darkness covers this view
    // and those below it, but not later ones.
    const Ref<Spotlights> lights = camera ? camera->object().get<Spotlights>() : nullptr;
    if (lights && lights->running() && !lights->circles.empty())
      coverScreen(batch.spotlights.pictureFor(*lights), lights->darkness);
  }
  // No change of texture or clip follows the last batch, so it is sent here, while the tally can
  // still count it.
  batch.flush();
  batch.tally.loadingSeconds = batch.textures.loadingSeconds;
  batch.textures.endFrame();
}

const Renderer::Tally& Renderer::lastPicture() const { return batch_->tally; }

Bitmap Renderer::readPixels() const {
  const glm::ivec2 size = outputSize(target_);
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), size.x * 4);
  for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
  return bitmap;
}

// Works from the output's present size, so it needs no drawing first. Pixels in the margins give
// points outside the screen.
Vec2 Renderer::outputToScreen(Vec2 pixel) const { return screenToOutput(target_).inverse().point(pixel); }

bool Renderer::readingAhead() const { return batch_->textures.readingAhead(); }

void Renderer::forgetTextures() { batch_->textures.forgetAll(); }

int Renderer::texturesHeld() const { return batch_->textures.held(); }

}  // namespace engine
