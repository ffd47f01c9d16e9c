#include <algorithm>
#include <numbers>

#include "content/shell/map_layout.h"
#include "content/shell/pieces.h"
#include "content/ui/kit.h"

using namespace mapLayout;

namespace {

constexpr std::string_view kGrove = "";  // three trees in place of a landmark

// Pictures are named as in the art folder "map".
struct Landscape {
  std::string_view name;
  std::string_view title;
  std::array<std::string_view, 6> landmarks;  // one in each bend of the road
  std::vector<std::string_view> trees;
  std::vector<std::string_view> trinkets;
  bool seaAtSides = false;
};

const std::array<Landscape, kTiles / kTilesPerLandscape> kLandscapes{{
    {"meadow", "Honey Meadow", {"hives", "duck_pond", "windmill", kGrove, "hives", "duck_pond"}, {"tree", "poplar"},
        {"sunflowers", "bush", "mushrooms"}},
    {"orchard", "Apple Orchard", {"fruit_stall", "barn", kGrove, "scarecrow", kGrove, "windmill"},
        {"apple_tree", "cherry_tree", "orange_tree"}, {"basket", "fence", "pumpkins"}},
    {"beach", "Sunny Beach", {"parasol", "sandcastle", "lagoon", kGrove, "lighthouse", "parasol"}, {"palm"},
        {"crab", "shells"}, true},
    {"snow", "Snowy Peaks", {"snowman", "cabin", "peaks", "ice_rink", "peaks", "peaks"}, {"fir"},
        {"icicles", "snow_rock"}},
    {"night", "Starry Night", {"camp", "moon_pond", kGrove, "observatory", "moon_pond", "camp"},
        {"night_tree", "lantern", "night_fir"}, {"glow_mushrooms", "fallen_star", "crystals"}},
}};

// Places on a tile that are clear of the road.
constexpr std::array<Vec2, 3> kBends{{{-190, 165}, {190, 560}, {-190, 945}}};
constexpr std::array<Vec2, 3> kGroveTrees{{{-10, 66}, {-76, -6}, {66, -16}}};
constexpr std::array<Vec2, 7> kTreeSpots{
    {{304, 30}, {312, 340}, {-290, 420}, {-306, 730}, {306, 790}, {308, 1110}, {-300, 1160}}};
constexpr std::array<Vec2, 9> kTrinketSpots{
    {{-110, 50}, {40, 250}, {306, 230}, {200, 455}, {-308, 620}, {-44, 625}, {-150, 868}, {40, 1020}, {-110, 1205}}};
constexpr float kShoreX = 280;
constexpr float kSeamOverlap = 1.002f;
constexpr float kSignpostX = -128;
constexpr float kFirstSignpostX = -136;  // a little further from the first level

struct Prop {
  std::string_view picture;
  Vec2 spot;
};

Node mapSprite(std::string_view picture, Vec2 spot, Order order) {
  return sprite(std::string(picture), fmt::format("map/{}", picture)).at(place(spot)).order(order);
}

// A bee's round over its hives: a wide flat loop, facing the way it flies (the picture looks left).
struct BeeRound {
  Vec2 middle;
  Vec2 radii;
  float seconds;
  float startTurn;  // where on the loop it is at first, in turns
  bool anticlockwise;
};

constexpr float kBeeScale = 0.6f;
constexpr int kBeeRoundKeys = 16;
constexpr float kBeeBob = 8;  // up and down twice a round, so that the loop does not look drawn with a ruler

Node bee(const BeeRound& round) {
  Curve x, y, facing;
  for (int key = 0; key <= kBeeRoundKeys; ++key) {
    const float share = float(key) / kBeeRoundKeys;
    const float turn = 2 * std::numbers::pi_v<float> * (round.startTurn + (round.anticlockwise ? share : -share));
    const float time = share * round.seconds;
    const Vec2 at = round.middle + round.radii * Vec2{std::cos(turn), std::sin(turn)} +
                    Vec2{0, kBeeBob * std::sin(4 * std::numbers::pi_v<float> * share)};
    x.add({time, place(at).x, Ease::Smooth});
    y.add({time, place(at).y, Ease::Smooth});
    // Along the top of an anticlockwise loop it flies to the left.
    const bool leftwards = (std::sin(turn) > 0) == round.anticlockwise;
    facing.add({time, leftwards ? kBeeScale : -kBeeScale, Ease::Step});
  }
  const Clip flight = Clip("flight", round.seconds).looping().x("", x).y("", y).scaleX("", facing);
  return animated(mapSprite("bee", {0, 0}, kFlying).scale(kBeeScale), {flight});
}

Node bees() {
  return node("Bees", bee({{0, 150}, {150, 34}, 7, 0.1f, true}), bee({{-10, 118}, {128, 26}, 5.5f, 0.6f, false}),
      bee({{20, 176}, {104, 20}, 9, 0.35f, true}));
}

Node stand(const Prop& prop) {
  Node standing = mapSprite(prop.picture, prop.spot, kProps);
  if (prop.picture == "windmill") standing.add(ui::spinning(mapSprite("sails", {0, 172}, kProps), 9));
  if (prop.picture == "hives") standing.add(bees());
  return standing;
}

Node signpost(const Landscape& landscape, Vec2 spot) {
  Node title = ui::label("Text", std::string(landscape.title), ui::ink(24), 168);
  return mapSprite("signpost", spot, kProps).add(title.at(place({0, 82})).scale(1 / kPixelsPerUnit).order(kProps));
}

std::vector<Prop> propsOfTile(int tile) {
  const Landscape& landscape = kLandscapes[tile / kTilesPerLandscape];
  std::vector<Prop> props;
  const auto plant = [&](const std::vector<std::string_view>& kinds, Vec2 spot) {
    if (landscape.seaAtSides && std::abs(spot.x) > kShoreX) return;
    props.push_back({kinds[(props.size() + tile) % kinds.size()], onTile(tile, spot)});
  };

  std::size_t bend = tile % kTilesPerLandscape * kBends.size();
  for (const Vec2 spot : kBends) {
    const std::string_view landmark = landscape.landmarks[bend++];
    if (landmark != kGrove) {
      props.push_back({landmark, onTile(tile, spot)});
      continue;
    }
    for (const Vec2 offset : kGroveTrees) plant(landscape.trees, spot + offset);
  }
  for (const Vec2 spot : kTreeSpots) plant(landscape.trees, spot);
  for (const Vec2 spot : kTrinketSpots) plant(landscape.trinkets, spot);
  return props;
}

Node props() {
  std::vector<Prop> all{{"bakery", {-110, 204}}, {"tree", {296, 150}}, {"poplar", {-316, 330}},
      {"sunflowers", {190, 110}}, {"bush", {-270, 84}}, {"fence", {-60, 70}}, {"fence", {60, 70}},
      {"grand_cake", {0, kSkyBottom + 170}}, {"lantern", {-200, kSkyBottom + 110}},
      {"lantern", {200, kSkyBottom + 110}}};
  for (int tile = 0; tile < kTiles; ++tile) std::ranges::copy(propsOfTile(tile), std::back_inserter(all));

  // What stands lower is nearer, and so is drawn later.
  std::ranges::stable_sort(all, std::greater(), [](const Prop& prop) { return prop.spot.y; });
  Node group = node("Props");
  for (const Prop& prop : all) group.add(stand(prop));
  return group;
}

Node groundPiece(const std::string& picture, float bottom, float mirror = 1) {
  return mapSprite(picture, {0, bottom}, kGround).scale({mirror, kSeamOverlap});
}

Node ground() {
  Node group = node("Ground", groundPiece("ground_start", 0), groundPiece("ground_end", kSkyBottom));
  for (int tile = 0; tile < kTiles; ++tile) {
    const std::string_view landscape = kLandscapes[tile / kTilesPerLandscape].name;
    group.add(groundPiece(fmt::format("ground_{}", landscape), tileBottom(tile), tileMirror(tile)));
    if (tile > 0 && tile % kTilesPerLandscape == 0) {
      group.add(groundPiece(fmt::format("bridge_{}", landscape), tileBottom(tile) - kBridgeHeight));
    }
  }
  return group;
}

// Left of the road, between it and the buttons along the screen's side, so that they never cover a name.
Node signposts() {
  Node group = node("Signposts", signpost(kLandscapes.front(), {kFirstSignpostX, 470}));
  for (int index = 1; index < std::ssize(kLandscapes); ++index) {
    group.add(signpost(kLandscapes[index], {kSignpostX, tileBottom(index * kTilesPerLandscape) - 90}));
  }
  return group;
}

}  // namespace

Node mapScenery() { return node("Scenery", ground(), props(), signposts()).scale(kArtScale); }
