/*
 * Registers the shell's panels and small effects under the path strings by which they are asked
 * for. The builder functions are handed over uncalled, and the toast, coin and star are built here
 * while the rest come from other pieces.
 */
#include "board/game_constants.h"
#include "content/content.h"
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/build/spawn.h"
#include "engine/render/particles.h"

namespace {

Node toast() {
  // The heart hangs from the middle of the toast's top edge, raised by 14, so it sticks out above
  // the picture.
  return image("popMessage", "ui/toast", {690, 124})
      .add(ui::label("Text", "", {.size = 34}, 600).at(0, 4),
          ui::icon("img_heart", "ui/heart", 96).anchor(0.5f, 1).at(0, 14));
}

// The trail loops once it runs; autoplay decides whether it runs by itself. The coin passes false,
// so its trail has to be started, while the star passes true.
Node glitterTrail(bool autoplay) {
  return particles("Trail", {.picture = "fx/spark",
                                .rate = 36,
                                .loop = true,
                                .autoplay = autoplay,
                                .lifetime = {0.3f, 0.55f},
                                .size = {16, 34},
                                .endScale = 0.2f,
                                .speed = {10, 50},
                                .radius = 14,
                                .colors = {kWhite, ui::kGold},
                                .trail = true});
}

Node flyingCoin() { return node("Prefabs_coin", glitterTrail(false), ui::icon("Coin", "ui/coin", 96)); }

// It starts turned, and unwinds as it flies.
Node flyingStar() {
  return node("Star_Effects_02_UI", glitterTrail(true), ui::icon("Glow", "fx/glow", 120).tint(ui::kGold),
      ui::icon("Star", "ui/star", 56))
      .rotation(360);
}

}  // namespace

void registerShellTemplates() {
  // These strings are lookup keys: a changed one must be changed wherever it is asked for.
  templates::add("UIPanel/MainMenuPanel", mainMenu);
  templates::add("UIPanel/loadingPanel", loadingCover);
  templates::add("UIPanel/PolicyPanel", consentPanel);
  templates::add("GamePrefab/popMessage", toast);
  templates::add("Prefabs/LevelTip", levelTip);
  templates::add("Prefabs/Prefabs_coin", flyingCoin);
  templates::add(GameResourcePath::PeopleContral_starFly_Res2, flyingStar);
}
