/*
 * Brings the driven game into a level and reads that level's state out of the game's global
 * instances. A caller first stores a player who may enter, then enterLevel goes from the start
 * screen over the map into the level, and waitUntilReady runs the game until the player can act.
 * The remaining functions look at the running level, and describeLevel gathers their answers into
 * one JSON reply. creatorBall::Instance may be followed only while levelRuns holds.
 */
#include "drive/level_access.h"

#include <nlohmann/json.hpp>

#include "aiming/aim.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "drive/driver.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "progress/game_data.h"
#include "shell/levels_map.h"
#include "shell/ui_manager.h"

namespace {

using nlohmann::json;

constexpr float kLongestScreenChange = 5;

void require(Driver& driver, const std::function<bool()>& condition, const std::string& failure) {
  if (!driver.waitUntil(condition, kPatienceSeconds)) throw DriveError(failure);
}

// The main menu stays at the bottom of the stack throughout a level, and the loading panel leaves by itself.
bool panelIsOverLevel() {
  // An empty stack gives no type, which counts as no panel.
  const std::optional<UIPanelType> top = UIManager::Instance().topType();
  return top && top != UIPanelType::MainMenuPanel && top != UIPanelType::loadingPanel;
}

// Gives a JSON null for an empty launcher or next place, so that the key stays in the reply.
json tagOf(const Ref<Object>& bubble) { return bubble ? json(bubble->tag()) : json(); }

// An array of row and column, such as [4, 7], or null when the predicted object has no cell.
json predictedCell() {
  const auto cell = AllMeshsData::Instance().positionOf(GameBallPositionData::Instance().GetmNextBall);
  return cell ? json{cell->mrow, cell->mcolumns} : json();
}

json liveBubbles() {
  json bubbles = json::array();
  for (const Ref<Grid>& cell : creatorBall::Instance->GetGameMeshGrid()) {
    const Ref<Object> bubble = cell->Busy();
    if (!bubble || !bubble->get<ball>()->isLive()) continue;
    // value() throws for a grid cell that AllMeshsData does not know, so no bubble is reported at
    // a made-up place.
    const auto [row, column] = AllMeshsData::Instance().positionOf(cell->object()).value();
    bubbles.push_back({{"row", row}, {"column", column}, {"tag", bubble->tag()}, {"x", bubble->position().x},
        {"y", bubble->position().y}});
  }
  return bubbles;
}

// The booster's straight beam: its first segment is switched on and has a length.
bool boosterLineDrawn() {
  const Ref<Polyline> beam = findObject<Polyline>("Line");
  return beam && beam->enabled() && beam->points.size() >= 2 && beam->points[0] != beam->points[1];
}

}  // namespace

// Entering level 5 gives one star to each of levels 1 to 4 that has none; a level with three keeps
// them. The tutorial is only ever marked as seen here: withTutorial leaves the stored mark as it
// is and does not clear it.
void prepareToEnterLevel(int level, bool withTutorial) {
  prefs::setString("ShowPolicyPanel", "true");
  prefs::setString("IsFristEnterGame", "true");
  for (int earlier = 1; earlier < level; ++earlier) {
    if (MGameDataInfo::GetStarForLevel(earlier) == 0) MGameDataInfo::SetStarForLvel(earlier, 1);
  }
  if (!withTutorial) MGameSwitch::LeadManager::HadLead(level);
  prefs::commit();
}

void enterLevel(Driver& driver, int level) {
  driver.wait(1);
  driver.tap("btn_play");
  // Straight on, before the daily sign-in opens by itself.
  const auto mapIsOpen = [] { return scenes::activeName() == "map"; };
  // The result is dropped because the scene is checked on the next line, which gives the failure
  // its own message.
  driver.waitUntil(mapIsOpen, kLongestScreenChange);
  if (driver.scene() != "map") throw DriveError("the map does not open");

  driver.tick();
  // Asks the map itself for the level instead of tapping on it, so the map has to be the open
  // scene by now.
  LevelsMap::GetMLevelsMap()->SkipLevel1(level);
  require(driver, levelRuns, fmt::format("level {} does not open", level));
}

bool levelRuns() { return scenes::activeName() == "game" && mainscript::Instance && creatorBall::Instance; }

bool shotWouldBeAccepted() {
  // levelRuns comes first, so this may be asked in any scene; the aim line and launcher are looked
  // at only in a running level.
  if (!levelRuns() || !DrawLine::GetDraswLine()->enabled()) return false;
  const Ref<Object> loaded = play::launcherBubble();
  return loaded && loaded->get<ball>()->readyToFire();
}

// Follows creatorBall::Instance unchecked, so call it only while levelRuns holds.
std::optional<float> lowestBubbleHeight() {
  std::optional<float> lowest;
  for (const Ref<Grid>& cell : creatorBall::Instance->GetGameMeshGrid()) {
    const Ref<ball> bubble = cell->GetMBusyBall();
    if (cell->Busy() && bubble && bubble->isLive())
      lowest = std::min(lowest.value_or(INFINITY), bubble->object().position().y);
  }
  return lowest;
}

void waitUntilReady(Driver& driver) {
  // levelRuns is needed for the second half: without it, a panel opened over the map would count
  // as ready.
  const auto ready = [] { return levelRuns() && (shotWouldBeAccepted() || panelIsOverLevel()); };
  require(driver, ready, "no shot is accepted and no panel opens");
}

void describeLevel(json& state) {
  // Outside a level the reply stays as it was, without null fields.
  if (!levelRuns()) return;
  state.update({{"level", play::turn().currentLevel}, {"status", enumName(play::status())},
      {"moves", int(LevelData::LimitAmount())}, {"score", mainscript::Score}, {"stars", play::turn().stars},
      {"ready", shotWouldBeAccepted()}, {"launcher", tagOf(play::launcherBubble())},
      {"next", tagOf(play::nextBubble())}, {"predicted", predictedCell()}, {"booster_line", boosterLineDrawn()},
      {"bubbles", liveBubbles()}});
}
