/*
 * Checks the stored records: best scores, stars, bubble names, the starter pack and avatars. Most
 * tests call the static data classes directly, so state set by one line is what the next one reads
 * and their order matters. Where a Journey is used it is booted at most, and no level is played.
 */
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "kits/analytics/simulated_analytics.h"
#include "online/game_date.h"
#include "progress/game_data.h"
#include "progress/game_start.h"
#include "progress/journey.h"
#include "progress/profile_data.h"

TEST(Records, OnlyABetterWinIsARecord) {
  Journey game(3);
  game.boot();
  // Stores the score first, if it is better, and then passes it on, in the order a win would.
  // HasNewScore answers for the latest push.
  const auto winIsRecord = [](int level, int score) {
    if (score > MGameDataInfo::GetBestScoreForLevel(level)) MGameDataInfo::storeWinningScore(level, score);
    GetGameData::PushScoreDataToDic(level, score, 1);
    return GetGameData::HasNewScore();
  };
  EXPECT_TRUE(winIsRecord(3, 500));
  EXPECT_FALSE(winIsRecord(3, 400));
  EXPECT_EQ(GetGameData::WinModeScore(3)->NowScore, 400);
  EXPECT_EQ(GetGameData::WinModeScore(3)->MaxScore, 500);

  MGameDataInfo::SetScoreForLevel(110, 9000);
  EXPECT_FALSE(winIsRecord(110, 100)) << "a restored score is no record";
  EXPECT_FALSE(GetGameData::WinModeScore(111));
}

TEST(Records, TheUploadListsStartAtLevelZero) {
  MGameDataInfo::SetStarForLvel(1, 3);
  MGameDataInfo::SetStarForLvel(110, 2);
  const std::string stars = MGameDataInfo::Get_Level_Data(true);
  EXPECT_TRUE(stars.starts_with("0,3,0,") && stars.ends_with(",0,2")) << stars;
  // Levels 0 to 110 make 111 entries; those without stars are sent as 0 so that position equals
  // level number.
  EXPECT_EQ(split(stars, ',').size(), 111u);
}

TEST(Records, ABubbleKeepsTheNameItHadWhenFirstAskedFor) {
  Journey game(3);
  game.boot();
  const Ref<Object> bubble = assemble(node("ball_3_4"));
  EXPECT_EQ(GetGameData::GetObjectNameFormDic_mainscript(bubble), "ball_3_4");
  // The name is remembered per object at the first question, so renaming it afterwards has no
  // effect on the answer.
  bubble->name("popped");
  EXPECT_EQ(GetGameData::GetObjectNameFormDic_mainscript(bubble), "ball_3_4");
}

TEST(StartUp, AScenePlayedWithoutTheStartScreenStillReadiesTheKits) {
  Journey game(3);
  game.boot();
  // The boot may have recorded a start of its own, so the count is compared and not expected to be
  // 1.
  const int before = kits::simulatedAnalytics().count("start App Store");
  assemble(node("Start").with<GameStart>());
  EXPECT_EQ(kits::simulatedAnalytics().count("start App Store"), before + 1);
}

TEST(Records, ServerUserDataCanOnlyGrantTheStarterPack) {
  // Broken text, other kinds of JSON and a bare true are all ignored: only the string "true"
  // counts as bought.
  for (const char* text : {"", "{", "[1]", "7", R"({"NewbieGift":true})", R"({"NewbieGift":"false"})"}) {
    MGameDataInfo::Parse_User_data(text);
    EXPECT_FALSE(MGameDataInfo::IsBuyNewbieGiftbag()) << text;
  }
  const std::string bought = MGameDataInfo::Write_User_data("true", "");
  EXPECT_EQ(bought, R"({"NewbieGift":"true","other":""})");
  MGameDataInfo::Parse_User_data(bought);
  // A later "false" must not take the pack away again.
  MGameDataInfo::Parse_User_data(R"({"NewbieGift":"false"})");
  EXPECT_TRUE(MGameDataInfo::IsBuyNewbieGiftbag());
}

TEST(Avatars, TheSocialPictureStandsFirstAndNeedsALogin) {
  prefs::setString("PlayerLocalAvatar", "Item3");
  // Item names count from 1 and positions from 0, so Item3 stands at 2. After the login the social
  // picture, item 6, takes position 0 and moves Item3 to 3.
  EXPECT_EQ(ProfileData::GetPlayerAvatar(), 2);
  EXPECT_TRUE(ProfileData::GetAvatarUnlockInfo(5));
  EXPECT_FALSE(ProfileData::GetAvatarUnlockInfo(6));

  mGameDate::GetLocalFacebbookState(true);
  ProfileData::ClealmContentChis();
  EXPECT_EQ(ProfileData::GetPlayerAvatar(), 3);
  EXPECT_TRUE(ProfileData::GetAvatarUnlockInfo(6));
  prefs::setString("PlayerLocalAvatar", "Item6");
  EXPECT_EQ(ProfileData::GetPlayerAvatar(), 0);

  ProfileData::Remove(6);
  EXPECT_FALSE(ProfileData::GetAvatarUnlockInfo(6));
  EXPECT_FALSE(prefs::has("UnlockAvatar:6"));
}
