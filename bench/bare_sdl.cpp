/*
 * Measures how long SDL's renderer alone takes to draw a given number of textured triangles that
 * cover a given number of pixels. The texture and the vertices are prepared once, outside the
 * timing. One lambda then clears, draws and waits for the graphics, and the median of its timed
 * runs is the figure.
 */
#include <SDL.h>

#include <cmath>

#include "offscreen.h"
#include "parts.h"
#include "timing.h"

namespace bench {
namespace {

constexpr int kTextureSide = 1024;
constexpr int kPictures = 60;
constexpr float kOutputWidth = 720;
constexpr float kOutputHeight = 1280;
constexpr std::array<std::array<float, 2>, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

SDL_Texture* makeTexture(SDL_Renderer* renderer) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
  std::vector<Uint32> pixels(std::size_t(kTextureSide) * kTextureSide);
  // The product wraps at 32 bits and gives neighbouring pixels unlike colours. The OR sets the top
  // byte, which is alpha on a little-endian machine, so the texture itself is opaque.
  for (std::size_t index = 0; index < pixels.size(); ++index) pixels[index] = Uint32(index * 2654435761u) | 0xff000000u;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as the game's
  return texture;
}

// Squares of equal size that together cover as many pixels as the game's picture, laid out in rows that start again
// at the top whenever they have filled the screen.
void addQuads(int count, double pixels, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  // For 921600 pixels and 100 squares the side is sqrt(9216) = 96, and 7 squares fit in a row. A
  // count of 0 is raised to 1 to keep the division defined.
  const float side = float(std::sqrt(pixels / std::max(count, 1)));
  const int perRow = std::max(1, int(kOutputWidth / side));
  // Up to a side of 1024 one texel maps to one pixel (96 / 1024 = 0.09375 of the texture); larger
  // squares stretch the whole texture.
  const float span = std::min(side / kTextureSide, 1.0f);
  for (int quad = 0; quad < count; ++quad) {
    const float x = float(quad % perRow) * side;
    // With a side of 96, row 14 would start at 1344 and wraps to 64.
    const float y = std::fmod(float(quad / perRow) * side, kOutputHeight);
    const int first = int(vertices.size());
    for (const auto [cornerX, cornerY] : kCorners) {
      vertices.push_back(
          {{x + cornerX * side, y + cornerY * side}, {255, 255, 255, 230}, {cornerX * span, cornerY * span}});
    }
    // Two triangles share the diagonal from the first corner to the third. The indices count from
    // first because all squares share one vertex list.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

}  // namespace

nlohmann::json bareSdlDraw(int triangles, double pixels) {
  Offscreen screen;
  SDL_Renderer* renderer = screen.renderer();
  SDL_Texture* texture = makeTexture(renderer);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Two triangles make one square, so an odd count loses one triangle.
  addQuads(triangles / 2, pixels, vertices, indices);
  const auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, 0x2b, 0x17, 0x0e, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    screen.finish();
  };
  // One picture is drawn untimed, which keeps the cost of first use out of the median.
  draw();
  std::vector<double> pictures;
  for (int picture = 0; picture < kPictures; ++picture) pictures.push_back(millisecondsOf(draw));
  // This has to come before screen goes out of scope, because destroying the renderer frees its
  // textures too.
  SDL_DestroyTexture(texture);
  return {{"sdl_draw_ms", median(pictures)}};
}

}  // namespace bench
