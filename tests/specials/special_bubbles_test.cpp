#include <gmock/gmock.h>

#include "board/bubble_look.h"
#include "board/level_status.h"
#include "drive/level_access.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound.h"
#include "engine/render/particles.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "play/table.h"
#include "specials/base_ball.h"
#include "specials/chocolate.h"
#include "specials/collect_tally.h"
#include "specials/color_changer.h"
#include "specials/covers.h"
#include "specials/elements.h"

namespace {

using enum BallColor;

constexpr char kTop[] = "gvgvgvgvgvg";

int timesPlayed(std::string_view sound) {
  return int(std::ranges::count(audio::history(), sound, &audio::Played::name));
}

// Ice is a child object on the bubble, so thawing removes that child and leaves the bubble in its
// cell.
bool frozen(Ref<Object> bubble) { return bool(bubble->find("iceCube(Clone)")); }

TEST(Bomb, PopsItsNeighboursThawsIceAndDropsWhatItCutsLoose) {
  Table table({.rows = {kTop, " ....I*#....", "......b....", " ......r...."}});
  const Ref<Object> ice = table.bubble(1, 4);
  const Ref<Object> stone = table.bubble(1, 6);
  const Ref<Object> hanging = table.bubble(3, 6);

  table.shoot(yellow, 2, 5);
  ASSERT_TRUE(table.game.waitUntil([] { return mainscript::Score >= 200; }, 2));
  // Of the bomb's six neighbours the iced one only thaws. The other five, the shot among them,
  // give 5 × 40 = 200.
  EXPECT_EQ(mainscript::Score, 200);
  EXPECT_EQ(timesPlayed("fireExplosion"), 1);
  // The bubble at row 3 hung from the one that the blast took at row 2, but its fall belongs to a
  // later step.
  EXPECT_TRUE(isLiveBubble(hanging)) << "the blast scores before anything falls";

  table.ready();
  EXPECT_FALSE(isLiveBubble(hanging)) << "what it cuts loose falls in the same turn";
  EXPECT_FALSE(isLiveBubble(stone));
  EXPECT_TRUE(isLiveBubble(ice));
  EXPECT_FALSE(frozen(ice));
}

TEST(Bomb, OneThatIsCutLooseGoesOffWhereItHangsAndSetsOffTheNext) {
  // The red shot pops the three reds from which both bombs hang.
  Table table({.rows = {kTop, " ....rr.....", "....**....."}});
  table.shoot(red, 1, 6);
  table.settle();

  // Counts reach the stored keys only through this call, made here by hand because the level is
  // not won.
  GameTypeCollect::Instance().IsUpdateLocalCollectData(true);
  EXPECT_EQ(prefs::getInt("GameTypeCollect:bomb"), 2);
}

TEST(Bomb, MayOutliveItsLevel) {
  const TableSetup setup{.rows = {kTop, " .....*....."}};
  Table table(setup);
  table.shoot(red, 2, 5);
  // Restarts as soon as the bomb has left its cell, while its blast may still be running. The new
  // bomb in the same cell must not be touched by it.
  table.game.waitUntil([&] { return !table.bubble(1, 5); }, 2);
  table.restart(setup);
  EXPECT_TRUE(table.bubble(1, 5));
}

TEST(Lightning, DropsItsRowAMomentLaterButOnlyThawsIce) {
  Table table({.rows = {kTop, " bI#bb!bbbb."}});
  const Ref<Object> ice = table.bubble(1, 1);
  const Ref<Object> shot = table.shoot(yellow, 2, 5);
  // The landing is known by the shot occupying its cell, and the times below are measured from
  // there.
  ASSERT_TRUE(table.game.waitUntil([&] { return table.bubble(2, 5) == shot; }, 2));
  const float landed = gameTime();

  ASSERT_TRUE(table.game.waitUntil([&] { return !table.bubble(1, 0); }, 1));
  EXPECT_NEAR(gameTime() - landed, 0.15f, 0.04f);
  // The shards are absent about 0.55 s after the landing and present about 0.75 s after it.
  table.game.wait(0.4f);
  EXPECT_FALSE(ice->getInTree<Particles>()->count());
  table.game.wait(0.2f);
  EXPECT_TRUE(ice->getInTree<Particles>()->count()) << "the shards fly";
  table.settle();
  table.game.wait(0.6f);

  // The 11 bubbles of the top row and the thawed one; the shot went down with the row that held
  // it.
  EXPECT_EQ(table.liveBubbles(), 12);
  EXPECT_TRUE(isLiveBubble(ice));
  EXPECT_FALSE(frozen(ice));
}

TEST(Lightning, InTheTopRowEarnsItsOwnStarAsSoonAsItsBoltEnds) {
  Table table({.rows = {"bbbbb!bbbbb"}});
  const auto stars = [] { return mainscript::Instance->TargetCounter1; };
  table.shoot(yellow, 1, 5);
  // The ten blues of the row earn their stars first, and the lightning's own cell adds the
  // eleventh.
  ASSERT_TRUE(table.game.waitUntil([&] { return stars() == 10; }, 2));
  const float rowFell = gameTime();
  ASSERT_TRUE(table.game.waitUntil([&] { return stars() == 11; }, 1));
  EXPECT_LT(gameTime() - rowFell, 0.2f) << "not only at the check after the turn";
}

TEST(Lightning, SparesTheWheelsCentre) {
  Table table({.mode = ModeGame::Rounded, .rows = {".", ".", ".", " ....gg.....", "....bC!b...", " ....rr....."}});
  // Setup row 4 is field row 10 on a wheel. The lightning stands right beside the centre, whose
  // row is cleared all around it.
  const Ref<Object> centre = table.bubble(10, 5);
  table.bubble(10, 6)->get<BaseBall>()->HitLogic({});
  table.game.wait(1);

  EXPECT_FALSE(table.bubble(10, 4));
  EXPECT_TRUE(isLiveBubble(centre));
  EXPECT_EQ(centre->tag(), "centerball");
}

TEST(ColorChanger, TakesAnotherFieldColourAfterABoutUnlessOutOfView) {
  // Twenty rows put the changer in row 0 out of view while the one in row 19 is visible. The fixed
  // field leaves red as the only other colour.
  std::vector<std::string> rows(20, "rrrrrrrrrrr");
  rows.front() = "xrrrrrrrrrr";
  rows.back() = "xrrrrrrrrrr";
  Table table({.rows = rows});
  const Ref<Object> seen = table.bubble(19, 0);
  EXPECT_EQ(seen->tag(), "blue");

  const Ref<Object> shot = table.shoot(blue, 20, 7);
  table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; });
  const float landed = gameTime();
  ASSERT_TRUE(table.game.waitUntil([&] { return seen->get<Sprite>()->color.a < 1; }, 2));
  // The fade is first noticed after a tick has already dimmed the bubble, so it began one tick
  // earlier.
  const float fadeBegan = gameTime() - kTickSeconds;
  ASSERT_TRUE(table.game.waitUntil([&] { return seen->tag() == "red"; }, 2));
  EXPECT_NEAR(gameTime() - fadeBegan, 0.25f, 2 * kTickSeconds);
  // The colour changes while the bubble is faint, near 0.3, and shooting is still barred then.
  EXPECT_NEAR(seen->get<Sprite>()->color.a, 0.3f, 0.07f);
  EXPECT_FALSE(shotWouldBeAccepted());

  ASSERT_TRUE(table.game.waitUntil(shotWouldBeAccepted));
  EXPECT_THAT(gameTime() - landed, testing::AllOf(testing::Ge(0.8f), testing::Le(1.3f + kTickSeconds)));
  // The changer out of view keeps its colour through the whole turn.
  EXPECT_EQ(table.bubble(0, 0)->tag(), "blue");
}

