// The rules that every shipped level keeps, so that each can be won, teaches its bubbles in order and looks its own.
#include <gmock/gmock.h>

#include <set>

#include "board/level_data.h"
#include "board/level_file.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace {

// Row 4 is even, so distanceFromWheelCentre adds no odd-row shift to the centre itself.
constexpr int kWheelCentreRow = 4;
constexpr int kWheelCentreColumn = 5;
constexpr int kWheelLastRow = 9;
constexpr float kWheelReach = 3.2f;  // beyond it the wheel's border pass pops what it meets
constexpr int kFewestTopCells = 6;   // an empty row 0 is a cleared top
constexpr int kLongestModeRun = 3;

// Codes as a level's map stores them, where 0 is an empty cell. 22 and 29 stand in kIntroductions
// too, so a renumbering has to touch both places.
constexpr int kCentre = 7;
constexpr int kChocolate = 22;
constexpr int kCake = 29;

// The first level that may hold each special code, where its tutorial is.
struct Introduction {
  // Both ends belong to the range; a kind with a single code repeats it, as stone does with 8 and
  // 8.
  int firstCode;
  int lastCode;
  int level;
  const char* name;
};
// The ranges cover the codes 8 to 29 once each. A code below 8 is in no row, so the introduction
// test accepts it in any level. The rows go by level, but the tests scan the whole table and do
// not depend on that order.
constexpr Introduction kIntroductions[] = {
    {29, 29, 10, "cake"},
    {8, 8, 13, "stone"},
    {15, 15, 18, "bomb"},
    {14, 14, 23, "lightning"},
    {9, 13, 31, "cloud"},
    {16, 16, 41, "soap"},
    {17, 21, 46, "ice"},
    {23, 23, 51, "thorn"},
    {24, 28, 61, "colour-changing"},
    {22, 22, 71, "chocolate"},
};

struct Cell {
  int row;
  int column;
};

struct ShippedLevel {
  int number;
  LevelFile file;

  // Row-major lookup with no range check of its own, so the caller must bring a cell inside the
  // grid.
  int code(Cell cell) const { return file.map[cell.row * hex::kColumns + cell.column]; }
  bool filled(Cell cell) const { return code(cell) != 0; }

  std::vector<Cell> cells() const {
    std::vector<Cell> filledCells;
    for (int row = 0; row < hex::kMapRows; ++row) {
      for (int column = 0; column < hex::kColumns; ++column) {
        if (filled({row, column})) filledCells.push_back({row, column});
      }
    }
    return filledCells;
  }

  // Asking for 0 finds nothing, since cells() has already dropped the empty cells.
  std::vector<Cell> cellsHolding(int wanted) const {
    std::vector<Cell> found = cells();
    std::erase_if(found, [&](Cell cell) { return code(cell) != wanted; });
    return found;
  }

  // The steps depend on the row because odd rows are shifted sideways. The range tests must come
  // before filled(): column -1 of row 2 would otherwise index the last cell of row 1 and pass for
  // a neighbour.
  std::vector<Cell> neighboursOf(Cell cell) const {
    std::vector<Cell> found;
    for (const hex::Step step : hex::neighbourSteps(cell.row)) {
      const Cell next{cell.row + step.rows, cell.column + step.columns};
      if (next.row >= 0 && next.row < hex::kMapRows && next.column >= 0 && next.column < hex::kColumns &&
          filled(next)) {
        found.push_back(next);
      }
    }
    return found;
  }

  // The filled cells linked to `seeds` through filled cells for which `links` holds.
  std::set<std::pair<int, int>> reachedFrom(std::vector<Cell> seeds, const std::function<bool(int)>& links) const {
    // The set is both the result and the mark of visited cells. Seeds go in without being asked
    // about `links`, and with no seeds the result is empty.
    std::set<std::pair<int, int>> reached;
    for (const Cell seed : seeds) reached.insert({seed.row, seed.column});
    while (!seeds.empty()) {
      const Cell visited = seeds.back();
      seeds.pop_back();
      for (const Cell next : neighboursOf(visited)) {
        // insert() reports true only for a cell not met before, so a cell is pushed at most once
        // and the loop ends even where bubbles form a ring.
        if (links(code(next)) && reached.insert({next.row, next.column}).second) seeds.push_back(next);
      }
    }
    return reached;
  }
};

