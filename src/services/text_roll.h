#pragma once

#include "common/prelude.h"

// On a promotion area's "TextRoll": while active, the area shows its GIF and rolls its description sideways.
class mTextRoll : public Component {
 public:
  Ref<ScrollView> mRect;
  Ref<Object> InfoRect;
  float MoveSpeed = 4;  // per frame

  void TextMove();
  // At the end of a roll: hands over to the next area, once the player has tapped a rating slider.
  void Destory();
  void ShowGif();
  void ClsoeGif();

 private:
  void onCreate() override;
  void onEnable() override;
  void onFrame() override { TextMove(); }
  void rewind();
};
