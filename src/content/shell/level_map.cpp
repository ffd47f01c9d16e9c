/*
 * Builds the level map's interactive side: the level buttons, the marker that moves between them,
 * the camera and the tips for levels with something new. Positions come from mapLayout in design
 * pixels; place() turns them into sprite units, and kArtScale on a branch's root brings them to
 * world size, where 720 pixels are 8 units. Components receive their parts by node name, and the
 * map looks up the camera when it is set up.
 */
#include "board/screen_fit.h"
#include "common/layers.h"
#include "content/meta/menu_entries.h"
#include "content/services/pieces.h"
#include "content/shell/map_layout.h"
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "shell/levels_map.h"
#include "shell/map_camera.h"
#include "shell/map_level.h"
#include "shell/map_level_tip.h"
#include "shell/map_marker.h"

using namespace mapLayout;

namespace {

constexpr float kButtonReach = 58;
constexpr float kNumberWidth = 72;
constexpr int kMostStars = 3;
constexpr float kPinClearance = 118;  // the pin's round top and a button's, with a little grass between
constexpr float kPinHalfWidth = 60;

// The levels that bring something new, and its picture.
constexpr std::array<std::pair<int, std::string_view>, 13> kNovelties{{
    {6, "ui/booster_rainbow"},
    {8, "ui/booster_moves"},
    {10, "bubbles/icon_collect"},
    {13, "bubbles/icon_stone"},
    {15, "ui/booster_fire"},
    {18, "bubbles/icon_bomb"},
    {23, "bubbles/icon_lightning"},
    {31, "bubbles/icon_cloud"},
    {41, "bubbles/icon_soap"},
    {46, "bubbles/icon_ice"},
    {51, "bubbles/icon_thorn"},
    {61, "bubbles/icon_change"},
    {71, "bubbles/icon_chocolate"},
}};

std::string starsName(int count) { return fmt::format("SolidStars{}", count); }

// The locked face sorts above the button but below kButtonMarks, so it covers the button's own
// face while the padlock and the number stay in front.
Node lock() {
  return sprite("Lock", "map/level_locked")
      .order(kLockedFace)
      .add(sprite("Padlock", "ui/lock").scale(0.46f).at(place({0, -44})).order(kButtonMarks));
}

Node levelButton(int number) {
  // Labels are laid out in pixels, sprites in units. The "Number" node between them scales by 1 /
  // kPixelsPerUnit, so the width and offset here can stay in pixels.
  Node digits = ui::label("Text", std::to_string(number), ui::outlined(38), kNumberWidth).order(kButtonMarks);
  // Level 1 sits at (30, 553): the 480 of the yard plus the first stop's 73. Level 12 opens the
  // second, mirrored tile at (-30, 1833).
  Node button = sprite(MapLevel::objectName(number), "map/level").at(place(levelSpot(number))).order(kButton);
  button.add(lock(), node("Number", digits.at(0, 3)).scale(1 / kPixelsPerUnit));
  for (int count = 1; count <= kMostStars; ++count) {
    button.add(sprite(starsName(count), fmt::format("map/stars_{}", count)).at(place({0, -46})).order(kButtonMarks));
  }
  return button.with<CircleCollider>([](CircleCollider& reach) { reach.radius(kButtonReach / kPixelsPerUnit); })
      .with<MapLevel>([number](MapLevel& level) {
        level.Number = number;
        level.Lock = level.object().at("Lock");
        // The index is the number of stars, from 1 to 3; entry 0 is not set here.
        for (int count = 1; count <= kMostStars; ++count) level.solidStars[count] = level.object().at(starsName(count));
      });
}

Node levelButtons() {
  Node levels = node("Levels").scale(kArtScale);
  for (int number = 1; number <= kLevels; ++number) levels.add(levelButton(number));
  return levels;
}

Node marker() {
  // Both heights are in sprite units: the pin rests 122 pixels above the node's origin and hops to
  // 134.
  const float rest = place({0, 122}).y;
  const float hop = rest + place({0, 12}).y;
  Node head = ui::pressable(image("Image", "avatars/avatar_1", {82, 82})).order(kHead).adjust<Image>([](Image& image) {
    image.round = true;
  });
  Node pin = sprite("BG", "map/marker").order(kMarker).add(node("Canvas1", head).scale(1 / kPixelsPerUnit));
  Node halo = sprite("Halo", "fx/ring").order(kHalo);
  // The pin's height begins and ends at rest, so the loop has no jump. The halo does jump back
  // from scale 1.5 to 0.7, but at that moment its alpha is 0.
  const Clip beckon = Clip("beckon", 1.4f)
                          .looping()
                          .y("BG", {{0, rest}, {0.7f, hop}, {1.4f, rest}})
                          .scale("Halo", {{0, 0.7f}, {1.4f, 1.5f, Ease::OutQuad}})
                          .alpha("Halo", {{0, 1}, {1.4f, 0, Ease::InQuad}});
  return animated(node("Character", halo, pin.at(0, rest)), {beckon})
      .scale(kArtScale)
      .with<WaypointsMover>([rest](WaypointsMover& mover) {
        // The mover gets world units, unlike the clip, whose keys lie below the scaled root. The
        // reach is 122 * 8 / 720, about 1.36, and the widest reach is (360 - 60) * 8 / 720, about
        // 3.33.
        mover.pinReach = rest * kArtScale;
        mover.clearance = place({0, kPinClearance}).y * kArtScale;
        mover.widestReach = place({kWidth / 2 - kPinHalfWidth, 0}).x * kArtScale;
      });
}

// Its corners stay clear of the ad banner, and its sides of the road's bends.
Node mapCanvas() {
  return canvas("CanvasMap", cameras::kMain, 0, sorting::kHud)
      .add(chestEntry().anchor(0, 0).at(kSideInset, 196), promotedAppIcon().anchor(1, 0).at(-kSideInset, 186));
}

}  // namespace