// The files are read on the first call and shared by the tests after that. Level n lies at index n
// - 1, which the tests rely on when they look a level up by number.
const std::vector<ShippedLevel>& shippedLevels() {
  static const std::vector<ShippedLevel> levels = [] {
    std::vector<ShippedLevel> read;
    for (int number = 1; number <= LevelData::MaxLevel; ++number) {
      const auto path = engine::resources::folder() / "levels" / fmt::format("{}.txt", number);
      const std::optional<std::string> text = engine::files::read(path);
      // A throw here leaves the static unset, so the next call reads again from level 1 and each
      // test that needs the levels fails by itself.
      if (!text) throw std::runtime_error("no file " + path.string());
      read.push_back({number, parseLevelFile(*text)});
    }
    return read;
  }();
  return levels;
}

// Measures in the units of the hex pitches, not in cells: an odd row lies kOddRowShift further
// along, so equal columns in neighbouring rows are not straight above each other.
float distanceFromWheelCentre(Cell cell) {
  const auto place = [](Cell at) {
    return glm::vec2(at.column * hex::kColumnPitch + (at.row % 2) * hex::kOddRowShift, at.row * hex::kRowPitch);
  };
  return glm::distance(place(cell), place({kWheelCentreRow, kWheelCentreColumn}));
}

// Checks both directions: a stone in level 12 fails, and so does a level 13 without one.
TEST(LevelRules, EachSpecialBubbleWaitsForTheLevelThatIntroducesIt) {
  for (const ShippedLevel& level : shippedLevels()) {
    for (const Cell cell : level.cells()) {
      for (const Introduction& special : kIntroductions) {
        const int code = level.code(cell);
        EXPECT_FALSE(code >= special.firstCode && code <= special.lastCode && level.number < special.level)
            << "level " << level.number << " has a " << special.name << " at row " << cell.row << " column "
            << cell.column << " before level " << special.level;
      }
    }
  }
  for (const Introduction& special : kIntroductions) {
    // The index is not checked, so no level in the table may exceed LevelData::MaxLevel.
    const ShippedLevel& level = shippedLevels()[special.level - 1];
    EXPECT_TRUE(std::ranges::any_of(level.cells(),
        [&](Cell cell) { return level.code(cell) >= special.firstCode && level.code(cell) <= special.lastCode; }))
        << "level " << special.level << " introduces no " << special.name;
  }
}

TEST(LevelRules, EveryLevelCanBeWonAndScoresRise) {
  for (const ShippedLevel& level : shippedLevels()) {
    SCOPED_TRACE(fmt::format("level {}", level.number));
    EXPECT_NE(level.file.mode, ModeGame::Animals) << "that mode has no goal";
    EXPECT_GE(level.file.moves, 2);
    const auto& [one, two, three] = level.file.starScores;
    // Strictly rising from above zero: two equal scores would give two stars at once, and a first
    // score of 0 also fails.
    EXPECT_TRUE(0 < one && one < two && two < three) << one << "/" << two << "/" << three;

    if (level.file.mode == ModeGame::Vertical) {
      const int topCells = int(std::ranges::count_if(level.cells(), [](Cell cell) { return cell.row == 0; }));
      EXPECT_GE(topCells, kFewestTopCells);
    }
    const std::vector<Cell> cells = level.cells();
    const std::vector<Cell> cakes = level.cellsHolding(kCake);
    if (level.file.mode == ModeGame::Collect) {
      EXPECT_FALSE(cakes.empty()) << "nothing to collect";
    } else {
      EXPECT_TRUE(cakes.empty()) << "cakes outside the cake mode";
    }
    for (const Cell cake : cakes) {
      // Cakes that touch are judged as one group, so it is enough that one of them has another
      // kind of bubble beside it. Two cakes side by side with a plain bubble next to the second
      // both pass; the same pair alone fails, and is reported once for each cake.
      const auto group = level.reachedFrom({cake}, [](int code) { return code == kCake; });
      const bool touchesABubble = std::ranges::any_of(group, [&](const std::pair<int, int>& member) {
        return std::ranges::any_of(
            level.neighboursOf({member.first, member.second}), [&](Cell next) { return level.code(next) != kCake; });
      });
      EXPECT_TRUE(touchesABubble) << "the cakes at row " << cake.row << " column " << cake.column
                                  << " can never be freed";
    }
    for (const Cell chocolate : level.cellsHolding(kChocolate)) {
      // Neighbours of any kind count here, other chocolates and cakes included.
      EXPECT_GE(level.neighboursOf(chocolate).size(), 2u)
          << "chocolate at row " << chocolate.row << " column " << chocolate.column;
    }
  }
}

