/*
 * Plays the game against its local server and compares both sides afterwards: which requests went
 * out, in what order, and how scores, stars, coins and ad removal were merged. A test prepares the
 * account and the local values, lets the exchange run and reads the result. sync only lets a
 * second pass; the first exchange starts by itself, while later ones are asked for with
 * UpdateGameData or UpdateLevelScore. The ServerClient tests call the client directly to check
 * failures, switches, request fields and caching.
 */
#include "board/game_switches.h"
#include "online/local_game_file.h"
#include "online/online_game.h"
#include "online/unsent_changes.h"
#include "shell/switches.h"

namespace {

using namespace testing;
using AccountSync = OnlineGame;
using ServerClient = OnlineGame;

TEST_F(AccountSync, AFreshInstallLogsInAndPostsEverythingInOrder) {
  sync();

  EXPECT_THAT(sent("/user", "user_name"), ElementsAre(MatchesRegex("[A-Z][a-z]{5}")));
  EXPECT_THAT(prefs::getString("ServerID_IMEI"), MatchesRegex("[0-9a-f]{32}"));
  std::vector<standin::Request> posts = server.requests();
  std::erase_if(posts, [](const standin::Request& request) { return request.method != "POST"; });
  // One post creates the user, one carries all the scores, 111 carry levels 0 to 110 one by one,
  // and the last carries the stars: 114 in all, with the stars at index 113.
  ASSERT_GE(posts.size(), 114u);
  EXPECT_EQ(split(posts[1].text("unlockmusic"), ',').size(), 111u);
  for (int level = 0; level <= 110; ++level) EXPECT_EQ(posts[2 + level].count("song_id"), level);
  // The lists start at level 0, which is not played. A player who has reached level 3 has stars
  // for levels 1 and 2.
  EXPECT_THAT(posts[113].text("unlockball"), StartsWith("0,1,1,0,"));
}

TEST_F(AccountSync, AReturningPlayerGetsTheBestOfBothSides) {
  // Scores and stars are merged level by level and the higher value stays: level 2 keeps the local
  // 900 over 100, and the unreadable x counts as 0. Coins and ad removal are not compared that
  // way: the server's 70 and 0 replace the local 5 and 1.
  const std::string id = returningGuest({{"unlockmusic", "0,500,100,x"}, {"unlockball", "0,3,0,2"}, {"coin", "70"},
      {"is_vip", "0"}, {"user_data", R"({"NewbieGift":"true"})"}});
  MGameDataInfo::SetScoreForLevel(2, 900);
  prefs::setInt("Gems", 5);
  prefs::setInt("RemoveAD", 1);
  prefs::setString("PlayerLocalAvatar", "Item3");
  sync();

  EXPECT_THAT(sent("/user/msg", "user_id"), ElementsAre(id));
  EXPECT_THAT(sent("/user/msg", "aim_user_id"), ElementsAre(id));
  EXPECT_EQ(MGameDataInfo::GetBestScoreForLevel(1), 500);
  EXPECT_EQ(MGameDataInfo::GetStarForLevel(3), 2);
  EXPECT_EQ(MGameDataInfo::GetGem(), 70);
  EXPECT_FALSE(MGameDataInfo::IsRemoveAd());
  EXPECT_TRUE(MGameDataInfo::IsBuyNewbieGiftbag());
  EXPECT_EQ(mGameDate::GetPlayerName(), "Guest");
  const mServerDataList record = server.record(id);
  EXPECT_THAT(record.unlockmusic, StartsWith("0,500,900,0,"));
  EXPECT_THAT(record.unlockball, StartsWith("0,3,1,2,0,"));
  EXPECT_EQ(record.avatar, "LocalAvatar3");
}

TEST_F(AccountSync, CoinsAndAdRemovalGainedOfflineSurviveTheNextSync) {
  const std::string id = returningGuest({{"coin", "70"}, {"is_vip", "0"}});
  sync();
  server.down();
  // With an argument GetGem stores the amount. Ad removal needs the separate call below to be
  // marked as unsent.
  MGameDataInfo::GetGem(3070);
  MGameDataInfo::IsRemoveAd(true);
  unsentChanges::markAdRemoval();
  // This attempt fails with the server down, and must leave the changes marked as unsent, or the
  // next reply would bring back 70 coins and no ad removal.
  sync();

  server.up();
  mGameDate::UpdateGameData();
  sync();
  EXPECT_EQ(MGameDataInfo::GetGem(), 3070);
  EXPECT_TRUE(MGameDataInfo::IsRemoveAd());
  EXPECT_EQ(server.record(id).coin, "3070");
  EXPECT_EQ(server.record(id).is_vip, "1");

  // Once they are posted, the server wins again.
  server.account("Guest", {{"coin", "10"}, {"is_vip", "0"}});
  mGameDate::UpdateGameData();
  sync();
  EXPECT_EQ(MGameDataInfo::GetGem(), 10);
  EXPECT_FALSE(MGameDataInfo::IsRemoveAd());
}

TEST_F(AccountSync, ALaterSyncKeepsAScoreThatWasNotUploaded) {
  returningGuest();
  sync();
  // Written to the local record alone, so the server's 400 meets a higher score that it has never
  // seen.
  MGameDataInfo::SetScoreForLevel(1, 900);
  server.account("Guest", {{"unlockmusic", "0,400"}});
  mGameDate::UpdateGameData();
  sync();
  EXPECT_EQ(MGameDataInfo::GetBestScoreForLevel(1), 900);
}

TEST_F(AccountSync, AnUploadSendsOnlyWhatBeatsTheCurrentAccount) {
  const std::string id = returningGuest();
  sync();
  // Empties the server's record behind the game's back, so the next upload has to rebuild the
  // lists from what the account holds now.
  server.account("Guest", {{"unlockmusic", "00"}, {"unlockball", ""}});
  mGameDate::UpdateLevelScore(2, 800, 2, true, false);
  sync();
  // Three entries and 108 zeros make the 111 levels.
  EXPECT_THAT(server.record(id).unlockmusic, MatchesRegex("0,0,800(,0){108}"));

  server.forgetRequests();
  // 800 equals the account's score and is not sent again; 850 beats it. The two stars are no gain
  // either time, so no star list goes out.
  mGameDate::UpdateLevelScore(2, 800, 2, true, false);
  mGameDate::UpdateLevelScore(2, 850, 2, true, false);
  sync();
  EXPECT_THAT(sent("/song/record", "point"), ElementsAre("850"));
  EXPECT_THAT(sent("/userupdate", "unlockball"), IsEmpty());

  const std::string social = server.account("Social", {{"unlockmusic", "0,999"}});
  mGameDate::GetServerID_Facebook(social);
  // 850 is no news for the guest account, but the new account has no score for level 2, so it is
  // sent. Its own 999 for level 1 stays.
  mGameDate::UpdateLevelScore(2, 850, 2, true, false);
  sync();
  EXPECT_THAT(server.record(social).unlockmusic, StartsWith("0,999,850,0"));
}

TEST_F(ServerClient, AFailedRequestRunsNoCallbackAndKeepsTheLastReply) {
  sync();
  mServer& client = mServer::Instance();
  const std::string lastReply = client.Get_Server_Get_Data();
  std::string wheel;
  server.fail("*");
  client.GetUserInfo("a b&c", [] { ADD_FAILURE(); });
  // Unlike GetUserInfo, this request does call back on failure, with the text "false".
  client.GetTurntableData("http://game.popcomb.example:80/lottery/get_conf", [&](auto& text) { wheel = text; });
  sync();

  EXPECT_EQ(client.mLoading(), mServer::Loading::LoadFaild);
  EXPECT_EQ(client.Get_Server_Get_Data(), lastReply);
  EXPECT_EQ(wheel, "false");
  // The space and the ampersand arrive as part of the id and do not split the query.
  EXPECT_THAT(sent("/user/msg", "user_id"), ElementsAre("a b&c"));
}

TEST_F(ServerClient, TheSwitchesStopRequests) {
  sync();
  server.forgetRequests();
  mServer& client = mServer::Instance();
  mDevelopmentContranl::Instance().NetStatue = false;
  client.GetUserInfo("a", [] { ADD_FAILURE(); });
  // With the switch off nothing is sent, yet the client still reports loading and turns to failure
  // only between 2.4 and 2.6 s later.
  game.wait(2.4f);
  EXPECT_EQ(client.mLoading(), mServer::Loading::Loading);
  game.wait(0.2f);
  EXPECT_EQ(client.mLoading(), mServer::Loading::LoadFaild);

  MGameSwitch::GetOpenNetSwitch = false;
  client.QuickLogin("a", "b", [] { ADD_FAILURE(); });
  sync();
  // Covers both calls, as the list was last emptied before the first of them.
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The local server holds no idle connection open, which would keep its workers, and so the game, until it timed out.
TEST_F(ServerClient, QuittingAfterABurstWaitsForNoConnection) {
  returningGuest();
  sync();
  server.forgetRequests();
  mGameDate::UpdateGameData();
  game.tick(3);
  EXPECT_GE(server.requests("/song/record").size(), 111u);
  const auto start = std::chrono::steady_clock::now();
  game.quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Account and star requests that the game keeps for a server that offers them.
TEST_F(ServerClient, TheSpareRequestsSendTheirFields) {
  sync();
  server.forgetRequests();
  mServer& client = mServer::Instance();
  int answered = 0;
  const auto count = [&] { ++answered; };
  // Gives these paths a reply to succeed with, since the callbacks run only on success.
  for (const char* path : {"/user/register", "/user/login", "/third"}) server.reply(path, "{}");
  client.Register("ann@example.org", "secret", "Ann", "LocalAvatar2", count);
  client.Login("ann@example.org", "secret", count);
  client.ThridLogin("openid-7", "Ann", count);
  client.CleanServerIDData();
  sync();
  EXPECT_EQ(answered, 3);

  // The local server records only the claimed level, and refuses this one.
  client.SetRewardSystem_star("u1", "35", [] { ADD_FAILURE(); });
  sync();
  EXPECT_THAT(sent("/user/register", "password"), ElementsAre("secret"));
  EXPECT_THAT(sent("/user/register", "avatar"), ElementsAre("LocalAvatar2"));
  EXPECT_THAT(sent("/user/login", "account"), ElementsAre("ann@example.org"));
  EXPECT_THAT(sent("/third", "openid"), ElementsAre("openid-7"));
  EXPECT_THAT(sent("/sign/record", "get_start"), ElementsAre("35"));
  EXPECT_EQ(server.requests("/user/register").at(0).method, "POST");
}

// The client's own picture store, which keeps another player's picture for the run.
TEST_F(ServerClient, AnotherPlayersPictureIsKeptByUserId) {
  sync();
  EXPECT_FALSE(mGameDate::Dic_User_avatar_Get("12345"));
  mServer::Instance().GetUserAvatar("12345");
  game.wait(1);
  EXPECT_TRUE(mGameDate::Dic_User_avatar_Get("12345"));
  EXPECT_THAT(server.requests("/12345/picture"), SizeIs(1));

  // The picture is already kept under this id, so the request count stays at one.
  mServer::Instance().GetUserAvatar("12345");
  game.wait(1);
  EXPECT_THAT(server.requests("/12345/picture"), SizeIs(1));
}

TEST_F(ServerClient, TheLocalFileAndTheThrottleRemember) {
  mGameDataList stored;
  stored.Coin = "12";
  ASSERT_TRUE(stored.write());
  EXPECT_EQ(mGameDataList::read().Coin, "12");

  EXPECT_TRUE(mGameDate::CanGetDataFormServer());
  wallClock::shift(119);
  // The first call opens a window of 120 s. This refusal at 119 s does not restart it, so one more
  // second is enough.
  EXPECT_FALSE(mGameDate::CanGetDataFormServer());
  wallClock::shift(1);
  EXPECT_TRUE(mGameDate::CanGetDataFormServer());
}

}  // namespace
