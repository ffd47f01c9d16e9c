/*
 * The rules behind timed items, sign-in, tasks, star chests and the wheel are called directly,
 * with a clock the tests set, preferences they fill and server replies written out as text. Most
 * replies are first read whole and then again with one fragment swapped by replaced(), to show
 * that a single bad field is enough to refuse them. Random draws are repeated some hundred times
 * and judged by the set of results.
 */
#include <gmock/gmock.h>

#include <set>

#include "meta/daily_data.h"
#include "meta/extra_gift.h"
#include "meta/sign_in_rules.h"
#include "meta/star_chest_rules.h"
#include "meta/task_state.h"
#include "meta/task_table.h"
#include "meta/wheel_table.h"
#include "shell/switches.h"

namespace {

// Throws on a text that does not parse, so a mistyped date fails the test instead of passing for
// some other moment.
DateTime at(const std::string& text) { return DateTime::parse(text).value(); }

TEST(TimedItems, AGrantLengthensARunningPeriodAndReplacesAnEndedOne) {
  constexpr auto kLives = BubbleRewardType::LimitEnergy;
  wallClock::set(at("2026-03-10T12:00:00"));
  mGameDate::DailyData::SaveLimtType(kLives, 30);
  wallClock::shift(600);
  // Ten minutes into the first half hour another is added, which moves the end from 12:30 to
  // 13:00.
  mGameDate::DailyData::SaveLimtType(kLives, 30);
  // The clock now stands at 13:00 exactly, and the last second still counts as running.
  wallClock::shift(3000);
  EXPECT_TRUE(mGameDate::DailyData::IsLimitTime(kLives));

  wallClock::shift(1);
  // The period ended a second ago, so this one starts afresh with its full 90 minutes and inherits
  // nothing.
  mGameDate::DailyData::SaveLimtType(kLives, 90);
  int hours = 0, minutes = 0, secondsLeft = 0;
  EXPECT_TRUE(mGameDate::DailyData::IsLimitTime(kLives, hours, minutes, secondsLeft));
  EXPECT_EQ(std::tuple(hours, minutes, secondsLeft), std::tuple(1, 30, 0));

  const mGameDate::DailyData::TimeData left = mGameDate::DailyData::GetLimitPropRementTime(kLives);
  EXPECT_EQ(std::tuple(left.day, left.hour, left.minute, left.second), std::tuple(0, 1, 30, 0));
  // A day on top of the hour and a half still running gives 25 hours 30 minutes, hence one whole
  // day.
  mGameDate::DailyData::SaveLimtType(kLives, 24 * 60);
  EXPECT_EQ(mGameDate::DailyData::GetLimitPropRementTime(kLives).day, 1);

  // An end that cannot be read counts as none, and asking about it also drops the length stored
  // beside it.
  prefs::setString("LimitTime_LimitEnergy", "yesterday");
  EXPECT_FALSE(mGameDate::DailyData::IsLimitTime(kLives));
  EXPECT_FALSE(prefs::has("LimitTime_LimitEnergy_Time"));
}

TEST(TimedItems, AGrantAsTextMustReadWhole) {
  mGameDate::DailyData::RewardLogic(RewardNumberType::LimitedTime, "13", "30");
  // Grants are given in minutes and kept in seconds: 30 becomes 1800.
  EXPECT_EQ(prefs::getInt("LimitTime_13_Time"), 1800);
  for (const auto& [item, amount] : {std::pair{"13x", "30"}, {"13", ""}, {"", "30"}}) {
    mGameDate::DailyData::RewardLogic(RewardNumberType::LimitedTime, item, amount);
  }
  EXPECT_EQ(prefs::getInt("LimitTime_13_Time"), 1800);
}

TEST(StarChestRules, TheSkipGoesToTheFirstLevelWithoutStarsThenToTheFirstWithoutThree) {
  EXPECT_EQ(starChest::GetSkipLevel(), 1);
  for (int level = 1; level <= 100; ++level) prefs::setInt(fmt::format("Level.{:03}.StarsCount", level), 3);
  // Zero means there is no level to skip to.
  EXPECT_EQ(starChest::GetSkipLevel(), 0);
  prefs::setInt("Level.040.StarsCount", 2);
  EXPECT_EQ(starChest::GetSkipLevel(), 40);
  prefs::setInt("Level.070.StarsCount", 0);
  // Level 40 comes earlier, but it has two stars; a level with none goes first.
  EXPECT_EQ(starChest::GetSkipLevel(), 70);
}

TEST(TimedItems, AStockIsReadAndSpentOnlyWhenAsked) {
  prefs::setInt("PropData_FirePaopao", 4);
  EXPECT_EQ(mGameDate::DailyData::GetPropData(BubbleRewardType::FirePaopao, false), 4);
  // With true the call returns the whole stock and empties it, so the next reading is 0.
  EXPECT_EQ(mGameDate::DailyData::GetPropData(BubbleRewardType::FirePaopao, true), 4);
  EXPECT_EQ(mGameDate::DailyData::GetPropData(BubbleRewardType::FirePaopao, false), 0);
  EXPECT_EQ(mGameDate::DailyData::GetLimitPropRementTime(BubbleRewardType::LimitAddStep).hour, 0);
}

TEST(Rewards, OnlyWellFormedTextsOfKnownItemsAreRead) {
  EXPECT_EQ(parseReward("1,20"), (RewardAttribute{1, 20, 0}));
  // Item 6 takes its amount from the third field, which is why "6,1" alone is refused below.
  EXPECT_EQ(parseReward("6,1,30")->amount(), 30);
  for (const char* bad : {"", "1", "6,1", "0,5", "99,1,1", "x,1"}) EXPECT_FALSE(parseReward(bad)) << bad;
  EXPECT_EQ(ExtraGifAni::GetShowText(0, 90), "01:30");
  // Minutes are not carried over into hours: 6000 seconds show as 100 minutes.
  EXPECT_EQ(ExtraGifAni::GetShowText(0, 6000), "100:00");
}

// A developer sees a day pass in two minutes, and a streak break a few seconds after a whole minute.
TEST(SignInRules, ADevelopersDayLastsMinutes) {
  using enum SignInVerdict;
  // The switch belongs to a shared instance, so it is turned back at the end of the test for those
  // that follow.
  mDevelopmentContranl::Instance().IsDeveopment = true;
  const struct {
    int seconds, days;
    SignInVerdict verdict;
  } cases[] = {{60, 3, NotDue}, {121, 3, Due}, {125, 3, StreakBroken}, {125, 0, Due}, {30, 0, NotDue}};
  // With a streak of 3 days, 121 seconds make the next claim due and 125 already break it. With 0
  // days there is no streak to break, so 125 is merely due.
  for (const auto& [seconds, days, verdict] : cases) {
    DataResult record;
    record.last_time = at("2026-03-10T10:00:00");
    record.now_time = record.last_time->plusSeconds(seconds);
    EXPECT_EQ(judgeSignIn(record, days, false), verdict) << seconds << " s, " << days << " days";
  }
  mDevelopmentContranl::Instance().IsDeveopment = false;
}

TEST(SignInRules, TheDayBeginsAtTwoAndAWholeDayBreaksTheStreak) {
  using enum SignInVerdict;
  const struct {
    const char *claim, *now;
    int days;
    SignInVerdict verdict;
  } cases[] = {
      {"2026-03-10T01:30:00", "2026-03-10T02:10:00", 1, Due},
      {"2026-03-10T03:00:00", "2026-03-11T01:00:00", 1, NotDue},
      {"2026-03-10T10:00:00", "2026-03-10T23:00:00", 7, NotDue},
      {"2026-01-31T20:00:00", "2026-02-01T10:00:00", 1, Due},
      {"2026-03-10T10:00:00", "2026-03-11T09:59:00", 3, Due},
      {"2026-03-10T10:00:00", "2026-03-11T10:30:00", 3, StreakBroken},
      {"2026-03-10T10:00:00", "2026-03-15T10:30:00", 0, Due},
  };
  // Two measures are at work. Passing 02:00 makes a claim due, even 40 minutes after the last at
  // 01:30, while 22 hours from 03:00 to 01:00 do not. A streak breaks by elapsed time: 23:59 hours
  // keep it, 24:30 lose it.
  for (const auto& each : cases) {
    DataResult record;
    record.last_time = at(each.claim);
    record.now_time = at(each.now);
    EXPECT_EQ(judgeSignIn(record, each.days, false), each.verdict) << each.now;
    // A broken streak is a new day too; only NotDue is not.
    EXPECT_EQ(isNewSignInDay(record), each.verdict != NotDue) << each.now;
  }
  EXPECT_THAT(
      (std::vector{signInWeek(7), signInWeek(8), signInWeek(14), signInWeek(15)}), testing::ElementsAre(1, 2, 1, 2));
}

TEST(SignInRules, RepliesAreReadWholeOrNotAtAll) {
  const std::string reply = R"({"code":200,"result":{"last_reward":"3","last_time":"","list":[)"
                            R"({"id":1,"reward":"1,20"},{"id":1,"reward":"2,2"}],"now_time":"5000"}})";
  // Two entries share id 1, and the first one is kept. The empty last_time does not spoil the
  // reply.
  EXPECT_EQ(parseRewardList(reply).value().Dic_RewardList.at(1).reward, "1,20");
  for (const auto& [from, to] : {std::pair{"200", "500"}, {"\"3\"", "\"x\""}, {"5000", "soon"}, {"}}", ""}}) {
    EXPECT_FALSE(parseRewardList(replaced(reply, from, to))) << to;
  }
  EXPECT_EQ(signInUserIdIn(R"({"head":{"msg":"success"},"data":{"user_name":"A","user_id":"7f"}})"), "7f");
  EXPECT_EQ(signInUserIdIn(R"({"head":{"msg":"busy"},"data":{"user_id":"7f"}})"), "");
}

TEST(TaskRules, OnlyAnErrorCodeClearsTheServersRecord) {
  EXPECT_EQ(taskState::claimedLevelIn(R"({"code":200,"result":{"id":40450,"get_start":500,"get_level":50}})"), 50);
  EXPECT_EQ(taskState::claimedLevelIn(R"({"code":404})"), 0);
  EXPECT_EQ(taskState::claimedLevelIn(R"({"code":200,"result":{"id":1}})"), std::nullopt);
  // No value means that nothing was learned, which differs from 0, the answer to an error code.
  EXPECT_EQ(taskState::claimedLevelIn("<html>"), std::nullopt);
}

TEST(TaskRules, EveryDailyTaskIsDrawnButNeverTwiceRunning) {
  std::set<int> drawn;
  for (int day = 0, last = 0; day < 500; ++day) {
    const int id = mGameDate::TaskSystem::GetDayTaskID();
    // exchange hands back the day before's id while storing today's, so each draw is compared with
    // the one just before it. The first is compared with 0.
    ASSERT_NE(id, std::exchange(last, id));
    ASSERT_TRUE(mGameDate::TaskSystem::GetDayTaskData(id));
    drawn.insert(id);
  }
  EXPECT_EQ(drawn.size(), 27u);
}

TEST(WheelRules, ARollOnARunningSumGoesToTheNextSector) {
  const WheelTable sectors{{.ID = 1, .Weight = 10}, {.ID = 2, .Weight = 20}, {.ID = 3, .Weight = 30}};
  // The weights add up to 10, 30 and 60, so the sectors own the rolls 0 to 9, 10 to 29 and 30 to
  // 59.
  for (const auto& [roll, id] : {std::pair{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {59, 3}}) {
    EXPECT_EQ(sectorForRoll(sectors, roll).ID, id) << roll;
  }
}

// Angles keep clear of the sector's edges: three degrees off its start and one off its end.
TEST(WheelRules, AnAngleIsDrawnInsideTheDrawnSector) {
  for (const auto& [start, end, lowest, highest] : {std::tuple{10, 55, 13, 53}, {-40, -5, -43, -5}}) {
    const WheelTable sector{{.ID = 1, .Weight = 1, .AngleStart = start, .AngleEnd = end}};
    std::set<int> angles;
    // With a single sector in the table only the angle is left to chance. The set is sorted, so
    // its two ends are the extremes drawn.
    for (int draw = 0; draw < 400; ++draw) angles.insert(CountWeight(sector));
    EXPECT_EQ(*angles.begin(), lowest) << start;
    EXPECT_EQ(*angles.rbegin(), highest) << start;
  }
}

TEST(WheelRules, TheServersListIsTakenOnlyWhenAllOfItIsSound) {
  const WheelTable sectors{{.ID = 1, .RewardAngle = 0}, {.ID = 2, .RewardAngle = 45}};
  const std::string reply =
      R"({"head":{"msg":"success"},"data":{"conf":[{"id":9},)"
      R"({"id":"2","item_id":"5","num":"3","weight":"7"},{"id":1,"item_id":1,"num":1,"weight":1}]}})";
  // Item, number and weight come from the server, whether sent as text or as numbers; the angle of
  // 45 stays the table's own. The entry with the unknown id 9 is passed over although it has no
  // other field.
  const TurnTabelData second = withServerPrizes(sectors, reply).value().at(1);
  EXPECT_EQ(std::tuple(second.Item, second.ItemNumber, second.Weight, second.RewardAngle), std::tuple(5, 3, 7, 45));

  // Renaming id 9 to 1 gives a known sector an entry without a prize, and turning "2" into 8
  // leaves sector 2 with none. The others spoil the status, the weight, the item, the number and
  // the list's name.
  for (const auto& [from, to] : {std::pair{"success", "fail"}, {"\"id\":9", "\"id\":1"}, {"\"2\"", "8"}, {"\"7\"", "0"},
           {"\"5\"", "40"}, {"\"3\"", "1.5"}, {"conf", "list"}}) {
    EXPECT_FALSE(withServerPrizes(sectors, replaced(reply, from, to))) << to;
  }
}

}  // namespace
