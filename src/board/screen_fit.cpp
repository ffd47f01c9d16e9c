/*
 * Derives the sizes and heights of a level's view from the shape of the screen. At creation the
 * nearest record sizes the cameras first, because the fire limit and the cups, and at start the
 * background, are placed by the main camera's resulting size. The two static limits are filled in
 * the same step, so their getters return 0 before it. The map's camera is fitted separately, from
 * a table of known shapes.
 */
#include "board/screen_fit.h"

#include <algorithm>

#include "board/backgrounds.h"
#include "common/layers.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "progress/game_data.h"

namespace {

constexpr float kSameShape = 0.01f;
constexpr float kUnfollowedMargin = 0.25f;

// A height at the reference camera size, and how it moves with each further unit of size.
struct FittedHeight {
  double atReference;
  double perUnit;

  // At camera size 8, which is 1.2 above the reference, the fire limit is 5.5 + 1.2 * 0.955, about
  // 6.65, and the cups sit at about -6.66.
  float at(float cameraSize) const {
    return float((cameraSize - GameScreenFit::kReferenceSize) * perUnit + atReference);
  }
};

constexpr FittedHeight kFireLimit{5.5, 0.9550561749593515};
constexpr FittedHeight kCups{-5.35, -1.0915034040442826};
constexpr FittedHeight kBackground{0, -1};

void sizeCameras(const GameScreenFit::ScreenData& record) {
  for (const char* name : {cameras::kOut, cameras::kPanels, cameras::kWorld, cameras::kTutorial}) {
    findObject<Camera>(name)->size = record.CamerSize;
  }
  for (const char* name : {cameras::kMain, cameras::kScore}) {
    // A record of size 8 that does not follow gives these two 7.75, and the heights computed later
    // use that smaller value.
    findObject<Camera>(name)->size = record.CamerSize - (record.IsFollow ? 0 : kUnfollowedMargin);
  }
}

float mainCameraSize() { return findObject<Camera>(cameras::kMain)->size; }

}  // namespace

const GameScreenFit::ScreenData& GameScreenFit::recordFor(const std::vector<ScreenData>& records, Vec2 screenSize) {
  // All that are close enough count as equally near, so that the first of them wins.
  const auto mismatch = [shape = screenSize.x / screenSize.y](const ScreenData& record) {
    const float difference = std::abs(shape - float(record.Width) / float(record.Height));
    return difference < kSameShape ? 0 : difference;
  };
  // The first of several equal minimums is returned. With no records at all, at() throws.
  return records.at(std::ranges::min_element(records, {}, mismatch) - records.begin());
}

void GameScreenFit::onCreate() {
  const ScreenData& record = recordFor(ScreenDataManager, screen::size());
  logInfo("屏幕适配:{}:{}x{}=>{}", enumName(record.CameraType), screen::size().x, screen::size().y, record.CamerSize);
  sizeCameras(record);

  FireballShowLimit = kFireLimit.at(mainCameraSize());
  logWarning("Fireballshowlimit:{}", FireballShowLimit);
  TopBorederMinHeight = record.TopBorderPos;

  const Ref<Object> stage = findObject("MainCameraObject");
  stage->at("Cups")->position({0, kCups.at(mainCameraSize())});
  Game_BGManager::Instance().SettingBG(GetGameData::GetOpeningLevel(), stage->at("Background"));
}

void GameScreenFit::onStart() {
  for (const char* path : {"MainCameraObject/Background/Bg_pop", "MainCameraObject/Background/BG"}) {
    if (const Ref<Object> background = findObject(path)) background->position({0, kBackground.at(mainCameraSize())});
  }
}

std::optional<float> CameraSize::sizeFor(Vec2 screenSize) {
  // By height over width, in hundredths.
  constexpr std::pair<int, float> kKnownShapes[] = {
      {160, 6.4f}, {178, 7.1f}, {150, 6}, {133, 5.34f}, {167, 6.68f}, {200, 8}, {207, 8.27f}, {125, 5}};
  // A 1080x1920 screen gives 178 and so size 7.1.
  const int shape = int(std::nearbyint(100.0 * screenSize.y / screenSize.x));
  for (const auto& [known, size] : kKnownShapes) {
    if (shape == known) return size;
  }
  if (shape > 210) return 8.45f;
  // Reached for 201 to 210 except 207, which the table answers. A 1080x2220 screen gives 206 and
  // the size (2220 - 2160) * 0.0045 + 8 = 8.27.
  if (shape > 200) return (screenSize.y - 2 * screenSize.x) * 0.0045f + 8;
  return std::nullopt;
}

void CameraSize::onStart() {
  if (scenes::activeName() != "map") return;
  if (const std::optional<float> size = sizeFor(screen::size())) object().get<Camera>()->size = *size;
}
