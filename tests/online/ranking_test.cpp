/*
 * Checks a level's ranking in each view that draws it here: the strip on the level's panel, the
 * full panel that reuses its rows, the partial strip of four slots and an older list. A test first
 * puts scores on the server, then opens a view and compares the requests it made with the texts,
 * marks and pictures it shows. Waits step the game's clock, so pairs of checks often stand just
 * before and just after a delay. Downloads on the loader's own thread need real time as well.
 */
#include "online/ranking.h"

#include <thread>

#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "online/image_manager.h"
#include "online/online_game.h"
#include "online/partial_ranking.h"
#include "online/ranking_panel.h"
#include "online/small_ranking.h"

namespace {

using namespace testing;
using engine::Ref;

class Ranking : public OnlineGame {
 protected:
  // On the map, with that many others in the level's ranking; a rank of 0 leaves the player out of it.
  void startRanked(int rank, int others) {
    server.addPlayers(kLevel, others);
    // The others' scores fall in steps of 100 down to 100, so the extra 50 puts the player between
    // two of them. Rank 4 among 9 others gives (9 - 4 + 1) * 100 + 50 = 650, under the third
    // player's 700 and over the fourth's 600.
    if (rank > 0) MGameDataInfo::SetScoreForLevel(kLevel, (others - rank + 1) * 100 + 50);
    openMap();
    // The views read their level from this preference, so a test that opens one directly, without
    // tapping the level, still gets the ranking filled above.
    prefs::setInt("OpenLevel", kLevel);
  }

  void addSocialPlayer(const std::string& id, int point) {
    // The id at the end of the avatar text is what the picture request is made from: 12345 leads
    // to /12345/picture.
    server.addScore(server.account("Friend" + id, {{"avatar", "LocalAvatar_FB_" + id}}), kLevel, point);
  }

  // Each ranking request as "skip/limit".
  std::vector<std::string> windows() {
    std::vector<std::string> asked;
    for (const auto& request : server.requests("/song/record"))
      asked.push_back(request.text("skip") + "/" + request.text("limit"));
    return asked;
  }

  std::vector<Ref<Object>> rows() { return game.find("RankingPanel/Image/Scroll View/Viewport/Content")->children(); }

  // Rows are reused while scrolling, so a row's place among the children says nothing about its
  // rank and the shown number is compared instead. The result is empty when no row currently shows
  // that rank.
  Ref<Object> rowOfRank(int rank) {
    for (const Ref<Object>& row : rows()) {
      if (row->at<Text>("ranking")->text == std::to_string(rank)) return row;
    }
    return {};
  }