// The key V sets off a bout of the field's own, and its notice lifts the ban on shooting a moment later. A shot fired
// within that moment has set the ban for its own turn: the next shot waits until the colour changers have turned after
// it.
TEST(ColorChanger, AShotFiredJustAfterABoutsNoticeHoldsTheNextUntilTheChangersTurnAgain) {
  Table table({.rows = {"xrgrgrgrgrb", "rgrgrgrgrg."}});
  const Ref<Object> changer = table.bubble(0, 0);
  table.game.key('v');
  ASSERT_TRUE(table.game.waitUntil([&] { return changer->get<Sprite>()->color.a < 1; }, 2))
      << "the bout gave no notice";

  int turns = 0;
  std::string colour = changer->tag();
  // Counts a turn whenever the tag differs from the last one seen. This works because a bout takes
  // a different colour whenever the field offers one.
  table.game.afterEachTick([&] {
    if (changer->tag() == colour) return;
    colour = changer->tag();
    ++turns;
  });
  table.load(blue);
  const Ref<Object> shot = table.shoot(table.cell(2, 5)->position());
  ASSERT_TRUE(table.game.waitUntil(shotWouldBeAccepted, 3)) << "the turn never ended";
  // The callback refers to local variables, so it is removed before they go out of scope.
  table.game.afterEachTick({});
  // If the shot had popped something, the turn would have run differently and the count below
  // would prove nothing.
  EXPECT_EQ(table.bubble(2, 5), shot) << "the shot was to miss";
  EXPECT_EQ(turns, 2) << "once after the bout and once after the shot, before the next may go";
}