TEST(LevelRules, AWheelTurnsAboutItsCentreClearOfTheBorder) {
  for (const ShippedLevel& level : shippedLevels()) {
    SCOPED_TRACE(fmt::format("level {}", level.number));
    const std::vector<Cell> cells = level.cells();
    const std::vector<Cell> centres = level.cellsHolding(kCentre);
    if (level.file.mode != ModeGame::Rounded) {
      EXPECT_TRUE(centres.empty()) << "a wheel's centre in a level without a wheel";
      continue;
    }
    // This must be an ASSERT, because front() on an empty list is undefined. A failure ends the
    // test, so the levels after it stay unchecked in that run.
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(centres.front().row, kWheelCentreRow);
    EXPECT_EQ(centres.front().column, kWheelCentreColumn);
    for (const Cell cell : cells) {
      EXPECT_LE(cell.row, kWheelLastRow) << "column " << cell.column;
      EXPECT_LE(distanceFromWheelCentre(cell), kWheelReach) << "row " << cell.row << " column " << cell.column;
    }
  }
}

TEST(LevelRules, EveryBubbleHangsFromItsAnchor) {
  for (const ShippedLevel& level : shippedLevels()) {
    const std::vector<Cell> cells = level.cells();
    std::vector<Cell> anchors;
    for (const Cell cell : cells) {
      // The || binds tighter than the ?:, so row 0 and chocolate hold bubbles up only outside the
      // wheel mode, where the centre alone does.
      const bool isAnchor = level.file.mode == ModeGame::Rounded ? level.code(cell) == kCentre
                                                                 : cell.row == 0 || level.code(cell) == kChocolate;
      if (isAnchor) anchors.push_back(cell);
    }
    // Any filled cell passes the link on, whatever its code. A level without an anchor reaches
    // nothing, so each of its bubbles is reported.
    const auto reached = level.reachedFrom(anchors, [](int) { return true; });
    for (const Cell cell : cells) {
      EXPECT_TRUE(reached.contains({cell.row, cell.column}))
          << "level " << level.number << " row " << cell.row << " column " << cell.column << " hangs from nothing";
    }
  }
}

TEST(LevelRules, EveryLevelHasALayoutOfItsOwn) {
  std::map<CellMap, int> owners;
  for (const ShippedLevel& level : shippedLevels()) {
    CellMap shape{};
    // Codes shrink to filled or empty, so two levels that differ only in their colours still count
    // as the same layout.
    std::ranges::transform(level.file.map, shape.begin(), [](int code) { return code != 0; });
    // When the shape is already there, emplace keeps the old entry, so owner->second is the
    // earlier level in the message.
    const auto [owner, isNew] = owners.emplace(shape, level.number);
    EXPECT_TRUE(isNew) << "levels " << owner->second << " and " << level.number << " fill the same cells";
  }
}

TEST(LevelRules, ModesTakeTurnsOnceAllAreKnown) {
  std::set<ModeGame> seen;
  int run = 0;
  for (const ShippedLevel& level : shippedLevels()) {
    // Level n is at index n - 1, so the one before it is at n - 2; the first test keeps level 1
    // from asking for index -1.
    const bool sameAsBefore = level.number > 1 && shippedLevels()[level.number - 2].file.mode == level.file.mode;
    run = sameAsBefore ? run + 1 : 1;
    seen.insert(level.file.mode);
    // Early levels may repeat a mode freely until the fourth one has appeared. That level starts a
    // new run of 1, so no earlier run is held against it.
    if (seen.size() == 4) {
      EXPECT_LE(run, kLongestModeRun) << "level " << level.number << " is the " << run << "th of its mode in a row";
    }
  }
}

}  // namespace
