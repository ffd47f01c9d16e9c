// What reaches the screen: the game draws into a hidden window, and its picture is read back.

#include <gtest/gtest.h>

#include <set>

#include "drive/temporary_folder.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "meta/on_the_map.h"
#include "play/running_level.h"
#include "play/table.h"

namespace {

using Pixel = std::array<int, 3>;

class Picture {
 public:
  explicit Picture(Driver& game) {
    const TemporaryFolder folder;
    game.screenshot(folder / "screen.png");
    bitmap_ = decodeBitmap(files::read(folder / "screen.png").value_or("")).value_or(Bitmap{});
  }

  glm::ivec2 size() const { return {bitmap_.width, bitmap_.height}; }

  // From the bottom left, as the driver counts.
  Pixel at(Vec2 screenPoint) const {
    const int column = std::clamp(int(screenPoint.x), 0, bitmap_.width - 1);
    const int row = std::clamp(bitmap_.height - 1 - int(screenPoint.y), 0, bitmap_.height - 1);
    const std::size_t first = (std::size_t(row) * bitmap_.width + column) * 4;
    return {bitmap_.bytes[first], bitmap_.bytes[first + 1], bitmap_.bytes[first + 2]};
  }

  int colours() const {
    std::set<Pixel> seen;
    for (std::size_t first = 0; first + 3 < bitmap_.bytes.size(); first += 4 * 97) {
      seen.insert({bitmap_.bytes[first], bitmap_.bytes[first + 1], bitmap_.bytes[first + 2]});
    }
    return int(seen.size());
  }

 private:
  Bitmap bitmap_;
};

int difference(const Pixel& a, const Pixel& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

Vec2 onScreen(const Ref<Object>& object) { return Camera::main()->worldToScreen(object->position()); }

TEST(Drawing, BubblesShowTheirColourAndTheAimDrawsAGuideUpTheField) {
  Table table({.rows = {"bbbbbbbbbbb", "rrrrrrrrrrr"}});
  const Picture resting(table.game);
  ASSERT_EQ(resting.size(), glm::ivec2(720, 1280));
  const Pixel blue = resting.at(onScreen(table.cell(0, 5)));
  const Pixel red = resting.at(onScreen(table.cell(1, 5)));
  EXPECT_GT(blue[2], blue[0] + 60) << "a blue bubble";
  EXPECT_GT(red[0], red[2] + 60) << "a red bubble";

  // The guide runs from the launcher towards the pointer.
  const Vec2 launcher = onScreen(play::launcherBubble());
  const Vec2 aim = onScreen(table.cell(1, 5)) + Vec2{0, -80};
  table.game.press(Camera::main()->screenToWorld(aim));
  table.game.wait(0.1f);
  const Picture aiming(table.game);
  const auto changedAlongTheAim = [&](const Picture& picture) {
    int changed = 0;
    for (float share = 0.3f; share < 0.9f; share += 0.01f) {
      const Vec2 point = glm::mix(launcher, aim, share);
      changed += difference(resting.at(point), picture.at(point)) > 30;
    }
    return changed;
  };
  const int dotted = changedAlongTheAim(aiming);
  EXPECT_GT(dotted, 10) << "the guide's dots are drawn along the aim";
  table.game.move(Camera::main()->screenToWorld(launcher + Vec2{0, 40}));
  table.game.release();
  table.game.wait(0.5f);

  // An armed booster draws a solid line as well.
  table.arm("FireBallBoost");
  table.game.press(Camera::main()->screenToWorld(aim));
  table.game.wait(0.1f);
  const Picture armed(table.game);
  table.game.release();
  // The field is dimmed around it, so the line is told by its glow against a path beside it.
  const auto glowingAlong = [&](Vec2 offset) {
    int glowing = 0;
    for (float share = 0.3f; share < 0.9f; share += 0.01f) {
      const Pixel pixel = armed.at(glm::mix(launcher, aim, share) + offset);
      glowing += pixel[0] + pixel[1] + pixel[2] > 600;
    }
    return glowing;
  };
  EXPECT_GT(glowingAlong(Vec2{0}), 50) << "a line, not only dots";
  EXPECT_LT(glowingAlong(Vec2{60, 0}), 5);
}

// Without colour the five still stand apart by their shade, not only by their faces: each row of one colour is
// measured over its bubbles, from the darkest to the lightest.
TEST(Drawing, TheFiveColoursHaveShadesOfTheirOwn) {
  Table table({.rows = {"vvvvvvvvvvv", "rrrrrrrrrrr", "bbbbbbbbbbb", "ggggggggggg", "yyyyyyyyyyy"}});
  const Picture field(table.game);
  const auto shadeOfRow = [&](int row) {
    constexpr float kReach = 18;  // design pixels, within the bubble's rim
    double sum = 0;
    int count = 0;
    for (int column = 2; column <= 8; ++column) {
      const Vec2 centre = onScreen(table.cell(row, column));
      for (float x = -kReach; x <= kReach; x += 3) {
        for (float y = -kReach; y <= kReach; y += 3) {
          const Pixel pixel = field.at(centre + Vec2{x, y});
          sum += 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2];
          ++count;
        }
      }
    }
    return sum / count;
  };
  constexpr double kApart = 15;  // of 255
  for (int row = 0; row + 1 < 5; ++row) {
    EXPECT_GT(shadeOfRow(row + 1) - shadeOfRow(row), kApart) << "rows " << row << " and " << row + 1;
  }
}

TEST(Drawing, TheMapIsDrawnWithThePlayersRoundPortrait) {
  Driver game;
  game.server().script("/sign/rewardlist", kServerError);
  openMap(game, 3);
  const Picture map(game);
  EXPECT_GT(map.colours(), 500) << "a drawn map, not a plain screen";

  // The portrait is cut to a circle: its corners show what lies behind it.
  const Ref<Object> portrait = game.find("Character/BG/Canvas1/Image");
  ASSERT_TRUE(portrait);
  const Vec2 centre = game.centreOf("Character/BG/Canvas1/Image");
  const Rect square = portrait->rect();
  const Vec2 corner =
      Camera::main()->worldToScreen(portrait->toWorld().point(glm::mix(square.centre(), square.max, 0.9f)));
  portrait->active(false);
  game.tick();
  const Picture behind(game);
  EXPECT_GT(difference(map.at(centre), behind.at(centre)), 30) << "the portrait is drawn";
  EXPECT_LT(difference(map.at(corner), behind.at(corner)), 30) << "a corner of its square is left out";
}

}  // namespace
