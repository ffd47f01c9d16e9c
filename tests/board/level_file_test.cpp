/*
 * Checks how a level's text becomes a LevelFile and how LevelData takes it over. parseLevelFile
 * either returns the whole level or throws a LevelFileError with line and reason; adopt() then
 * replaces the static state that the running level reads.
 */
#include "board/level_file.h"

#include <gmock/gmock.h>

#include "board/level_data.h"
#include "common/target.h"
#include "support/level_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string repeated(const std::string& line, int times) {
  std::string text;
  while (times-- > 0) text += line;
  return text;
}

TEST(LevelFile, ReadsHeadersInAnyOrderAndRowsFromTheTop) {
  // Covers the lenient side of the format: carriage returns, doubled blanks and slashes, and a
  // plus sign. An empty line is skipped, while a line of blanks counts as a row. A repeated header
  // overrides the earlier one, so MODE 3 wins over MODE 1.
  const LevelFile level = parseLevelFile(
      "STARS 10/ 20 //30\r\nMODE 1\nSIZE 11/3\n\n3  1 9\r\n  \n3 5 17 24\nLIMIT 0/+25\nCOLOR LIMIT 4\nMODE 3\n");

  EXPECT_EQ(level.mode, ModeGame::CleanAllBall);
  EXPECT_EQ(level.moves, 25);
  EXPECT_EQ(level.colorLimit, 4);
  EXPECT_THAT(level.starScores, ElementsAre(10, 20, 30));
  EXPECT_EQ(level.map[2], 9);
  EXPECT_EQ(level.map[11], 0) << "a line of blanks is an empty row";
  EXPECT_EQ(level.map[2 * 11 + 3], 24);
  // Colours are listed in the order in which they first appear, each once.
  EXPECT_THAT(level.colors, ElementsAre(BallColor::red, BallColor::blue, BallColor::yellow));
}

TEST(LevelFile, NamesTheLineAndReasonOfWhatIsInvalid) {
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"SIZE 11/1\nCOLOR LIMIT 6\n6", 2, "colour count 6"},
      {"SIZE 11/1\n\n1 30", 3, "cell code 30"},
      {"SIZE 11/1\n1 -1", 2, "cell code -1"},
      {"SIZE 11/1\n1 x", 2, "whole number"},
      {"SIZE 11/1\n" + repeated("1 ", 12), 2, "more than 11"},
      {"SIZE 11/71\n" + repeated("1\n", 71), 72, "more than 70"},
      {"SIZE 11/66\n" + repeated("1\n", 66) + "MODE 1", 67, "rotating"},
      {"SIZE 12/1\n1", 1, "column count"},
      {"1 1\nSIZE 11/1", 1, "before the SIZE"},
      {"MODE 5", 1, "mode 5"},
      {"SIZE 11/1\nLIMIT 0/1\n1", 2, "move limit 1"},
      {"MODE 0\nSTARS 1/2", 2, "expected 3"},
      {"", 1, "no rows"},
  };
  for (const auto& invalid : cases) {
    SCOPED_TRACE(invalid.reason);
    try {
      parseLevelFile(invalid.text);
      ADD_FAILURE() << "accepted";
    } catch (const LevelFileError& error) {
      EXPECT_EQ(error.line, invalid.line);
      EXPECT_THAT(error.what(), HasSubstr(invalid.reason));
    }
  }
}

TEST(LevelData, AShortLevelKeepsNothingOfALongerOne) {
  LevelData::adopt(parseLevelFile("SIZE 11/70\n" + repeated("2 2\n", 70)));
  LevelData::adopt(parseLevelFile("SIZE 11/1\nLIMIT 0/4\n1"));

  // The map has 70 * 11 = 770 cells, and only one is filled now.
  EXPECT_EQ(std::ranges::count(LevelData::map, 0), 769);
  EXPECT_THAT(LevelData::colorsDict, ElementsAre(BallColor::blue));
  EXPECT_EQ(LevelData::LimitAmount(), 4);
}

TEST(LevelData, DrawsDistinctColoursForALevelThatNamesNone) {
  // Yellow and red come first whatever the limit, so a limit of 1 still gives two colours.
  for (const auto& [limit, count] : {std::pair{1, 2}, {4, 4}, {5, 5}}) {
    LevelData::adopt(parseLevelFile(fmt::format("SIZE 11/1\nCOLOR LIMIT {}\n6 6 9", limit)));
    const std::vector<BallColor>& colors = LevelData::colorsDict;
    ASSERT_EQ(std::ssize(colors), count);
    EXPECT_EQ(std::ssize(std::set(colors.begin(), colors.end())), count);
    EXPECT_EQ(colors[0], BallColor::yellow);
    EXPECT_EQ(colors[1], BallColor::red);
  }
}

TEST(LevelData, TheMapLearnsOnlyTheModeAndKeepsItPastTheLastLevel) {
  const Driver files(withLevelFile(7, "SIZE 11/1\nLIMIT 0/5\n1\nMODE 1\n"));
  LevelData::adopt(parseLevelFile("SIZE 11/1\nLIMIT 0/12\n2"));

  EXPECT_EQ(LevelData::GetTarget(7), Target::Cherry);
  EXPECT_EQ(LevelData::LimitAmount(), 12) << "nothing but the mode";
  // No file exists past the last level, so the mode read for level 7 stays in place.
  EXPECT_EQ(LevelData::GetTarget(LevelData::MaxLevel + 1), Target::Cherry);
  EXPECT_FALSE(LevelData::LoadLevel(LevelData::MaxLevel + 1));
}

}  // namespace
