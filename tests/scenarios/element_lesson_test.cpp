#include <gmock/gmock.h>

#include <set>

#include "board/cell_model.h"
#include "board/level_builder.h"
#include "common/layers.h"
#include "drive/level_access.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "support/level_folder.h"

namespace {

using Cell = std::pair<int, int>;  // row, column

struct Lesson {
  int level;
  std::set<Cell> lifted;  // rows counted from the lowest filled one
  Cell pointedAt;
};

std::set<Cell> row(int offset, int first, int last) {
  std::set<Cell> cells;
  for (int column = first; column <= last; ++column) cells.insert({offset, column});
  return cells;
}

// What the shipped levels put where each lesson looks.
const std::vector<Lesson> kLessons{
    {13, row(-1, 3, 7), {-1, 5}},
    {18, {{-4, 9}}, {-4, 9}},
    {23, {{-2, 7}}, {-2, 7}},
    {31, row(-2, 3, 6), {-2, 5}},
    {41, {{0, 4}, {0, 5}, {0, 6}, {-1, 4}, {-1, 5}, {-2, 5}}, {0, 5}},
    {46, row(0, 4, 6), {0, 5}},
    {51, {{-1, 2}, {-1, 8}, {-3, 5}, {-4, 1}, {-4, 8}}, {-3, 5}},
    {61, row(-5, 4, 6), {-5, 5}},
    {71, {{-2, 5}}, {-2, 5}},
};

Cell cellOf(const Object& bubble) {
  const auto place = AllMeshsData::Instance().positionOf(bubble.get<ball>()->mesh).value();
  return {place.mrow, place.mcolumns};
}

std::vector<Ref<Object>> fieldBubbles() { return play::turn().Balls->children(); }

int lowestRow() {
  int lowest = 0;
  for (const Ref<Object>& bubble : fieldBubbles()) lowest = std::max(lowest, cellOf(*bubble).first);
  return lowest;
}

// Counted from the lowest row, as the lessons are written.
std::set<Cell> cellsOnLayer(int onLayer) {
  const int lowest = lowestRow();
  std::set<Cell> cells;
  for (const Ref<Object>& bubble : fieldBubbles()) {
    if (bubble->layer() != onLayer) continue;
    const auto [row, column] = cellOf(*bubble);
    cells.insert({row - lowest, column});
  }
  return cells;
}

Ref<Object> bubbleAt(Cell cell) {
  const int lowest = lowestRow();
  for (const Ref<Object>& bubble : fieldBubbles()) {
    if (const auto [row, column] = cellOf(*bubble); row - lowest == cell.first && column == cell.second) return bubble;
  }
  return {};
}

// The objects of a bubble's tree that did not come back from the tutorial layer.
int partsLeftAbove() {
  int left = 0;
  for (const Ref<Object>& bubble : fieldBubbles()) {
    for (const Ref<Object>& part : bubble->getAllInTree<Object>()) left += part->layer() == layer::kTutorial;
  }
  return left;
}

int activeRings(Driver& game) {
  int rings = 0;
  for (const Ref<Object>& icon : game.find("AddElementLead")->children()) {
    if (const Ref<Object> ring = icon->find("Halo")) rings += ring->active();
  }
  return rings;
}

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << "level " << lesson.level; }

class ElementLesson : public testing::TestWithParam<Lesson> {};

