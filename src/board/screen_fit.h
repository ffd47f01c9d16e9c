#pragma once

#include <optional>
#include <vector>

#include "common/prelude.h"

// Fits the level's cameras, cups, ceiling and background to the shape of the screen.
class GameScreenFit final : public Component {
 public:
  enum class CameraType { MainCamera, Camera_out, Camera_ball, Camera_ui, Camera_ui_1 };

  struct ScreenData {
    int Width;
    int Height;
    float CamerSize;
    GameScreenFit::CameraType CameraType = GameScreenFit::CameraType::MainCamera;
    bool IsFollow = true;  // off: the main camera and the score camera show a little less
    float TopBorderPos = -0.48f;
  };

  static constexpr float kReferenceSize = 6.8f;

  // The lowest height of the field's holder when a level opens.
  static float GetTopBorederMinHeight() { return TopBorederMinHeight; }
  // Above this a fire bubble has left the field.
  static float GetFireballshotLimit() { return FireballShowLimit; }
  // The first record of about that shape, or else the nearest.
  static const ScreenData& recordFor(const std::vector<ScreenData>& records, Vec2 screenSize);

  std::vector<ScreenData> ScreenDataManager;  // set by the scene

 private:
  void onCreate() override;
  void onStart() override;

  static inline float TopBorederMinHeight = 0;
  static inline float FireballShowLimit = 0;
};

// Sizes the map's camera for the shape of the screen.
class CameraSize final : public Component {
 public:
  // Nothing for a shape that keeps the size the scene gave.
  static std::optional<float> sizeFor(Vec2 screenSize);

 private:
  void onStart() override;
};
