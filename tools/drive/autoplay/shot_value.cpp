/*
 * Scores a shot by playing it out on a private copy of the field. `valueOfShot` hands that copy to
 * a `Trial`, which sets the bubble down, pops its group or charges for the clutter, sets off
 * special neighbours and last drops what no longer hangs. The steps share `field_` and `value_`,
 * so each one sees the cells that the earlier ones emptied, and a `Trial` is good for one play.
 */
#include "drive/autoplay/shot_value.h"

#include "board/hex_grid.h"

namespace autoplay {
namespace {

using Kind = FieldView::Kind;

constexpr std::size_t kSmallestGroup = 3;
constexpr float kCrackedIce = 0.6f;
constexpr float kObstacle = 2;
constexpr float kGoalCell = 4;
constexpr float kPair = 0.6f;
constexpr float kCoveredNeighbour = -0.12f;

// Plays one shot out on its own copy of the field.
class Trial {
 public:
  explicit Trial(FieldView field) : field_(std::move(field)) {}

  float play(int landing, BallColor color) {
    field_.cells[landing] = {field_.cells[landing].position, Kind::Colored, color};
    const std::vector<int> group = flood(
        {landing}, [&](const FieldView::Cell& cell) { return cell.kind == Kind::Colored && cell.color == color; });
    // Clearing the landing cell later pays its full worth, so this leaves the shot's own bubble a
    // net 1: beside a goal it is charged 3 here and paid 4 when it pops. A bubble that stays put
    // keeps the charge.
    value_ -= worthOf(landing) - 1;

    if (group.size() >= kSmallestGroup) {
      for (const int index : group) hit(index);
    } else if (popsAtTheCeiling(landing)) {
      // Emptied without `clear`, so that it earns nothing.
      field_.cells[landing].kind = Kind::Empty;
    } else {
      value_ += group.size() > 1 ? kPair : 0;
      // A pair with three occupied neighbours comes to 0.6 - 0.36 = 0.24; without the pair the
      // same spot costs 0.36.
      for (const int other : field_.neighbours(landing)) value_ += kindAt(other) == Kind::Empty ? 0 : kCoveredNeighbour;
    }
    // These go off at the touch, whether or not the shot made a group. One that already went is
    // empty by now, and a second hit adds nothing.
    for (const int other : field_.neighbours(landing)) {
      if (kindAt(other) == Kind::Bomb || kindAt(other) == Kind::Lightning || kindAt(other) == Kind::Mixer) hit(other);
    }
    dropTheLoose();
    return value_;
  }

 private:
  Kind kindAt(int index) const { return field_.cells[index].kind; }

  bool popsAtTheCeiling(int index) const {
    return field_.rowOf(index) == 0 && (field_.mode == ModeGame::CleanAllBall || field_.mode == ModeGame::Collect);
  }

  // Grows breadth first from the given cells, which are not themselves tested by `joins`. The list
  // is both the queue and the result, and `seen` keeps a cell from entering twice.
  template <class Joins>
  std::vector<int> flood(std::vector<int> reached, Joins joins) const {
    std::vector<bool> seen(field_.cells.size());
    for (const int index : reached) seen[index] = true;
    for (std::size_t next = 0; next < reached.size(); ++next) {
      for (const int other : field_.neighbours(reached[next])) {
        if (seen[other] || !joins(field_.cells[other])) continue;
        seen[other] = true;
        reached.push_back(other);
      }
    }
    return reached;
  }

  float worthOf(int index) const {
    const auto isGoal = [this](int other) { return kindAt(other) == Kind::Cake || kindAt(other) == Kind::Centre; };
    const bool inTopRow = field_.mode == ModeGame::Vertical && field_.rowOf(index) == 0;
    // The goal is asked first, so a stone beside a cake counts 4 and not 2.
    if (inTopRow || std::ranges::any_of(field_.neighbours(index), isGoal)) return kGoalCell;
    return kindAt(index) == Kind::Stone || kindAt(index) == Kind::Thorn ? kObstacle : 1;
  }

  void clear(int index) {
    if (kindAt(index) == Kind::Empty || kindAt(index) == Kind::Cake || kindAt(index) == Kind::Centre) return;
    value_ += worthOf(index);
    field_.cells[index].kind = Kind::Empty;
  }

  // Ice takes the first hit and shields what is under it. The kind is read before `clear` wipes
  // it, and the cell is empty before a bomb spreads, so two bombs side by side cannot set each
  // other off for ever.
  void hit(int index) {
    const Kind kind = kindAt(index);
    if (std::exchange(field_.cells[index].iced, false)) {
      value_ += kCrackedIce;
      return;
    }
    clear(index);
    if (kind == Kind::Bomb) {
      for (const int other : field_.neighbours(index)) hit(other);
    }
    if (kind == Kind::Lightning) {
      // The row goes through `clear` and not `hit`, so bombs in it vanish without a blast and ice
      // does not save a bubble.
      for (int column = 0; column < hex::kColumns; ++column) clear(index - index % hex::kColumns + column);
    }
  }

  // What reaches the top of the screen is taken to hang from something.
  void dropTheLoose() {
    std::vector<int> anchors;
    for (int index = 0; index < int(field_.cells.size()); ++index) {
      const bool hangs = (index < hex::kColumns && kindAt(index) != Kind::Empty) || kindAt(index) == Kind::Mixer;
      // On a rounded level the centre alone holds the field; elsewhere the top row and the mixers
      // do.
      if (field_.mode == ModeGame::Rounded ? kindAt(index) == Kind::Centre : hangs) anchors.push_back(index);
    }
    std::vector<bool> held(field_.cells.size());
    for (const int index : flood(anchors, [](const FieldView::Cell& cell) { return cell.kind != Kind::Empty; }))
      held[index] = true;
    for (int index = 0; index < int(held.size()); ++index) {
      if (!held[index]) clear(index);
    }
  }

  FieldView field_;
  float value_ = 0;
};

}  // namespace

float valueOfShot(FieldView field, int landing, BallColor color) {
  return Trial(std::move(field)).play(landing, color);
}

}  // namespace autoplay
