/*
 * Keeps the record of the current level in statics that the whole game shares. adopt fills it from
 * a parsed file when a level opens, while LoadLevel and GetTarget change just the mode.
 */
#include "board/level_data.h"

#include "common/target.h"
#include "engine/storage/resources.h"

namespace {

constexpr std::array tipStrings{
    "clear+the+top", "clear+the+cake", "clear+the+cake", "clear+all+bubbles", "Collect+all+cakes"};

// For a level whose rows name no plain colour.
std::vector<BallColor> drawColors(int count) {
  // Yellow and red are given whatever the count. A count of 4 adds two of the other three, a count
  // of 0 still yields two colours, and above 5 the draw stops because none are left.
  std::vector drawn{BallColor::yellow, BallColor::red};
  std::vector left{BallColor::blue, BallColor::green, BallColor::violet};
  while (std::ssize(drawn) < count && !left.empty()) {
    const auto chosen = left.begin() + gameRandom().below(0, int(left.size()));
    drawn.push_back(*chosen);
    left.erase(chosen);
  }
  return drawn;
}

}  // namespace

LevelManage& LevelManage::Instance() {
  // Built on first use, so MaxLevel can read it during static initialisation. MaxLevel is a copy
  // and does not follow later changes.
  static LevelManage instance;
  return instance;
}

// Indexed by the mode's number, so the tips must stay in the order of ModeGame.
std::string LevelData::getLevelTip() { return tipStrings.at(static_cast<size_t>(Mode)); }

std::string LevelData::resourcePathOf(int level) { return fmt::format("Levels/{}", level); }

bool LevelData::LoadLevel(int level) {
  if (level > MaxLevel) return false;
  const std::optional<std::string> text = resources::text(resourcePathOf(level));
  if (text) ProcesDataFromString(*text);
  return text.has_value();
}

void LevelData::ProcesDataFromString(std::string_view text) { Mode = parseLevelMode(text, Mode); }

Target LevelData::GetTarget(int level) {
  // The result is ignored: for a level that cannot be read, the answer is the mode already set.
  LoadLevel(level);
  return static_cast<Target>(Mode);
}

void LevelData::adopt(const LevelFile& level) {
  Mode = level.mode;
  LimitAmount(float(level.moves));
  colors = level.colorLimit;
  star1 = level.starScores[0];
  star2 = level.starScores[1];
  star3 = level.starScores[2];
  map = level.map;
  // Colours found in the rows win over the colour limit, which matters only when there are none.
  colorsDict = level.colors.empty() ? drawColors(colors) : level.colors;
}

void LevelCounter::onStart() {
  THIS = *this;
  object().keepAcrossScenes();
}
