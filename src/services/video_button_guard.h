#pragma once

#include "common/prelude.h"

// On a "LoadingArea" over a video button: covers the button while no rewarded ad is ready. It lifts by itself when
// one arrives, but comes back only when its panel asks again.
class AutoShowLoading : public Component {
 public:
  Signal<> Statue_Show;
  Signal<> Statue_Hide;

  void CheckVideoButtonStatue() { VideoButtonStatue(); }

 private:
  void onStart() override { VideoButtonStatue(); }
  void onRemove() override;
  void VideoButtonStatue();
  void cover(bool covered);

  Ref<Group> mCanvasGourp;
  bool IsAddDelegate = false;
};
