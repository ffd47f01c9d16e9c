#pragma once

#include "common/prelude.h"

// Shows the frame rate in a debug build, and removes itself in any other.
class ShowFPS : public Component {
 public:
  float fpsMeasuringDelta = 2;

 private:
  void onStart() override;
  void onFrame() override;

  Ref<Text> label_;
  DateTime measuringSince_;
  int m_FrameCount = 0;
};

// Tries out the analytics, ad and social kits in a scene that has "Canvas/Button" and "Canvas/Avatar".
class Test : public Component {
 private:
  void onStart() override;
};

class TestAudio : public Component {};

// Marks for a profiler; without one they cost nothing.
struct ProfilerSample {
  static void BeginSample(std::string_view /*section*/) {}
  static void EndSample() {}
};
