// The promise of the game: a shot goes where the aim said it would.

#include <gtest/gtest.h>

#include "board/cell_model.h"
#include "board/landing_cells.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"

namespace {

constexpr float kFlattestAim = 7.8f;  // degrees: half a unit up at the edge of the view

std::string nameOf(const Ref<Object>& cell) {
  const auto position = AllMeshsData::Instance().positionOf(cell);
  return position ? fmt::format("({}, {})", position->mrow, position->mcolumns) : "none";
}

// A shot that lands as predicted raises onPrediction and may raise several of the next three at
// once, say the top row's column 0 reached off a wall. An excused shot raises only excused, and a
// shot that misses its prediction raises nothing.
struct Tally {
  int onPrediction = 0;
  int outerColumn = 0;
  int topRow = 0;
  int banked = 0;
  int excused = 0;  // on a wheel the aim showed no cell: past the wheel, or after two bounces
};

class Sweep {
 public:
  // The first shots of each round stay where they land, so that later ones meet bubbles that were once shots.
  Sweep(ModeGame mode, std::vector<std::string> rows, size_t shotsPerRound)
      : table_({.mode = mode, .moves = 9999, .rows = std::move(rows)}), shotsPerRound_(shotsPerRound) {}

  // The aims are evenly spaced but taken out of order. With 121 of them the step is 164.4 / 120 =
  // 1.37 degrees, and index 1 takes the seventh step, 17.39 degrees. Each aim comes up exactly
  // once only if aims is no multiple of 7, and the division needs at least two aims.
  Tally run(int aims) {
    const int stride = 7;  // neighbouring aims would pile up in one place
    // An ASSERT inside fire() leaves only fire(), so the loop itself has to look for the failure
    // and stop.
    for (int index = 0; index < aims && !testing::Test::HasFatalFailure(); ++index) {
      fire(glm::mix(kFlattestAim, 180 - kFlattestAim, float(index * stride % aims) / float(aims - 1)));
    }
    return tally_;
  }

 private:
  void waitForRest() {
    // With five shots a round, the sixth call finds five bubbles and clears them before its own
    // shot.
    if (landed_.size() >= shotsPerRound_) {
      for (const Ref<Object>& bubble : std::exchange(landed_, {})) {
        // A bubble that has gone from the field meanwhile leaves an empty Ref here.
        if (bubble) bubble->remove();
      }
    }
    table_.settle();
    const Ref<Object> corner = table_.cell(0, 0);
    // Each pass compares the corner cell with where it stood 0.2 s earlier, and the first pass
    // with the origin. The field counts as still once the corner moves no more than 0.01 in that
    // time.
    for (Vec2 before{0}; glm::distance(std::exchange(before, corner->position()), corner->position()) > 0.01f;) {
      table_.game.wait(0.2f);
    }
  }

  void fire(float degrees) {
    SCOPED_TRACE(fmt::format("aim {:.2f} degrees", degrees));
    waitForRest();
    const Ref<Object> shot = play::launcherBubble();
    // Taken before the release, because the launcher moves on to another bubble while this one is
    // still to be followed.
    const Ref<ball> state = shot->get<ball>();

    table_.game.press(Table::kLauncher + directionOf(degrees) * 3.8f);
    table_.game.tick(2);
    // The prediction is read while the pointer is still held, so it is what the player saw at the
    // moment of letting go.
    const Ref<Object> predicted = GameBallPositionData::Instance().GetmNextBall;
    const bool shown = findObject<Sprite>("-Meshes/PrefabPoint")->color.a > 0;
    table_.game.release();
    ASSERT_TRUE(state->HadShoot) << "the release was lost";

    bool banked = false;
    const auto ended = [&] {
      // The check runs repeatedly during the flight, and the flag stays set once the shot has been
      // near a side wall.
      banked |= std::abs(shot->position().x) > 3.2f;
      return !state->setTarget && !state->enabled();
    };
    ASSERT_TRUE(table_.game.waitUntil(ended, 15)) << "the shot never ends";
    landed_.push_back(shot);
    // Off the wheel the prediction counts even when the aim's dots are invisible. On the wheel,
    // invisible dots turn it into null, which judge() excuses.
    judge(*state, shown || !play::onWheel() ? predicted : nullptr, banked);
  }