TEST(ColorChanger, KeepsItsColourWhenTheFieldHasNoOther) {
  // Stones lend no colour and the shot is blue as well, so there is nothing to change to.
  Table table({.rows = {"x##########"}});
  table.shoot(blue, 1, 7);
  table.settle();
  EXPECT_EQ(table.bubble(0, 0)->tag(), "blue");
}

TEST(Chocolate, HoldsItsIslandUpUntilItIsHit) {
  // Two empty rows part the island from the top, so only the chocolate keeps it up.
  Table table({.rows = {kTop, ".", ".", " ....br.....", ".....m....."}});
  table.shoot(yellow, 1, 9);
  table.settle();
  table.game.wait(3);
  ASSERT_TRUE(table.bubble(3, 4) && table.bubble(4, 5));

  // Lands right under the chocolate and breaks it, and the island falls with it.
  table.shoot(yellow, 5, 5);
  table.settle();
  EXPECT_EQ(mainscript::Instance->ComboCount(), 1);
  // The 11 of the top row and the first shot, which stuck at row 1.
  EXPECT_EQ(table.liveBubbles(), 12);
}

TEST(Chocolate, BreaksByItselfWithOneNeighbourLeft) {
  // The chocolate touches a single bubble here, so it breaks without a shot, and the combo stays
  // at 0.
  Table table({.rows = {kTop, ".", ".", " ....b......", ".....m....."}});
  table.game.wait(2);
  EXPECT_EQ(table.liveBubbles(), 11);
  EXPECT_EQ(mainscript::Instance->ComboCount(), 0);
}

TEST(Chocolate, AndColourChangersOfALevelLeftBehindHoldNothingInTheNext) {
  const TableSetup setup{.rows = {"xgvgvgvgvgv", ".", ".", " ....br.....", ".....m....."}};
  Table table(setup);
  table.game.wait(0.5f);
  table.restart(setup);
  // The list is static and outlives the field. An entry left from the first level would make this
  // 2.
  ASSERT_EQ(Ball_Cholcolate::CholcolateList.size(), 1);
  EXPECT_EQ(Ball_Cholcolate::CholcolateList.front(), table.bubble(4, 5));

  table.shoot(yellow, 1, 9);
  table.settle();
  EXPECT_TRUE(table.bubble(3, 4) && table.bubble(4, 5));
  EXPECT_NE(table.bubble(0, 0)->tag(), "blue");
}

