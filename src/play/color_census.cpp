/*
 * Tracks which plain colours remain on the field and recolours the two launcher bubbles when
 * theirs is gone. After a first wait, a routine loops: it takes the census, waits for the end of
 * the frame, then checks both bubbles against the shared map. The map's keys run from 0 without
 * gaps, which the random pick relies on.
 */
#include <algorithm>

#include "board/bubble_look.h"
#include "board/level_builder.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "specials/base_ball.h"

using namespace play;

namespace {

constexpr float kFirstCensus = 2;

BallColor kindOf(ball& bubble) {
  if (const BaseBall* special = bubble.mBaseBall.get()) return special->mBallType;
  // The tag is parsed only while no colour is stored, so a later change of tag alone goes
  // unnoticed here.
  if (!bubble.censusColor) bubble.censusColor = mainscript::GetBallColorType(bubble.object().tag());
  return *bubble.censusColor;
}

void keepUseful(Ref<Object> bubble) {
  if (!bubble) return;
  const std::map<int, BallColor>& onField = mainscript::colorsDict;
  const Ref<ColorBallScript> look = bubble->get<ColorBallScript>();
  if (onField.empty()) {
    // With no plain colour left there is nothing to pick from, so only the wheel forces a colour.
    if (onWheel() && look->mainColor != BallColor::blue) look->SetColor(BallColor::blue);
  } else if (std::ranges::none_of(onField, [&](const auto& entry) { return entry.second == look->mainColor; })) {
    look->SetColor(onField.at(gameRandom().below(0, int(onField.size()))));
  }
}

}  // namespace

Routine mainscript::CheckColors() {
  co_await seconds(kFirstCensus);
  while (true) {
    OverrideGetColorsInGame();
    co_await endOfFrame();
    SetColorsForNewBall();
  }
}

// It runs every frame over every cell, so it touches no string and rebuilds the map only when it has changed.
void mainscript::OverrideGetColorsInGame() {
  std::array<BallColor, kPlainColors.size()> found{};
  size_t count = 0;
  unsigned seen = 0;
  for (const Ref<Grid>& cell : creatorBall::Instance->GetGameMeshGrid()) {
    ball* bubble = cell->GetMBusyBall().get();
    if (!bubble || !cell->Busy() || bubble->GetHadFallStatue()) continue;
    const BallColor color = baseColorOf(kindOf(*bubble));
    const unsigned bit = 1u << int(color);
    // One bit per colour admits each colour once, however many bubbles wear it.
    if (seen & bit || !isPlain(color)) continue;
    seen |= bit;
    found[count++] = color;
    if (count == found.size()) break;
  }

  const auto sameColor = [](const auto& entry, BallColor color) { return entry.second == color; };
  // Lengths and order both count: blue, red against blue alone, or against red, blue, rebuilds the
  // map.
  if (std::equal(colorsDict.begin(), colorsDict.end(), found.begin(), found.begin() + count, sameColor)) return;
  colorsDict.clear();
  for (size_t key = 0; key < count; ++key) colorsDict[int(key)] = found[key];
}

// Neither launcher bubble keeps a colour that has left the field.
void mainscript::SetColorsForNewBall() {
  keepUseful(launcherBubble());
  keepUseful(nextBubble());
}

BallColor mainscript::GetBallColorType(const std::string& tag) {
  // A tag that names no colour counts as violetmisty instead of failing.
  return parseEnum<BallColor>(tag).value_or(BallColor::violetmisty);
}