  // Positive pixels move towards later ranks and negative ones back to the top. With 500, the
  // finger goes from y 270 to y 770; the second after each swipe lets the list move on before the
  // next one.
  void scrollList(float pixels, int swipes) {
    for (; swipes > 0; --swipes) {
      game.dragScreen({360, 520 - pixels / 2}, {360, 520 + pixels / 2});
      game.wait(1);
    }
  }
};

// One case of the strip: the player's rank among that many others, the requests expected in order,
// the rank on the first card and the card that holds the player. For rank 27 the cards start at
// 23, so the player is on card 27 - 23 + 1 = 5. An ownCard of 0 means that no card is the
// player's.
struct Window {
  int rank, others;
  std::vector<std::string> requests;
  int firstRank, ownCard;
};

class SmallRanking : public Ranking, public WithParamInterface<Window> {};

TEST_P(SmallRanking, ShowsTheTenAroundThePlayer) {
  const Window& expected = GetParam();
  startRanked(expected.rank, expected.others);
  tapLevel();
  // The first request has to go out between 0.25 and 0.35 seconds after the tap.
  game.wait(0.25f);
  EXPECT_THAT(windows(), IsEmpty());
  game.wait(0.1f);
  EXPECT_THAT(windows(), Not(IsEmpty()));
  game.wait(2);

  EXPECT_EQ(windows(), expected.requests);
  // The raw target is compared because the encoding of the two spaces would not show in a decoded
  // field.
  EXPECT_THAT(server.requests("/song/record").at(0).target, EndsWith("&is_fan=%20%20"));
  EXPECT_NEAR(game.find("Panel/Ranking")->localPosition().y, -351, 0.01);
  // The strip slides 132 to the left for each card before the player's: card 5 gives 396 - 660 =
  // -264 and card 8 gives -660. Without a card of the player's it rests at 396.
  EXPECT_NEAR(
      game.find("Ranking/Scroll View/Viewport/Content")->anchoredPosition().x, 396 - 132 * expected.ownCard, 0.01);
  for (int card = 1; card <= 10; ++card) {
    const int rank = expected.firstRank + card - 1;
    EXPECT_EQ(game.text(fmt::format("Item{}/txt_rank", card)), std::to_string(rank));
    EXPECT_EQ(game.text(fmt::format("Item{}/txt_name", card)) == "YOU", card == expected.ownCard);
    EXPECT_EQ(game.shown(fmt::format("Item{}/img_topSign", card)), rank <= 3);
  }
}

// A limit of 0 brings the player's own row alone, and with it the rank that places the window at
// rank - 5. In the second case 23/10 would start at rank 24, but only 30 players are ranked, so
// 20/10 follows and fills the ten cards with ranks 21 to 30. An unranked player gets the top ten.
INSTANTIATE_TEST_SUITE_P(Ranks, SmallRanking,
    Values(Window{27, 40, {"0/0", "22/10"}, 23, 5}, Window{28, 29, {"0/0", "23/10", "20/10"}, 21, 8},
        Window{0, 30, {"0/0", "0/10"}, 1, 0}));

TEST_F(Ranking, TheStripIsClearedWhenItsPanelIsUsedAgain) {
  // With 9000 points this account stands above the player's 350, so it takes the first card. The
  // cut is counted in letters: eight bytes would already end at the ä, which takes two.
  server.addScore(server.account("Honigbärchen"), kLevel, 9000);
  startRanked(1, 3);
  tapLevel();
  game.wait(2);
  EXPECT_EQ(game.text("Item1/txt_name"), "Honigbär…");

  // Nobody has a score on level 1, so the cards filled for the earlier level must be hidden when
  // the same panel object starts again.
  prefs::setInt("OpenLevel", 1);
  game.find("Panel/Ranking")->get<smallRanking>()->RankingInit();
  game.wait(2);
  EXPECT_FALSE(game.shown("Item1/txt_name"));
  EXPECT_TRUE(game.shown("txt_empty"));
}

TEST_F(Ranking, WithoutAServerTheStripStaysOutOfView) {
  server.down();
  startRanked(0, 0);
  tapLevel();
  game.wait(3);
  // This is 500 above the -351 where the strip comes to rest once it has rows.
  EXPECT_EQ(game.find("Panel/Ranking")->localPosition().y, 149);
  EXPECT_FALSE(game.shown("Panel/Ranking"));
}

TEST_F(Ranking, ThePanelRecyclesItsRowsToTheEndAndBack) {
  startRanked(10, 60);
  open(UIPanelType::RankingPanel);
  game.wait(0.9f);
  EXPECT_THAT(windows(), ElementsAre("0/50", "0/1", "6/8"));
  EXPECT_EQ(game.text("UserInfo/ranking"), "10");
  EXPECT_FALSE(game.shown("RankingPanel/Scroll View"));
  game.wait(0.15f);
  EXPECT_TRUE(game.shown("RankingPanel/Image/Scroll View"));
  game.wait(0.35f);
  // Counted before the long scroll, so that an equal count afterwards shows the rows being reused,
  // not added for each new rank.
  const std::size_t rowObjects = rows().size();
  // The player's row in the list wears the own row's card, and the card stays with it as rows are reused.
  const auto markedRanks = [&] {
    std::vector<std::string> ranks;
    for (const Ref<Object>& row : rows()) {
      if (row->at("Mine")->active()) ranks.push_back(row->at<Text>("ranking")->text);
    }
    return ranks;
  };
  scrollList(250, 1);
  EXPECT_THAT(markedRanks(), ElementsAre("10"));

  scrollList(500, 12);
  EXPECT_THAT(markedRanks(), IsEmpty());
  EXPECT_EQ(rows().size(), rowObjects);
  EXPECT_EQ(rowOfRank(50)->at<Text>("name")->text, "Player49");
  // Though 61 players have a score, the list asked for 50 rows, so it ends at rank 50.
  EXPECT_FALSE(rowOfRank(51));
  scrollList(-500, 12);
  for (const int rank : {1, 2, 3, 4}) EXPECT_EQ(rowOfRank(rank)->at("ranking/Image")->active(), rank <= 3);
  // Rank 10 is below the rows in use at the top, so a mark found here would be one left on a
  // reused row.
  EXPECT_THAT(markedRanks(), IsEmpty());

  game.key(kBackKey);
  // The panel must outlive the key press by at least 0.4 seconds and be destroyed before 0.55 have
  // passed.
  game.wait(0.4f);
  EXPECT_TRUE(game.find("RankingPanel"));
  game.wait(0.15f);
  EXPECT_FALSE(game.find("RankingPanel"));
}

// Covered while it still fades in, the panel stays hidden under what covers it, and shows again when uncovered.
TEST_F(Ranking, ThePanelCoveredAsItOpensStaysHidden) {
  startRanked(10, 20);
  open(UIPanelType::RankingPanel);
  // Three ticks leave the fade-in unfinished when the other panel arrives. The second that follows
  // gives a fade that kept running the time to bring the panel back into view.
  game.tick(3);
  game.key('r');
  game.wait(1);
  ASSERT_EQ(game.panels().back(), "AutoRatePanel");
  const Ref<BasePanel> ranking = UIManager::Instance().GetPanel(UIPanelType::RankingPanel);
  EXPECT_FALSE(game.shown("RankingPanel/Image")) << "opacity " << ranking->GetCanvasGroup()->opacity;
  game.tap("AutoRatePanel/BG/Notnow");
  game.wait(0.5f);
  EXPECT_TRUE(game.shown("RankingPanel/Image"));
}

TEST_F(Ranking, ThePanelHidesTheCompleteMenusStarsUntilItClosesAndWaitsForAStoredPicture) {
  startRanked(10, 20);
  // The older level-complete menu, which the game's own scenes no longer carry.
  const Ref<Object> stars = Object::create("Image", Object::create("MenuComplete", Object::create("CanvasGlobal")));
  for (const char* name : {"Star1", "Star2", "Star3"}) Object::create(name, stars);
  // One star is dark beforehand, so that closing the panel has to restore the earlier state of
  // each star and cannot simply light all three.
  stars->at("Star3")->active(false);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);
  const Ref<mRankingPanel> panel = game.find("RankingPanel")->get<mRankingPanel>();

