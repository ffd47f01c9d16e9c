#pragma once

#include <array>
#include <string>

#include "common/ball_color.h"
#include "common/prelude.h"
#include "engine/ui/text.h"

// Tells the player how well a shot went: the combo number, the praise, and the lettering of the floating scores.
class GameShowCombo final : public Component {
 public:
  // Also the index of the banner and the name of the sound.
  enum class ShowComboType { Awsome, Fantastic, WellDone };
  enum class AllNumberFontType { Blue, Green, Red, Violet, Yellow, soap };

  static constexpr Vec2 EAMPPos{-1000, -1000};  // out of sight

  Ref<Object> ComboFontShow;
  TextStyle MyFont;
  std::array<TextStyle, 6> AllNumberFont;
  Vec2 ShotBallPostion = EAMPPos;  // where the next combo number appears

  static Ref<GameShowCombo> GetGameShowCombo();
  static void SetGameShowCombo();

  int GetCombonumber() const { return mCombonumber; }
  void GetCombonumber(int value);  // shown from 2 on
  void ShowComboAnimation(int fallCount);
  // Adds the number to the score and floats it up in the bubble's colour.
  void ShowComboText(const std::string& mtext, Vec2 pos, float mscale, BallColor BallType);
  const TextStyle& GetFontByBall(Ref<Object> bubble) const;
  const TextStyle& GetFont(AllNumberFontType type) const { return AllNumberFont.at(static_cast<size_t>(type)); }

 private:
  void praise(ShowComboType type);
  void hideCombo();

  static inline Ref<GameShowCombo> mGameShowCombo;
  bool IsPlaiedSound = false;
  int mCombonumber = 0;
};