TEST_P(ElementLesson, LiftsItsBubblesPointsAtOneAndATapPutsThemBack) {
  const Lesson& lesson = GetParam();
  Driver game({.level = lesson.level, .tutorial = true});
  waitUntilReady(game);
  ASSERT_THAT(game.panels(), testing::Contains("LeadPanel"));
  EXPECT_EQ(cellsOnLayer(layer::kTutorial), lesson.lifted);

  // Copies of the icon share its name but for "(Clone)", which a lookup of the driver would not tell apart.
  const Ref<Object> icon = game.find("AddElementLead")->at("ElementBall");
  const Ref<Object> arrow = icon->at("guide");
  EXPECT_EQ(activeRings(game), 1);
  EXPECT_TRUE(icon->at("Halo")->active());
  game.wait(0.9f);
  EXPECT_FALSE(arrow->get<ClipPlayer>()->playing());
  game.wait(0.2f);
  EXPECT_TRUE(arrow->get<ClipPlayer>()->playing("Arrow_animation"));

  // The arrow's tip lies just below the bubble that it speaks of.
  const Ref<Object> pointed = bubbleAt(lesson.pointedAt);
  ASSERT_TRUE(pointed);
  EXPECT_EQ(pointed->layer(), layer::kTutorial);
  EXPECT_NEAR(arrow->position().x, pointed->position().x, 0.1f);
  EXPECT_GT(pointed->position().y - arrow->position().y, 0.3f);
  EXPECT_LT(pointed->position().y - arrow->position().y, 0.8f);

  game.tap("AddElementLead");
  game.wait(0.5f);
  EXPECT_THAT(game.panels(), testing::Not(testing::Contains("LeadPanel")));
  EXPECT_EQ(partsLeftAbove(), 0);
  EXPECT_EQ(cellsOnLayer(layer::kBall).size(), fieldBubbles().size());

  const int moves = int(LevelData::LimitAmount());
  waitUntilReady(game);
  game.shoot(pointed->position());
  EXPECT_EQ(int(LevelData::LimitAmount()), moves - 1);
}

// On the tall screen the field lies higher against the overlay than on the short one: the ring follows the bubble.
TEST_P(ElementLesson, RingsALiftedBubbleOnTheTallScreen) {
  DriverOptions options{.level = GetParam().level, .tutorial = true};
  options.game.size = {720, 1600};
  Driver game(options);
  waitUntilReady(game);
  const Vec2 ring = game.centreOf("AddElementLead/ElementBall/Halo");
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<Object>& bubble : fieldBubbles()) {
    if (bubble->layer() != layer::kTutorial) continue;
    nearest =
        std::min(nearest, glm::distance(ring, findObject<Camera>(cameras::kWorld)->worldToScreen(bubble->position())));
  }
  EXPECT_LT(nearest, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ElementLesson, testing::ValuesIn(kLessons),
    [](const testing::TestParamInfo<Lesson>& info) { return "Level" + std::to_string(info.param.level); });

struct SmallField {
  int level;
  std::string row;
  std::set<Cell> lifted;
};

// Lessons that find fewer bubbles than they look for lift what there is, or nothing; one that finds more stones than
// it shows lifts those made last.
const std::vector<SmallField> kSmallFields{
    {13, "8 8 1 1 8 8 1 1 8 8 8", {{0, 4}, {0, 5}, {0, 8}, {0, 9}, {0, 10}}},
    {41, "1 1 3 3 1 1 3 3", row(0, 3, 7)},
    {46, "2 2 3 3", {{0, 0}}},
    {18, "1 1 3 3 2 2", {}},
};

void PrintTo(const SmallField& field, std::ostream* out) { *out << "level " << field.level; }

class ElementLessonOnSmallField : public testing::TestWithParam<SmallField> {};

TEST_P(ElementLessonOnSmallField, LiftsWhatTheRuleFinds) {
  const SmallField& field = GetParam();
  DriverOptions options = withLevelFile(
      field.level, fmt::format("MODE 3\nSIZE 11/1\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n{}\n", field.row));
  options.tutorial = true;
  Driver game(options);
  waitUntilReady(game);
  EXPECT_EQ(cellsOnLayer(layer::kTutorial), field.lifted);
  game.tap("AddElementLead");
  game.wait(0.5f);
  EXPECT_EQ(partsLeftAbove(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ElementLessonOnSmallField, testing::ValuesIn(kSmallFields),
    [](const testing::TestParamInfo<SmallField>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