TEST(PlayingEffect, KeepsItsBubbleInPlaceAndHoldsOffTheLossUntilItsBubbleIsGone) {
  // The first shot pops both reds and cuts the blue loose; the second spends the last move.
  Table table({.moves = 2, .rows = {"rr#########", " b.........."}});
  table.ready();
  const Ref<Object> held = table.bubble(1, 0);
  AddElement::Instance().SetDicPlayingEffect(held, true);
  table.shoot(red, 1, 1);
  table.shoot({2, 2});
  table.game.wait(4);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->position(), table.cell(1, 0)->position()) << "cut loose, but it stays for its effect";
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Playing);

  // The bubble goes without its entry being switched off, and the loss must still follow.
  held->remove();
  table.game.wait(2);
  EXPECT_THAT(table.game.panels(), testing::Contains("ContinuePanel"));
}

TEST(Covers, CloudsBesideAGroupPartInTheirOwnColourAndOnlyThoseOfItsColourPop) {
  // The group at (1,4), (1,5) and (2,5) touches the clouds at (0,5), (0,6) and (1,6), but not the
  // one at (0,7).
  Table table({.rows = {"gggggRVBggg", " ggggrrBggg."}});
  const auto picture = [&](int row, int column) {
    const Ref<ClipPlayer> cloud = table.bubble(row, column)->find("misty(Clone)")->getInTree<ClipPlayer>();
    return std::string(cloud->bone("colour")->get<Sprite>()->picture->name());
  };
  table.shoot(red, 2, 5);
  // The cloud at (0,5) turns out red and pops with the group, while its violet and blue neighbours
  // only show their colours.
  table.settle();

  EXPECT_FALSE(table.bubble(0, 5));
  EXPECT_EQ(table.bubble(0, 6)->tag(), "violet");
  EXPECT_EQ(picture(0, 6), "icon_violet");
  EXPECT_EQ(table.bubble(1, 6)->tag(), "blue");
  EXPECT_EQ(picture(1, 6), "icon_blue");
  EXPECT_EQ(table.bubble(0, 7)->tag(), "bluemisty") << "it does not touch the group";

  GameTypeCollect::Instance().IsUpdateLocalCollectData(true);
  // Three clouds parted, and they are counted as soap and not as misty.
  EXPECT_EQ(prefs::getInt("GameTypeCollect:soap"), 3);
  EXPECT_EQ(prefs::getInt("GameTypeCollect:misty"), 0);
}

TEST(Covers, ACloudThatLostItsPictureStillTakesItsColourAndPopsWithTheGroup) {
  Table table({.rows = {"bbbbbIRbbbb", "bbbbbrgbbb.", "y.........."}});
  table.bubble(0, 6)->at("misty(Clone)")->remove();
  table.game.tick();
  table.shoot(red, 2, 5);
  table.settle();
  // The shot, the red at (1,5) and the one that was under the cloud, at 40 each.
  EXPECT_EQ(mainscript::Score, 3 * 40);
  EXPECT_FALSE(table.bubble(0, 6));

  GameTypeCollect::Instance().IsUpdateLocalCollectData(true);
  EXPECT_EQ(prefs::getInt("GameTypeCollect:soap"), 0) << "no uncovering is shown, so none is counted";
}

TEST(Covers, ATutorialCardGetsItsElementsPicture) {
  Table table({.rows = {kTop}});
  const Ref<Object> card = Object::create("Card", findObject("Canvas"));
  for (const char* element : {"bomb", "lightning", "redmisty", "stone"}) {
    card->add<CreatSpine>()->Creat(element, card, true);
  }
  // Four calls leave three children, as "stone" adds no picture. The cloud is made but stays
  // hidden.
  EXPECT_EQ(card->childCount(), 3);
  EXPECT_TRUE(card->at("Bomb_UI(Clone)")->active() && card->at("LightningUI(Clone)")->active());
  EXPECT_FALSE(card->at("misty(Clone)")->active());
}

}  // namespace