  // Calling this on the open panel must leave the stars off. They come back only after the back
  // key closes the panel.
  panel->CloseEffect();
  for (const char* name : {"Star1", "Star2", "Star3"}) EXPECT_FALSE(stars->at(name)->active()) << name;

  const Ref<Image> avatar = game.find("RankingPanel/Image/UserInfo/avatar/Avatar")->get<Image>();
  const Picture before = avatar->picture;
  // The routine has to survive finding nothing: 0.6 seconds later the picture is unchanged, and
  // once one is stored under that name it is shown within another 0.6.
  panel->startRoutine(panel->waitForPicture("Friend77", avatar, 0.5f));
  game.wait(0.6f);
  EXPECT_EQ(avatar->picture, before);
  // Two by two pixels at four bytes each make the 16 bytes.
  ImageManager::Instance().AddPicToLocal(engine::pictureOf({2, 2, std::vector<std::uint8_t>(16, 255)}), "Friend77");
  game.wait(0.6f);
  EXPECT_NE(avatar->picture, before);

  game.key(kBackKey);
  game.wait(1);
  EXPECT_TRUE(stars->at("Star1")->active());
  EXPECT_TRUE(stars->at("Star2")->active());
  EXPECT_FALSE(stars->at("Star3")->active()) << "a star not earned stays dark";
}

