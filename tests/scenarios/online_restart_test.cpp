/*
 * Both scenarios run the game several times over one data folder and compare what it has stored
 * with the requests and records on the server's side. Earlier sessions run inside runAndKill, and
 * the last is a Driver in the test body, built from the same options so that it finds the same
 * data. ServerControl reads the server's side and can also take it down.
 */
#include <gmock/gmock.h>

#include "board/level_data.h"
#include "board/level_status.h"
#include "drive/level_access.h"
#include "drive/server_control.h"
#include "online/game_date.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "support/separate_session.h"

using namespace testing;

namespace {

constexpr int kLevel = 3;

std::vector<std::string> pathsOf(const std::vector<standin::Request>& requests) {
  std::vector<std::string> paths;
  for (const standin::Request& request : requests) paths.push_back(request.method + " " + request.path);
  return paths;
}

// A player on the start screen of a fresh install, and again after the game was closed.
TEST(OnlineStart, AFreshInstallLogsInOnceAndARestartReadsItsAccount) {
  // Declared before the last Driver, the folder is destroyed after it, so the files outlive every
  // session.
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  runAndKill(options, [](Driver& game) {
    ServerControl server(game);
    game.wait(2);
    const std::vector<standin::Request> logins = server.requests("/user");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].method, "POST");
    EXPECT_THAT(logins[0].text("user_name"), MatchesRegex("[A-Z][a-z]{5}"));
    EXPECT_THAT(prefs::getString("ServerID_IMEI"), MatchesRegex("[0-9a-f]{32}"));

    // The account first, then the scores, each level's, then the stars; the name the account got may follow.
    std::vector<standin::Request> posts = server.requests();
    // Only the order of the writes is fixed, so other requests are dropped before comparing.
    std::erase_if(posts, [](const standin::Request& request) { return request.method != "POST"; });
    std::vector<std::string> expected = {"POST /user", "POST /userupdate"};
    // This makes 1 + 1 + 111 + 1 = 114 posts: the login at index 0, the scores at 1, levels 0 to
    // 110 at 2 to 112, and the stars at 113.
    expected.insert(expected.end(), 111, "POST /song/record");
    expected.push_back("POST /userupdate");
    // The size is checked before the resize, which would otherwise pad a short list with empty
    // requests; later posts are cut off.
    ASSERT_GE(posts.size(), expected.size());
    posts.resize(expected.size());
    ASSERT_EQ(pathsOf(posts), expected);
    EXPECT_THAT(split(posts[1].text("unlockmusic"), ','), SizeIs(111));
    for (int level = 0; level <= 110; ++level) EXPECT_EQ(posts[2 + level].count("song_id"), level);
    EXPECT_TRUE(posts[113].has("unlockball"));
  });

  Driver game(options);
  ServerControl server(game);
  const std::string id = prefs::getString("ServerID_IMEI");
  game.wait(2);
  EXPECT_THAT(server.requests("/user"), IsEmpty());
  const std::vector<standin::Request> reads = server.requests("/user/msg");
  ASSERT_THAT(reads, SizeIs(1));
  EXPECT_EQ(reads[0].text("user_id"), id);
  EXPECT_EQ(reads[0].text("aim_user_id"), id);
}

// Without a server the level is played and kept; the coins won meanwhile reach the server at the next start.
TEST(OnlineStart, WhatWasWonWithoutTheServerSurvivesTheNextOnlineStart) {
  const TemporaryFolder data;
  DriverOptions options = keptIn(data);
  runAndKill(options, [](Driver& game) {
    ServerControl server(game);
    game.wait(2);
    // With an argument GetGem sets the count, without one it reads it. The server now holds 70,
    // which goes stale while the next session earns coins offline.
    MGameDataInfo::GetGem(70);
    game.wait(1);
    EXPECT_EQ(server.record(prefs::getString("ServerID_IMEI")).coin, "70");
  });

  options.level = kLevel;
  runAndKill(options, [](Driver& game) {
    ServerControl server(game);
    // The server goes down before the boot, so this session cannot reach it even at its start.
    server.down();
    game.boot();
    waitUntilReady(game);
    LevelData::LimitAmount(1);
    // The win is forced rather than played, so the score has to be in place before the status
    // changes.
    mainscript::Score = 12000;
    GamePlay::Instance->GameStatus(GameState::Win);
    ASSERT_TRUE(game.waitUntil([&] { return game.panels().back() == "GameCountPanel"; }));
    game.wait(3);
    EXPECT_EQ(game.find("Panel/Ranking")->localPosition().y, 149);
    EXPECT_GE(MGameDataInfo::GetBestScoreForLevel(kLevel), 12000);
    MGameDataInfo::GetGem(MGameDataInfo::GetGem() + 40);
  });

  options.level = 0;
  Driver game(options);
  ServerControl server(game);
  // Read before the game has had time to talk to the server, so a stale server count replacing the
  // local one would show up below.
  const int coins = prefs::getInt("Gems");
  EXPECT_GE(coins, 40);
  game.wait(2);
  EXPECT_EQ(MGameDataInfo::GetGem(), coins);
  const mServerDataList record = server.record(prefs::getString("ServerID_IMEI"));
  EXPECT_EQ(record.coin, std::to_string(coins));
  // The list is indexed by level from 0, so entry 3 is the level won offline.
  EXPECT_GE(mGameDate::GetListFormString(record.unlockmusic).at(kLevel), 12000);
}

}  // namespace
