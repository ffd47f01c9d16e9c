/*
 * Plays small levels and checks the feedback around a falling bubble: the bee that bounces it, the
 * glow it gains, the praise, the floating scores and the combo number. Hits are counted in
 * BugScore under the bubble's name, so a count can be read without holding the bubble. Glows come
 * from a shared pool under "BallHitEffect", and the tests tell that one was handed back by that
 * object's child count rising by one. The displays are reached through static accessors, so each
 * test builds its Table first.
 */
#include <gtest/gtest.h>

#include "board/level_builder.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/ui/text.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "play/table.h"
#include "specials/bee.h"
#include "specials/bee_hits.h"
#include "specials/combo_display.h"

namespace {

// The blank that opens the second row is not a cell: b is the sixth character after it and so
// stands at row 1, column 5.
const TableSetup kField{.rows = {"gvgvgvgvgvg", " .....b....."}};

Ref<Bug> summonBee(Table& table) {
  creatorBall::Instance->CreateBug({0, 0});
  // The bee is looked up only after 1.6 s, so the tests start with one that has had time to
  // arrive.
  table.game.wait(1.6f);
  return findObject("Spiders")->getInTree<Bug>();
}

TEST(Bee, BouncesAFallingBubbleAndMakesItGlow) {
  Table table(kField);
  const Ref<Bug> bee = summonBee(table);
  // Takes the bee from stage 1 to stage 2, which is why the hits below are read from
  // CollisionStage2Number.
  bee->ChangeColor(1);

  const Ref<Object> bubble = table.bubble(1, 5);
  bubble->get<ball>()->StartFall();
  // Starts the bubble at rest above the bee and slightly to one side, so that gravity alone brings
  // it down onto it.
  bubble->position(bee->object().position() + Vec2{0.1f, 1.5f});
  bubble->get<Body>()->velocity = {0, 0};
  const auto hits = [name = bubble->name()] { return BugScore::GetScoreFormDic(name).CollisionStage2Number; };
  ASSERT_TRUE(table.game.waitUntil([&] { return hits() > 0; }, 1));
  table.game.tick();

  EXPECT_GT(bubble->get<Body>()->velocity.y, 0);
  EXPECT_FLOAT_EQ(bubble->at<Sprite>("glow")->color.a, 0.5f);
  const int spares = findObject("BallHitEffect")->childCount();
  table.settle();
  // Once the bubble is gone its glow is back in the pool, one more than while it was worn.
  EXPECT_EQ(findObject("BallHitEffect")->childCount(), spares + 1);
  // The bounce must not push the bee from its place.
  EXPECT_EQ(bee->object().localPosition(), Vec2(0));
}

TEST(Bee, LetsAtMostFourBuzzesStartInThreeTenthsOfASecond) {
  Table table(kField);
  const Ref<Bug> bee = summonBee(table);
  std::vector<std::string> dropped;
  for (int column = 0; column < 5; ++column) {
    const Ref<Object> bubble = table.bubble(0, column);
    dropped.push_back(bubble->name());
    bubble->get<ball>()->StartFall();
    // Five bubbles side by side, x from -0.24 to 0.24 and heights from 0.6 to 0.68, so they strike
    // within moments of each other but not all at once.
    bubble->position(bee->object().position() + Vec2{0.12f * float(column) - 0.24f, 0.6f + 0.02f * float(column)});
    bubble->get<Body>()->velocity = {0, -2};
  }
  const auto buzzes = [] {
    return std::ranges::count_if(audio::history(), [](const audio::Played& sound) { return sound.name == "bug"; });
  };
  ASSERT_TRUE(table.game.waitUntil([&] { return buzzes() > 0; }, 1));
  // Counted from the first buzz, 0.25 s stays inside the window of 0.3 s, before further buzzes
  // are allowed.
  table.game.wait(0.25f);
  int hits = 0;
  for (const std::string& name : dropped) hits += BugScore::GetScoreFormDic(name).CollisionStage1Number;
  // At least five hits against exactly four sounds shows that the limit held a buzz back, and not
  // that a hit was missing.
  EXPECT_GE(hits, 5);
  EXPECT_EQ(buzzes(), 4);
}

TEST(HitGlow, BrightensWithEachHitUpToWhiteAndIsHandedBackAtTheCup) {
  Table table(kField);
  EffectManger& glows = EffectManger::Instance();
  const Ref<Object> bubble = table.bubble(1, 5);
  // The first hit gives 0.5 and later ones add 0.3: 0.5, 0.8, then 1.1 held at 1.0, where it
  // stays.
  for (const float alpha : {0.5f, 0.8f, 1.0f, 1.0f}) {
    glows.SetBallEffect(bubble);
    EXPECT_FLOAT_EQ(bubble->at<Sprite>("glow")->color.a, alpha);
  }
  const int spares = findObject("BallHitEffect")->childCount();
  glows.RecoverBallEffect(bubble);
  EXPECT_FALSE(bubble->find("glow"));
  EXPECT_EQ(findObject("BallHitEffect")->childCount(), spares + 1);

  const Ref<Object> hidden = table.bubble(0, 0);
  // A bubble whose sprite is switched off gets no glow.
  hidden->get<Sprite>()->enabled(false);
  glows.SetBallEffect(hidden);
  EXPECT_FALSE(hidden->find("glow"));
}

TEST(Bee, ComesBackFromThePoolAsANewOne) {
  Table table(kField);
  const Ref<Bug> bee = summonBee(table);
  bee->ChangeColor(1);
  bee->MoveOut();
  table.game.wait(2.1f);

  // Stands for the pool handing the same bee out again. It must be back at stage 1 with a trigger
  // collider, and able to climb to stage 2 once more.
  bee->mStart();
  EXPECT_EQ(bee->BugStage(), 1);
  EXPECT_TRUE(bee->object().get<CircleCollider>()->trigger());
  bee->ChangeColor(1);
  EXPECT_EQ(bee->BugStage(), 2);
}

TEST(Bee, HitsDoNotCarryIntoTheNextLevel) {
  Table table(kField);
  // The count is kept by name and not on the bubble, so clearing the field is not enough: the
  // restart has to reset it.
  BugScore::AddBallScore("ball7", 1);
  table.restart(kField);
  EXPECT_EQ(BugScore::GetScoreFormDic("ball7").CollisionStage1Number, 0);
}

TEST(Praise, GrowsWithTheFallAndIsNotInterrupted) {
  Table table(kField);
  // Pairs on both sides of each limit: 8 brings nothing, 9 to 13 the first banner, 14 to 18 the
  // second and 19 the third.
  const std::vector<std::pair<int, std::string>> cases{
      {8, ""}, {9, "Awsome"}, {13, "Awsome"}, {14, "WellDone"}, {18, "WellDone"}, {19, "Fantastic"}};
  for (const auto& [fallen, expected] : cases) {
    GameShowCombo::GetGameShowCombo()->ShowComboAnimation(fallen);
    // A bigger fall while a banner is up must not replace it.
    if (!expected.empty()) GameShowCombo::GetGameShowCombo()->ShowComboAnimation(30);
    for (const std::string banner : {"Awsome", "WellDone", "Fantastic"}) {
      EXPECT_EQ(table.game.shown("ComboFontShow/" + banner), banner == expected) << fallen;
    }
    // Lets the banner end, or it would block the next case.
    table.game.wait(1.6f);
  }
}

// The floating score that stands there, if any.
Ref<Text> scoreAt(Vec2 place) {
  for (const Ref<Object>& root : rootObjects()) {
    for (const Ref<Text>& label : root->getAllInTree<Text>()) {
      // The place belongs to the label's parent, so that is what is compared; a label without a
      // parent is passed over.
      const Ref<Object> popup = label->object().parent();
      if (label->object().active() && popup && glm::distance(popup->position(), place) < 0.001f) return label;
    }
  }
  return {};
}

TEST(ScoreNumbers, AreLetteredInTheBubblesColourAndTheCentreShowsNone) {
  Table table(kField);
  GameShowCombo& display = *GameShowCombo::GetGameShowCombo();
  using enum BallColor;
  using Font = GameShowCombo::AllNumberFontType;
  // Iced and misty kinds use the font of their colour. The bomb and red_changeColorBall fall to
  // the blue font, and the wheel's centre has none.
  const std::pair<BallColor, std::optional<Font>> cases[] = {{blue, Font::Blue}, {green, Font::Green}, {red, Font::Red},
      {violet, Font::Violet}, {yellow, Font::Yellow}, {bluemisty, Font::Blue}, {redmisty, Font::Red},
      {greeniceCube, Font::Green}, {yellowiceCube, Font::Yellow}, {soap, Font::soap}, {red_changeColorBall, Font::Blue},
      {bomb, Font::Blue}, {centerball, std::nullopt}};
  Vec2 place{-3, 1};
  for (const auto& [kind, font] : cases) {
    const int before = mainscript::Score;
    // Every case gets its own place, 0.4 further right, so scoreAt cannot find the number of an
    // earlier one.
    place.x += 0.4f;
    display.ShowComboText("40", place, 0.7f, kind);
    const Ref<Text> score = scoreAt(place);
    if (!font) {
      EXPECT_FALSE(score);
      EXPECT_EQ(mainscript::Score, before);
      continue;
    }
    ASSERT_TRUE(score) << enumName(kind);
    EXPECT_EQ(score->style, display.GetFont(*font)) << enumName(kind);
    // ShowComboText also adds the number in its text to the score; for the centre it adds nothing.
    EXPECT_EQ(mainscript::Score, before + 40);
  }
}

TEST(ComboNumber, ShowsFromTheSecondStepForASecond) {
  Table table(kField);
  GameShowCombo& display = *GameShowCombo::GetGameShowCombo();
  display.GetCombonumber(1);
  EXPECT_FALSE(table.game.shown("ComboText"));

  display.ShotBallPostion = {1, 2};
  display.GetCombonumber(2);
  EXPECT_EQ(table.game.text("ComboText"), "2");
  EXPECT_LT(glm::distance(findObject("ComboText")->position(), Vec2(1, 2)), 0.01f);
  table.game.wait(1.05f);
  EXPECT_FALSE(table.game.shown("ComboText"));

  display.GetCombonumber(3);
  // The level goes away while the number is up. The wait runs past the second it would have
  // lasted, and the test passes if nothing breaks meanwhile.
  scenes::load("map");
  table.game.wait(1.5f);
}

}  // namespace
