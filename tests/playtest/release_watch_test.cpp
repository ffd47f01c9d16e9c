#include <gtest/gtest.h>

#include "drive/autoplay/release_watch.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"
#include "specials/color_changer.h"

namespace {

// A ban on shots that keeps the aim's cell in sight, as the colour-changing bubbles' ban does.
void banShots(bool banned) {
  banned ? Ball_ChangeColorBall::ChangeColor_BanShotBall_true() : Ball_ChangeColorBall::ChangeColor_BanShotBall_false();
}

struct Release {
  const char* what;
  bool promptOver;  // the rating prompt covers the level, which goes on taking shots under it
  bool bannedAtThePress;
  bool bannedAtTheRelease;
  Vec2 letGoAt;
  bool fires;
  int refusals;
};

// Held high over the field, where the aim shows a cell; let go below the launcher, where it shows none.
constexpr Vec2 kHigh{0, 2};
constexpr Vec2 kBelowTheLauncher{2, -2.8f};

// A press made while the level takes shots promises one: let go where the aim shows a cell, the loaded bubble fires.
// A release low down, where the aim shows nothing, a press made while shots were banned and one on a panel promise
// nothing. Shots are taken in between, so that the aim shows its cell.
TEST(ReleaseWatch, TellsAReleaseThatShootsNothingAfterAReadyPressWithTheAimOnACell) {
  const std::array releases{
      Release{"a shot", false, false, false, kHigh, true, 0},
      Release{"a release refused by a ban that came during the hold", false, false, true, kHigh, false, 1},
      Release{"a release below the launcher", false, false, false, kBelowTheLauncher, false, 0},
      Release{"a press made while shots were banned, let go while they are banned again", false, true, true, kHigh,
          false, 0},
      Release{"a press and release on the rating prompt", true, false, false, kHigh, false, 0},
  };
  const TableSetup field{.rows = {"bbbbbbbbbbb", "bbbbbbbbbb."}};
  Table table(field);
  for (const Release& release : releases) {
    SCOPED_TRACE(release.what);
    if (&release != &releases.front()) table.restart(field);
    autoplay::ReleaseWatch watch;
    int refusals = 0;
    table.game.afterEachTick([&] { refusals += watch.look() ? 1 : 0; });
    table.ready();
    const Ref<ball> loaded = play::launcherBubble()->get<ball>();
    if (release.promptOver) {
      table.game.key('r');
      table.game.wait(1);
    }

    banShots(release.bannedAtThePress);
    table.game.tick();
    table.game.press(kHigh);
    banShots(false);
    table.game.move(release.letGoAt);
    banShots(release.bannedAtTheRelease);
    table.game.tick();
    table.game.release();
    banShots(false);
    table.game.tick();

    EXPECT_EQ(loaded->HadShoot, release.fires);
    EXPECT_EQ(refusals, release.refusals);
    table.game.afterEachTick(nullptr);
  }
}

}  // namespace
