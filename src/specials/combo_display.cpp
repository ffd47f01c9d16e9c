/*
 * Shows the feedback for a shot: a combo badge with its effect, a praise banner with its sound,
 * and floating scores lettered by colour. The badge appears at ShotBallPostion, which has to be
 * set before GetCombonumber(value) and is put out of sight again by hideCombo. Both lettering
 * paths, by kind and by bubble, meet in fontOf.
 */
#include "specials/combo_display.h"

#include <algorithm>

#include "board/bubble_look.h"
#include "play/mainscript.h"
#include "shell/audio_manager.h"

namespace {

using Font = GameShowCombo::AllNumberFontType;

constexpr char kComboText[] = "Canvas/ComboText";
constexpr char kComboEffect[] = "Vfx_Combo_effect";
constexpr float kComboSeconds = 1;
constexpr float kOutermostCombo = 2.9f;  // any further out and the screen's edge would cut it
constexpr float kPraiseSeconds = 1.5f;

void replay(Object& effect) {
  effect.active(false);
  effect.active(true);
}

// Relies on the plain colours being numbered from 1 in the order of Font: number 3 gives index 2,
// Red. A kind that is neither soap nor plain falls back to Blue.
Font fontOf(BallColor kind) {
  if (kind == BallColor::soap) return Font::soap;
  return isPlain(kind) ? Font(static_cast<int>(kind) - 1) : Font::Blue;
}

}  // namespace

Ref<GameShowCombo> GameShowCombo::GetGameShowCombo() {
  if (!mGameShowCombo) SetGameShowCombo();
  return mGameShowCombo;
}

void GameShowCombo::SetGameShowCombo() { mGameShowCombo = findObject<GameShowCombo>("GameShowCombo"); }

void GameShowCombo::GetCombonumber(int value) {
  mCombonumber = value;
  if (value < 2) return;

  // Only x is kept within the screen: 3.5 becomes 2.9. With the out-of-sight default, x becomes
  // -2.9 but y stays -1000, so the badge remains hidden.
  const Vec2 place{std::clamp(ShotBallPostion.x, -kOutermostCombo, kOutermostCombo), ShotBallPostion.y};
  const Ref<Object> badge = findObject(kComboText);
  replay(*badge);
  badge->position(place);
  badge->at<Text>("text")->text = std::to_string(value);

  const Ref<Object> effect = object().at(kComboEffect);
  effect->position(place - Vec2{0, 0.5f});
  replay(*effect);
  after(kComboSeconds, [this] { hideCombo(); });
}

void GameShowCombo::hideCombo() {
  findObject(kComboText)->active(false);
  object().at(kComboEffect)->active(false);
  ShotBallPostion = EAMPPos;
}

void GameShowCombo::ShowComboAnimation(int fallCount) {
  logError("消除等级判定:{}", fallCount);
  // The highest threshold is tested first, so 15 earns WellDone and 8 or fewer earns nothing.
  if (fallCount >= 19) return praise(ShowComboType::Fantastic);
  if (fallCount >= 14) return praise(ShowComboType::WellDone);
  if (fallCount >= 9) return praise(ShowComboType::Awsome);
}

void GameShowCombo::praise(ShowComboType type) {
  // Praise asked for while the flag is up is dropped, not queued; the timer lowers it after 1.5
  // seconds.
  if (std::exchange(IsPlaiedSound, true)) return;
  after(kPraiseSeconds, [this] { IsPlaiedSound = false; });
  replay(*ComboFontShow->child(static_cast<int>(type)));
  AudioManager::Instance().PlaySound(enumName(type));
}

void GameShowCombo::ShowComboText(const std::string& mtext, Vec2 pos, float mscale, BallColor BallType) {
  if (BallType == BallColor::centerball) return;
  const BallColor color = isColorChanging(BallType) ? BallType : baseColorOf(BallType);
  mainscript::Instance->PopupScore(mtext, pos, mscale, GetFont(fontOf(color)));
}

const TextStyle& GameShowCombo::GetFontByBall(Ref<Object> bubble) const {
  return GetFont(fontOf(bubble->get<ColorBallScript>()->mainColor));
}