TEST_F(Ranking, AnUnrankedPlayerCanScrollAndAnotherLevelStartsEmpty) {
  // The name holds characters that also separate records in JSON, and it has to come back whole.
  // One point puts it behind the 11 others, hence the key 12 below.
  server.addScore(server.account("a@b},{c"), kLevel, 1);
  startRanked(0, 11);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);
  EXPECT_EQ(mGameDate::GetUserItemInfo("12", "user_name"), "a@b},{c");

  server.addPlayers(1, 2);
  mGameDate::GetRankingData(1, 50, {});
  sync();
  EXPECT_EQ(mGameDate::GetUserItemInfo("2", "point"), "100");
  // Level 1 has two ranked players, so an entry under 12 would be left from the level loaded
  // before.
  EXPECT_EQ(mGameDate::GetUserItemInfo("12", "point"), "");

  mGameDate::CleanRankingDataDic();
  EXPECT_EQ(mGameDate::GetUserItemInfo("2", "point"), "");
}

// The server adds the player's own row after the list, so a reply with a single row can still be a ranking.
struct FewRows {
  const char* what;
  int rank, others;
  std::string firstName;  // of rank 1; empty for a level nobody has played
  std::string ownRank;
};

class ShortRanking : public Ranking, public WithParamInterface<FewRows> {};

TEST_P(ShortRanking, ThePanelListsWhoeverHasAScore) {
  const FewRows& expected = GetParam();
  returningGuest({{"user_name", "Me"}});
  startRanked(expected.rank, expected.others);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);

  const bool listed = !expected.firstName.empty();
  EXPECT_EQ(game.shown("RankingPanel/Image/PanelBG/Empty"), !listed);
  EXPECT_EQ(game.shown("Viewport/Content/Item"), listed);
  // The own rank is blank for an unranked player when others are listed, and a dash when the level
  // has no scores at all.
  EXPECT_EQ(game.text("UserInfo/ranking"), expected.ownRank);
  if (!listed) return;
  ASSERT_TRUE(rowOfRank(1));
  EXPECT_EQ(rowOfRank(1)->at<Text>("name")->text, expected.firstName);
  EXPECT_EQ(rowOfRank(1)->at("Mine")->active(), expected.rank == 1);
  // Both listed cases have one ranked player, yet a row numbered 2 exists; its name must be blank.
  EXPECT_EQ(rowOfRank(2)->at<Text>("name")->text, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, ShortRanking,
    Values(FewRows{"AnotherPlayerOnly", 0, 1, "Player1", ""}, FewRows{"NobodyYet", 0, 0, "", "-"},
        FewRows{"ThePlayerOnly", 1, 0, "Me", "1"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Ranking, TheStripShowsTheOnlyOtherPlayerToAnUnrankedOne) {
  startRanked(0, 1);
  const Ref<Object> canvas = Object::create("CanvasGlobal", game.find("UIManage"));
  spawn("Panel/PartRanking", canvas)->get<mPartRankingShowPanel>()->DataUpdate();
  sync();
  EXPECT_TRUE(game.shown("ShowArea1"));
  EXPECT_EQ(game.text("ShowArea1/name"), "Player1");
  EXPECT_EQ(game.text("ShowArea2/name"), "");
  // This background marks the player's own slot, so it stays off for somebody else.
  EXPECT_FALSE(game.find("ShowArea1/playBG")->get<Image>()->enabled());
}

TEST_F(Ranking, ALongNameIsCutWhereItWouldGrowTooSmallToRead) {
  // The two names sit either side of the limit: the first has to be cut, the second has to stay
  // whole.
  server.addScore(server.account("A", {{"user_name", "Honigbärchenmeisterin von Wolkenstein"}}), kLevel, 9000);
  server.addScore(server.account("B", {{"user_name", "Maximiliane-Alex"}}), kLevel, 8000);
  startRanked(0, 2);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);
  const Ref<Text> cut = rowOfRank(1)->at<Text>("name");
  EXPECT_THAT(cut->text, AllOf(StartsWith("Honigbär"), EndsWith("…")));
  EXPECT_TRUE(decodeUtf8(cut->text).size() < decodeUtf8("Honigbärchenmeisterin von Wolkenstein").size());
  // The preferred width belongs to the text's current size, so it is scaled to size 16 before it
  // is compared with the box. At size 20, for example, a width of 200 counts as 160.
  EXPECT_LE(cut->preferredSize().x * 16 / cut->style.size, cut->object().size().x);
  EXPECT_EQ(rowOfRank(2)->at<Text>("name")->text, "Maximiliane-Alex");
}

TEST_F(Ranking, SocialPicturesAreFetchedOnceAndOnlyForSafeIds) {
  addSocialPlayer("12345", 9000);
  addSocialPlayer("../../x", 8000);
  startRanked(0, 20);
  // The delay makes both states visible: 1.5 seconds after opening, the built-in picture still
  // stands in, and a second later the fetched one, which has no asset path, has replaced it.
  server.slow("/picture", 2);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);
  const Ref<Image> head = rowOfRank(1)->at<Image>("avatar/Avatar");
  EXPECT_EQ(head->picture->path, "avatars/avatar_1");
  game.wait(1);
  EXPECT_EQ(head->picture->path, "");
  // Scrolling away and back puts the same player on a row again, which must not cause a second
  // fetch. One more swipe leads back than away, so the list surely reaches its top.
  scrollList(500, 2);
  scrollList(-500, 3);

  std::vector<std::string> fetches;
  for (const standin::Request& request : server.requests()) {
    // Everything but the ranking requests is collected, so a fetch for the second id would be
    // noticed whatever path it took.
    if (request.path != "/song/record") fetches.push_back(request.target);
  }
  EXPECT_THAT(fetches, ElementsAre("/12345/picture?type=large"));
  const std::filesystem::path pictures = files::writableFolder().parent_path() / "Avatar";
  EXPECT_THAT(files::read(pictures / "12345"), Optional(StartsWith("\x89PNG")));
  // A single file in the folder means that nothing was stored for the other id, under any name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 1);
  EXPECT_FALSE(std::filesystem::exists(pictures / "../../x"));
}

