/*
 * Builds tasks from their ids instead of keeping them in storage: level goals count up from 101
 * and daily collect goals from 201, each worked out from a constant table. A daily id is drawn and
 * remembered by GetDayTaskID, then turned into a record by GetDayTaskData. Drawing does not choose
 * the kind to be counted; that is set through the GetDayTaskType overload that takes one, and
 * DayTaskTypeNumber then reads its tally.
 */
#include "meta/task_table.h"

#include <array>

#include "meta/reward_item.h"
#include "specials/collect_tally.h"

namespace {

using Kind = GameTypeManage::GameCollectType;
using Tally = GameTypeCollect::GameCollectType;
using Item = BubbleRewardType;

constexpr int kLineTask = 1;
constexpr int kDayTask = 2;
constexpr int kLevelsPerLineTask = 5;
constexpr int kFirstDayTask = 201;
constexpr const char* kLastDrawKey = "LastDayTaskID";

struct Prize {
  Item item;
  int amount;
};

constexpr Prize kLives{Item::Energy, 5}, kOneLife{Item::Energy, 1}, kRainbow{Item::ColorPaopao, 1},
    kMoves{Item::AddStep, 1}, kFire{Item::FirePaopao, 1}, kCoins{Item::Gold, 30};

// The position alone gives the level, so the 22 entries cover ids 101 to 122. A new entry at the
// end lengthens the chain with no other change, while one in the middle shifts the prizes of all
// later levels.
constexpr std::array kLinePrizes{
    kLives, kRainbow, kMoves, kFire, kCoins,  // levels 5 to 25
    kLives, kRainbow, kMoves, kFire, kCoins,  // 30 to 50
    kLives, kRainbow, kMoves, kFire, kCoins,  // 55 to 75
    kLives, kRainbow, kMoves, kFire, kCoins,  // 80 to 100
    kOneLife, kRainbow,                       // 105 and 110
};

// Each kind makes three daily tasks in a row: easy, medium and hard.
constexpr int kGrades = 3;
using ByGrade = std::array<int, kGrades>;

struct Collectable {
  Kind kind;
  Tally tally;
  const char* title;
  ByGrade targets;
  // Must stay below targets: members are initialised in order, and a row without a second list
  // copies its targets here.
  ByGrade inText = targets;
};

constexpr ByGrade kDayCoins{10, 15, 20};
// The row order fixes the ids: violet has 201 to 203, lightning 225 to 227. Moving a row changes
// what an id already stored means.
constexpr std::array<Collectable, 9> kCollectables{{
    {Kind::violet, Tally::violetball, "Bubble collector", {50, 80, 100}},
    {Kind::green, Tally::greenball, "Bubble collector", {50, 80, 100}},
    {Kind::red, Tally::redball, "Bubble collector", {50, 80, 100}},
    {Kind::blue, Tally::blueball, "Bubble collector", {50, 80, 100}},
    {Kind::yellow, Tally::yellowball, "Bubble collector", {50, 80, 100}},
    {Kind::stone, Tally::stone, "Stone collector", {10, 20, 30}},
    {Kind::soap, Tally::soap, "Soap collector", {10, 20, 30}},
    {Kind::bomb, Tally::bomb, "Fire collector", {5, 10, 15}},
    {Kind::lightning, Tally::lightning, "Light collector", {5, 10, 15}, {4, 6, 8}},
}};
constexpr int kDayTaskCount = kCollectables.size() * kGrades;

}  // namespace

std::optional<mGameDate::TaskDataList> mGameDate::TaskSystem::GetLineTaskData(int id) {
  logInfo("获取线性任务数据:{}", id);
  if (id < kFirstLineTask || id >= kFirstLineTask + std::ssize(kLinePrizes)) return std::nullopt;

  const int index = id - kFirstLineTask;
  // Id 107 gives index 6, so level 35 and the seventh prize, a rainbow.
  const int level = (index + 1) * kLevelsPerLineTask;
  return TaskDataList{.id = id,
      .type = kLineTask,
      .title = "Level sprint",
      .text = fmt::format("Reach level {}", level),
      .reachLevel = level,
      .rewardID = static_cast<int>(kLinePrizes[index].item),
      .rewardNum = kLinePrizes[index].amount};
}

std::optional<mGameDate::TaskDataList> mGameDate::TaskSystem::GetDayTaskData(int id) {
  if (id < kFirstDayTask || id >= kFirstDayTask + kDayTaskCount) return std::nullopt;

  // Id 214 is 13 past the first: 13 / 3 picks row 4, yellow, and the remainder 1 the medium grade,
  // 80 bubbles for 15 coins.
  const Collectable& wanted = kCollectables[(id - kFirstDayTask) / kGrades];
  const int grade = (id - kFirstDayTask) % kGrades;
  return TaskDataList{.id = id,
      .type = kDayTask,
      .title = wanted.title,
      .text = fmt::format("Collect {}", wanted.inText[grade]),
      .collectType = static_cast<int>(wanted.kind) + 1,
      .collectNum = wanted.targets[grade],
      .rewardID = static_cast<int>(Item::Gold),
      .rewardNum = kDayCoins[grade]};
}

int mGameDate::TaskSystem::GetDayTaskID() {
  int index = gameRandom().below(0, kDayTaskCount);
  // A repeat moves on to the next task and wraps at the end, so 227 drawn again becomes 201.
  if (kFirstDayTask + index == prefs::getInt(kLastDrawKey)) index = (index + 1) % kDayTaskCount;
  prefs::setInt(kLastDrawKey, kFirstDayTask + index);
  return kFirstDayTask + index;
}

int mGameDate::TaskSystem::DayTaskTypeNumber() {
  // The kinds and the tallies are separate enums, and the table is the bridge between them. A kind
  // without a row counts as 0.
  const auto wanted = std::ranges::find(kCollectables, DayTaskType, &Collectable::kind);
  return wanted == kCollectables.end() ? 0 : GameTypeCollect::Instance().GetCollectType(wanted->tally);
}

void mGameDate::TaskSystem::GetDayTaskType(Kind kind) {
  logInfo("Today's task: {} x{}", enumName(kind), DayTaskTarget);
  DayTaskType = kind;
}
