#include <algorithm>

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

struct Prop {
  std::string_view picture;
  Vec2 spot;
};

Node mapSprite(std::string_view picture, Vec2 spot, Order order) {
  return sprite(std::string(picture), fmt::format("map/{}", picture)).at(place(spot)).order(order);
}

Node bee(Vec2 spot, float seconds) {
  return floating(mapSprite("bee", {0, 0}, kFlying).scale(0.6f), place(spot), 0.1f, seconds);
}

Node stand(const Prop& prop) {
  Node standing = mapSprite(prop.picture, prop.spot, kProps);
  if (prop.picture == "windmill") standing.add(ui::spinning(mapSprite("sails", {0, 172}, kProps), 9));
  if (prop.picture == "hives") standing.add(bee({116, 120}, 1.4f), bee({-112, 96}, 1.9f));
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

Node signposts() {
  Node group = node("Signposts", signpost(kLandscapes.front(), {240, 350}));
  for (int index = 1; index < std::ssize(kLandscapes); ++index) {
    group.add(signpost(kLandscapes[index], {190, tileBottom(index * kTilesPerLandscape) - 100}));
  }
  return group;
}

}  // namespace

Node mapScenery() { return node("Scenery", ground(), props(), signposts()).scale(kArtScale); }
