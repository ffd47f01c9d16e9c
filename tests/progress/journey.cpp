/*
 * Writes two tiny levels to disk, prepares the stored progress for them and walks the running game
 * through its screens by tapping and waiting. The constructor must come first, then preferences,
 * then start, which chains openMap, choose and awaitLevel. Once a level runs, the ending methods
 * force its result through the move limit and game status instead of playing it out.
 */
#include "progress/journey.h"

#include <fstream>

#include "board/level_data.h"
#include "board/level_status.h"
#include "drive/level_access.h"
#include "engine/storage/resources.h"
#include "kits/ads/simulated_ads.h"
#include "online/unsent_changes.h"
#include "play/mainscript.h"
#include "shell/levels_map.h"
#include "standin/service.h"

namespace {

constexpr float kPanelSettles = 0.7f;
// Eleven columns by two rows. The limit of 10 must stay equal to Journey::kMoves, and the star
// marks of 10000, 20000 and 30000 are what the scores in the tests are chosen against.
constexpr const char* kField = R"(MODE 0
SIZE 11/2
LIMIT 0/10
COLOR LIMIT 3
STARS 10000/20000/30000
1 1 2 2 3 3 1 1 2 2 3
2 3 3 1 1 2 2 3 3 1 1
)";

}  // namespace

Journey::Journey(int level, DriverOptions driverOptions) : Driver(std::move(driverOptions)), level_(level) {
  const std::filesystem::path folder = options().game.dataDir / "levels";
  std::filesystem::create_directories(folder);
  // The following level gets a file too, so that a win has somewhere to lead.
  for (const int number : {level, level + 1}) std::ofstream(folder / fmt::format("{}.txt", number)) << kField;
  resources::mount("Levels", folder);
  prepareToEnterLevel(level + 1, false);
  // Erased between the two calls, so that the second one finds no stars stored for the level about
  // to be played.
  prefs::erase(fmt::format("Level.{:03}.StarsCount", level));
  prepareToEnterLevel(level, false);
  prefs::setString("ShowTaskLead", "true");
  prefs::setString("GamePingjia", "true");
  server().script("/sign/rewardlist", {.status = 500});  // keeps the daily gift from opening
}

void Journey::openMap() {
  wait(1);
  tap("btn_play");
  ASSERT_TRUE(waitUntil([this] { return scene() == "map"; }));
  wait(0.1f);
}

void Journey::choose() {
  waitUntil([] { return !findObject("loadingPanel"); }, 3);
  LevelsMap::GetMLevelsMap()->SkipLevel(level_, 0);
  wait(kPanelSettles);
}

void Journey::start() {
  openMap();
  choose();
  tap("Panel/Main/Btn");
  awaitLevel();
}

void Journey::awaitLevel() {
  // Taken before any frame runs. On a replay the old instance must first go, or the wait would end
  // at once on the level being left; coming from the map it is empty already.
  const Ref<mainscript> before = mainscript::Instance;
  ASSERT_TRUE(waitUntil([before] { return !before && mainscript::Instance; }));
  ASSERT_TRUE(waitUntil([this] { return shotWouldBeAccepted() || shown("BoosterRetryRewardPanel"); }));
  wait(kPanelSettles);
}

void Journey::runOutOfMoves() {
  LevelData::LimitAmount(0);
  ASSERT_TRUE(awaitTop("ContinuePanel"));
  wait(kPanelSettles);
}

void Journey::lose() {
  runOutOfMoves();
  tap("ContinuePanel/Panel/CloseBtn");
  wait(kPanelSettles);
}

void Journey::win(int score) {
  // One move is left, so that the bonus shots add little.
  LevelData::LimitAmount(1);
  // The score has to be in place before the status changes, since that change sets off the win.
  mainscript::Score = score;
  GamePlay::Instance->GameStatus(GameState::Win);
  ASSERT_TRUE(awaitTop("GameCountPanel"));
}

void Journey::watchVideo() {
  wait(kits::SimulatedAds::kVideoSeconds + 0.5f);
  tap("SimulatedAd/Card/Close");
  tick(2);
}

bool Journey::awaitTop(const std::string& panel, float atMostSeconds) {
  return waitUntil([&] { return top() == panel; }, atMostSeconds);
}

void storePlayer(int lives, int coins) {
  prefs::setInt("Lauched", 1);
  prefs::setInt("Lifes", lives);
  prefs::setInt("Gems", coins);
  unsentChanges::markCoins();
}

void startUnlimitedLives(int seconds) {
  prefs::setString("LimitTime_LimitEnergy", DateTime::now().text());
  prefs::setInt("LimitTime_LimitEnergy_Time", seconds);
}
