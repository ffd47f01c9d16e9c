#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/render/drawable.h"

// The map is measured in design pixels from the middle of its bottom edge. From the bottom up it is: the bakery's
// yard, five landscapes of two tiles each with a bridge between them, and the night sky. The road is painted on the
// tiles, and every second one is mirrored.
namespace mapLayout {

inline constexpr float kWidth = 720;
inline constexpr float kWorldWidth = 8;
// Scales a branch that is laid out with place() to the map's width in the world.
inline constexpr float kArtScale = kWorldWidth * kPixelsPerUnit / kWidth;

inline constexpr float kYardHeight = 480;
inline constexpr float kTileHeight = 1280;
inline constexpr float kBridgeHeight = 360;
inline constexpr float kSkyHeight = 760;
inline constexpr int kTilesPerLandscape = 2;
inline constexpr int kTiles = 10;

// Where the road of one tile has its level buttons.
// Its bends stay so far from the sides that the buttons there never cover a level, wherever the map is scrolled.
inline constexpr std::array<Vec2, 11> kStops{{{30, 73}, {141, 170}, {142, 332}, {32, 429}, {-94, 500}, {-160, 640},
    {-94, 780}, {31, 851}, {142, 947}, {142, 1108}, {30, 1207}}};
inline constexpr int kLevels = kTiles * kStops.size();
// How far the buttons over the map stand in from its sides, clear of the road's bends.
inline constexpr float kSideInset = 50;

constexpr float tileBottom(int tile) {
  const int bridgesBelow = tile / kTilesPerLandscape;
  return kYardHeight + kTileHeight * float(tile) + kBridgeHeight * float(bridgesBelow);
}
constexpr float tileMirror(int tile) { return tile % 2 == 0 ? 1 : -1; }

inline constexpr float kSkyBottom = tileBottom(kTiles - 1) + kTileHeight;
inline constexpr float kHeight = kSkyBottom + kSkyHeight;

inline Vec2 onTile(int tile, Vec2 spot) { return {spot.x * tileMirror(tile), tileBottom(tile) + spot.y}; }
inline Vec2 levelSpot(int level) {
  return onTile((level - 1) / int(kStops.size()), kStops[(level - 1) % kStops.size()]);
}

// Design pixels as the local units of a sprite.
inline Vec2 place(Vec2 pixels) { return pixels / kPixelsPerUnit; }

// Sorting orders, back to front.
enum Order { kGround, kProps, kFlying, kHalo, kButton, kLockedFace, kButtonMarks, kTip, kTipIcon, kMarker, kHead };

}  // namespace mapLayout