TEST_F(Ranking, ALatePictureSkipsARowThatHasMovedOn) {
  addSocialPlayer("12345", 9000);
  startRanked(0, 60);
  // The picture arrives after the swipe: opening and scrolling take about 2.5 seconds, and the 3
  // that follow carry the clock past 4.
  server.slow("/picture", 4);
  open(UIPanelType::RankingPanel);
  game.wait(1.5f);
  scrollList(500, 1);
  game.wait(3);
  // The others have built-in avatars, which have a path. An empty one would mean that the late
  // picture landed on a row that now shows another player.
  for (const Ref<Object>& row : rows()) EXPECT_NE(row->at<Image>("avatar/Avatar")->picture->path, "");
}

TEST_F(Ranking, AvatarTextsMapToPictures) {
  // Only a readable built-in number picks its own picture; the rest fall back to the first. The
  // social text does so too, as no picture is stored for its id here.
  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"LocalAvatar3", 3}, {"LocalAvatarX", 1}, {"LocalAvatar_FB_12345", 1}, {"junk", 1}};
  for (const auto& [avatar, number] : cases) {
    EXPECT_EQ(mRanking::GetAvatarSprite(avatar, false), mRanking::builtInAvatar(number)) << avatar;
  }
  prefs::setString("PlayerLocalAvatar", "Item4");
  // With true as the second argument, a text that cannot be read also resets the player's stored
  // choice, here from Item4 to Item1.
  mRanking::GetAvatarSprite("junk", true);
  EXPECT_EQ(mGameDate::GetPlayerAvatar(), "Item1");
}