  void judge(const ball& shot, Ref<Object> predicted, bool banked) {
    const AllMeshsData& cells = AllMeshsData::Instance();
    if (!predicted) {
      ++tally_.excused;
      return;
    }
    EXPECT_EQ(nameOf(shot.mesh), nameOf(predicted));
    // EXPECT_EQ does not stop the function, so a shot in the wrong cell must leave here to stay
    // out of the tallies.
    if (shot.mesh != predicted) return;
    // The right cell is not enough: the bubble must also have come to rest at that cell's
    // position.
    EXPECT_LT(glm::distance(shot.object().position(), predicted->position()), 0.001f);

    const auto [row, column] = cells.positionOf(predicted).value();
    ++tally_.onPrediction;
    tally_.outerColumn += column == 0 || column == 10;
    tally_.topRow += row == 0;
    tally_.banked += banked;
  }

  Table table_;
  size_t shotsPerRound_;
  std::vector<Ref<Object>> landed_;
  Tally tally_;
};

struct Field {
  std::string name;
  ModeGame mode;
  std::vector<std::string> rows;
  size_t shotsPerRound;
  int aims;
  int onPrediction;  // at least: on a wheel some shots are shown no cell
  Tally atLeast;     // how often the hard places were met
};

// GoogleTest finds this by its name and prints the field's name instead of the raw bytes of the
// struct.
void PrintTo(const Field& field, std::ostream* out) { *out << field.name; }

// Where onPrediction equals aims, no shot may be excused. The wheel asks for 74 of 121, which
// leaves room for 47.
const Field kFields[] = {
    {"FlatField", ModeGame::Vertical, std::vector<std::string>(9, "###########"), 1, 121, 121,
        {.outerColumn = 6, .banked = 41}},
    {"RaggedFieldWithAnOpenCeiling", ModeGame::Vertical,
        {
            "..###.###..",
            "..##..##...",
            "...#...#...",
            "...#..#....",
            "...#...#...",
            "..#....#...",
        },
        5, 241, 241, {.outerColumn = 6, .topRow = 6}},
    {"RaggedFieldOfManyColours", ModeGame::Vertical,
        {
            "###########",
            "###########",
            "#bgrvybgrv#",
            "####.#####.",
            "#.##.##.###",
            "#.#...#..#.",
            "#.#...#...#",
            "#.....#...#",
            "#.....#...#",
        },
        8, 241, 241, {}},
    {"Wheel", ModeGame::Rounded,
        {
            "...........",
            "...#..#....",
            "....###....",
            "...####....",
            "..###C###..",
            "...####....",
            "....###....",
            "...#..#....",
        },
        3, 121, 74, {}},
};

class AimSweep : public testing::TestWithParam<Field> {};

TEST_P(AimSweep, EveryShotLandsWhereTheAimSaid) {
  const Field& field = GetParam();
  const Tally tally = Sweep(field.mode, field.rows, field.shotsPerRound).run(field.aims);
  // A shot in the wrong cell, or a sweep cut short, leaves this sum below the number of aims.
  EXPECT_EQ(tally.onPrediction + tally.excused, field.aims);
  EXPECT_GE(tally.onPrediction, field.onPrediction);
  EXPECT_GE(tally.outerColumn, field.atLeast.outerColumn);
  EXPECT_GE(tally.topRow, field.atLeast.topRow);
  EXPECT_GE(tally.banked, field.atLeast.banked);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, AimSweep, testing::ValuesIn(kFields),
    [](const testing::TestParamInfo<Field>& info) { return info.param.name; });

}  // namespace
