/*
 * Scores a bubble that touches a cup and then removes it. The order matters: splash and score come
 * first, because they read the bubble's name, hits and state, and SplashDestroy() follows. A
 * further contact finds the bubble being removed and is ignored. The time and level of the last
 * score text are kept between contacts, so that texts in quick succession can be stacked.
 */
#include "play/pot.h"

#include <array>

#include "board/object_pool.h"
#include "engine/render/particles.h"
#include "play/ball.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "shell/audio_manager.h"
#include "specials/bee_hits.h"
#include "specials/color_changer.h"
#include "specials/combo_display.h"

using namespace play;

namespace {

constexpr float kSplashLifetime = 2;
constexpr float kScoreStackStep = 0.42f;

// Banners come in this order; a cup with none of these words in its name has the last.
constexpr std::array kBannerWords{"Bule", "Pink", "Green", "Purple"};

// A name containing "Green" gives 2; one without any of the words gives the end position, 4. The
// result is used as a child index, so the words must keep the order of the banners.
int bannerIndexOf(const std::string& cupName) {
  const auto named = [&](const char* word) { return contains(cupName, word); };
  return int(std::ranges::find_if(kBannerWords, named) - kBannerWords.begin());
}

}  // namespace

void Pot::onContact(const Contact& contact) {
  Object& bubble = *contact.other;
  // One that lands on the edge between two cups scores in the first only.
  if (!contains(bubble.name(), kBubbleName) || bubble.removing()) return;
  PlaySplash(bubble, contact.point);
  AudioManager::PlaySound();
  bubble.get<ball>()->SplashDestroy();
  flashBanner();
}

void Pot::PlaySplash(Object& bubble, Vec2 point) {
  GamePoolManager::Instance()
      .GetItem(splashPrefab, kSplashLifetime, true)
      ->position(object().position() + kSplashOffset);

  // Read before the record is dropped further down.
  const BugScore::BugStageData hits = BugScore::GetScoreFormDic(bubble.name());
  const int points = cupScore(score, mainscript::doubleScore, hits.CollisionStage1Number, hits.CollisionStage2Number);
  // Without a popup the bubble adds nothing to the score, yet the clean-up below still runs.
  if (points > 0 && !bubble.get<ball>()->GetIsHitTopBorder()) {
    turn().PopupScore(
        std::to_string(points), scorePlace(point), ShowTextScale, turn().GetGameShowCombo()->GetFontByBall(bubble));
  }
  if (turn().GetBoxCatapult_Grid()->LastShotBall == bubble) Ball_ChangeColorBall::ChangeColor_BanShotBall_false();
  BugScore::RemoveBallScore(bubble.name());
  EffectManger::Instance().RecoverBallEffect(bubble);
}

Vec2 Pot::scorePlace(Vec2 point) {
  const float now = gameTime();
  // A negative time means that nothing has scored yet, so the first text sits at level 0. At level
  // 2 a text stands 0.84 above the contact point.
  pile_ = lastScoreAt_ < 0 ? 0 : scoreStackLevel(now - lastScoreAt_, pile_);
  lastScoreAt_ = now;
  return point + Vec2{0, kScoreStackStep * float(pile_)};
}

void Pot::flashBanner() const {
  const Ref<Object> banner = findObject("Canvas_out/BottomBanner")->child(bannerIndexOf(object().name()));
  for (const Ref<Particles>& sparkles : banner->getAllInTree<Particles>()) {
    // Stopped first, so that sparkles still running for an earlier bubble start over.
    sparkles->stop();
    sparkles->play();
  }
}
