#pragma once

#include "common/prelude.h"

// Shows a spinner or a failure mark, following the state of the game server's client.
class LoadingAuto : public Component {
 public:
  Ref<Object> mLoading;    // child 0 is the spinner, child 1 the failure mark
  bool IsDestory = false;  // shows the state once, without listening
  Vec2 LoadingPostion{0};

  void ChangeStatue();
  void RemoveListen();

 private:
  void onEnable() override;
  void hideMarks();
};

struct ListenLoadingStatue {
  static inline std::vector<Ref<LoadingAuto>> loadingAutos;

  static void Add(Ref<LoadingAuto> widget);
  static void Remove(Ref<LoadingAuto> widget);
  static void Notify();
};