TEST_F(Ranking, ThePartialStripPutsThePlayerThirdAndOpensThePanel) {
  startRanked(4, 9);
  const Ref<Object> canvas = Object::create("CanvasGlobal", game.find("UIManage"));
  spawn("Panel/PartRanking", canvas)->get<mPartRankingShowPanel>()->DataUpdate();
  sync();
  // For rank 4 the slots show ranks 2 to 5, so the third is the player's. The first two hold ranks
  // 2 and 3, which carry the top-three image.
  for (int slot = 1; slot <= 4; ++slot) {
    const Ref<Object> area = game.find(fmt::format("ShowArea{}", slot));
    EXPECT_EQ(area->at<Text>("AvatarBG/Ranking_number")->text, std::to_string(slot + 1));
    EXPECT_EQ(area->at("AvatarBG/Ranking_image")->active(), slot <= 2);
    EXPECT_EQ(area->at<Image>("playBG")->enabled(), slot == 3);
  }

  game.tap("PartRanking/SkipBtn");
  sync();
  game.tap("PanelBG/CloseBtn");
  sync();
  EXPECT_FALSE(game.find("RankingPanel"));
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});

  prefs::setInt("OpenLevel", 1);
  mPartRankingShowPanel::_instance->DataUpdate();
  sync();
  EXPECT_FALSE(game.shown("ShowArea1"));

  // Its own login links the account where it stands, and then it offers no login.
  kits::simulatedSocial().loginAnswer = kits::SimulatedSocial::Answer::Accept;
  game.tap("PartRanking/LoginFacebook");
  game.wait(2);
  EXPECT_TRUE(mGameDate::GetLocalFacebbookState());
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  mPartRankingShowPanel::_instance->DataUpdate();
  EXPECT_FALSE(game.shown("PartRanking/LoginFacebook"));
}

// A test build shows made-up pictures of the others, fetched from three addresses in turn.
TEST_F(Ranking, ATestBuildShowsTestPicturesOfTheOthersOnceTheyArrive) {
  startRanked(4, 9);
  GameConfiguration::Version_Debug = true;
  const Ref<Object> canvas = Object::create("CanvasGlobal", game.find("UIManage"));
  spawn("Panel/PartRanking", canvas)->get<mPartRankingShowPanel>()->DataUpdate();
  sync();
  const Ref<Image> other = game.find("ShowArea1/AvatarBG/Avatar")->get<Image>();
  EXPECT_EQ(other->picture, mRanking::builtInAvatar(1)) << "until its picture is stored";

  // The pictures come on the loader's own thread, in real time.
  const auto downloaded = [&] {
    // The predicate sleeps for real on each call, since game steps alone could use up the 30
    // seconds before the loader's thread has finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return other->picture->path.empty() && server.requests("/test3/picture").size() == 1;
  };
  EXPECT_TRUE(game.waitUntil(downloaded, 30)) << "the downloaded picture";
  // The flag is static and would reach the tests that run later. The check above is an EXPECT, so
  // this line runs even if the picture never came.
  GameConfiguration::Version_Debug = false;
  EXPECT_THAT(server.requests("/test1/picture"), SizeIs(1));
  EXPECT_THAT(server.requests("/test2/picture"), SizeIs(1));
}

TEST_F(Ranking, TheOlderListMovesItsRowsRound) {
  openMap();
  spawn("Panel/RankPanel", game.find("UIManage"));
  game.tick(2);
  const Ref<Object> content = game.find("Ranking/ScrollView/Viewport/Content");
  content->anchoredPosition({0, 120});
  game.tick(2);
  EXPECT_EQ(content->children().back()->name(), "item0");
  // Rows are 109 apart and the first lies at -68. Moving the content by 120 passes one row, so
  // item0 goes to the ninth place, at -68 - 872 = -940; moving it back to 5 returns the row to
  // -68.
  EXPECT_EQ(content->children().back()->anchoredPosition().y, -68 - 109 * 8);
  content->anchoredPosition({0, 5});
  game.tick(2);
  EXPECT_EQ(content->at("item0")->anchoredPosition().y, -68);
}

}  // namespace