Node mapCamera() {
  // Half the height follows from the screen's shape so that the view is 8 units wide on every
  // screen. At 720 by 1280 it is 4 * 1280 / 720, about 7.1.
  const float halfHeight = kWorldWidth / 2 * screen::size().y / screen::size().x;
  return camera(cameras::kMain, halfHeight, 0)
      .tag("MainCamera")
      .adjust<Camera>([](Camera& view) { view.background = rgb(0x93d964); })
      .with<MapCamera>([](MapCamera& map) {
        // The map's bottom edge is at y = 0 and its 15480 pixels come to 172 units, so the bounds
        // grow with the layout's constants.
        map.Bounds = {{-kWorldWidth / 2, 0}, {kWorldWidth / 2, kHeight * kWorldWidth / kWidth}};
      })
      .with<CameraSize>();
}

Node levelsMap() {
  return node("LevelsMap", levelButtons(), marker(), mapCanvas()).with<LevelsMap>([](LevelsMap& map) {
    map.topUnlockButtonSprite = loadPicture("map/level_current");
    map.topUnlockNumberFont = ui::outlined(42, ui::Tone::Pink);
    map.marker = map.object().at<WaypointsMover>("Character");
    // The camera is not part of this tree, so it has to be in the scene before this setup runs.
    map.mapCamera = findObject<MapCamera>(cameras::kMain);
  });
}

Node levelTips() {
  return node("MapLevelTipShow").with<MapLevelTipShow>([](MapLevelTipShow& tips) {
    tips.tipTemplate = "Prefabs/LevelTip";
    // Keyed by level number; levels that are not in the table get no entry here.
    for (const auto& [level, picture] : kNovelties) tips.icons[level] = loadPicture(picture);
  });
}

Node levelTip() {
  return ui::swaying(sprite("LevelTip", "map/tip"), 5)
      .at(place({0, 88}))
      .order(kTip)
      .add(sprite("Icon", "").size(62, 62).order(kTipIcon));
}
