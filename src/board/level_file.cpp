/*
 * Turns the text of a level into a LevelFile, or throws an error that carries the number of the
 * offending line. The text is cut into lines, and each is tried as a header first and read as a
 * row of cell codes otherwise. Headers may come in any order, except that SIZE must stand before
 * the first row; a repeated header replaces the earlier one. parseLevelMode is the lenient way in,
 * which looks at MODE lines alone and does not throw for a bad one.
 */
#include "board/level_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"

using engine::split;
using engine::trimmed;

namespace {
// The fewest moves a level may give.
constexpr int kFewestMoves = 2;

// One line of the file, taken apart from the left. Every complaint carries the line's number.
class Line {
 public:
  Line(std::string_view text, int number) : text_(text), number_(number) {}

  // Each keyword is passed with its trailing blank, and a match is removed so that just the values
  // remain. A line that does not match is left as it was.
  bool takeKeyword(std::string_view keyword) {
    if (!text_.starts_with(keyword)) return false;
    text_.erase(0, keyword.size());
    return true;
  }

  std::vector<int> numbers(char separator) const {
    std::vector<int> values;
    for (const std::string& piece : split(text_, separator)) {
      // An empty piece is skipped, not read as 0, so two blanks between codes do no harm, but
      // "9//30" yields two numbers and not three.
      if (!trimmed(piece).empty()) values.push_back(integer(trimmed(piece)));
    }
    return values;
  }

  std::vector<int> fields(size_t count) const {
    std::vector<int> values = numbers('/');
    // Extra numbers are accepted and ignored by the callers; only too few are an error.
    if (values.size() < count) reject(fmt::format("expected {} number(s), found {}", count, values.size()));
    return values;
  }

  int within(int value, int lowest, int highest, std::string_view what) const {
    // Both ends are inclusive.
    if (value < lowest || value > highest) reject(fmt::format("{} {} is out of range", what, value));
    return value;
  }

  [[noreturn]] void reject(const std::string& reason) const { throw LevelFileError(number_, reason); }

 private:
  int integer(std::string_view word) const {
    // A leading plus is dropped before parsing, so "+5" reads as 5.
    const std::optional<int> value = engine::parseInt(word.starts_with('+') ? word.substr(1) : word);
    if (!value) reject(fmt::format("\"{}\" is not a whole number", word));
    return *value;
  }

  std::string text_;
  int number_;
};

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& piece : split(text, '\n')) {
    // Counted before blank lines are dropped, so that the number matches the line in the file. A
    // piece made of spaces alone is kept and takes up a row of empty cells.
    ++number;
    if (!piece.empty() && piece != "\r") lines.emplace_back(piece, number);
  }
  return lines;
}

ModeGame modeOn(const Line& line) {
  return static_cast<ModeGame>(line.within(line.fields(1)[0], 0, static_cast<int>(ModeGame::Collect), "mode"));
}

// Returns false for a line that is no header, which makes it a row.
bool readHeader(Line line, LevelFile& level) {
  // The line was passed by value, so taking the keyword off leaves the caller's copy whole.
  if (line.takeKeyword("MODE ")) {
    level.mode = modeOn(line);
  } else if (line.takeKeyword("SIZE ")) {
    const std::vector<int> size = line.fields(2);
    level.columns = line.within(size[0], 1, hex::kColumns, "column count");
    level.rows = size[1];
  } else if (line.takeKeyword("LIMIT ")) {
    const std::vector<int> limit = line.fields(2);
    level.limitType = static_cast<LIMIT>(limit[0]);
    // The launcher is loaded from the second slot, which stays empty on the last move: a level needs two to begin.
    level.moves = line.within(limit[1], kFewestMoves, std::numeric_limits<int>::max(), "move limit");
  } else if (line.takeKeyword("COLOR LIMIT ")) {
    // Just the upper end is bounded. A low or even negative count passes, and drawColors still
    // gives two colours for it.
    level.colorLimit = line.within(
        line.fields(1)[0], std::numeric_limits<int>::min(), static_cast<int>(kPlainColors.size()), "colour count");
  } else if (line.takeKeyword("STARS ")) {
    // The temporary vector lives until the end of this statement, long enough for the copy.
    std::copy_n(line.fields(3).begin(), 3, level.starScores.begin());
  } else {
    return false;
  }
  return true;
}

void readRow(const Line& line, int row, LevelFile& level) {
  if (level.columns == 0) line.reject("a row comes before the SIZE line");
  if (row >= hex::kMapRows) line.reject(fmt::format("more than {} rows", hex::kMapRows));
  const std::vector<int> codes = line.numbers(' ');
  // With the checks on the row and on the SIZE columns, this keeps the index below within the map:
  // at most (kMapRows - 1) * kColumns + kColumns - 1.
  if (std::ssize(codes) > hex::kColumns) line.reject(fmt::format("more than {} codes in a row", hex::kColumns));

  int cell = row * level.columns;
  for (const int code : codes) {
    level.map[cell++] = line.within(code, 0, static_cast<int>(kLastBallColor), "cell code");
    const auto color = static_cast<BallColor>(code);
    // Each plain colour is added once, at its first appearance. Special kinds are left out, so
    // random bubbles are not drawn from them.
    if (isPlain(color) && std::ranges::count(level.colors, color) == 0) level.colors.push_back(color);
  }
}

// The MODE line may follow the rows, so this is known only at the end.
void checkWheelFits(const LevelFile& level, const std::vector<Line>& rows) {
  // Starts at the first map row that the wheel's shift would push past the last row of cells.
  // Zeros there are fine, since LoadMap makes nothing for them.
  for (int cell = (hex::kCellRows - hex::kWheelRowShift) * hex::kColumns; cell < std::ssize(level.map); ++cell) {
    if (level.map[cell] != 0) rows.at(cell / hex::kColumns).reject("this row lies too low for a rotating level");
  }
}

}  // namespace

LevelFile parseLevelFile(std::string_view text) {
  LevelFile level;
  std::vector<Line> rows;
  for (const Line& line : linesOf(text)) {
    if (readHeader(line, level)) continue;
    // The number of rows read so far is the index of this one, so the line is added afterwards.
    readRow(line, static_cast<int>(rows.size()), level);
    rows.push_back(line);
  }
  if (rows.empty()) throw LevelFileError(1, "the file has no rows");
  if (level.mode == ModeGame::Rounded) checkWheelFits(level, rows);
  return level;
}

ModeGame parseLevelMode(std::string_view text, ModeGame fallback) {
  ModeGame mode = fallback;
  for (Line& line : linesOf(text)) {
    try {
      // The last valid line wins. A good MODE line followed by "MODE x" keeps the good value.
      if (line.takeKeyword("MODE ")) mode = modeOn(line);
    } catch (const LevelFileError&) {
      // The full reader reports this when the level is opened.
    }
  }
  return mode;
}
