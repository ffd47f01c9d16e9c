#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/prelude.h"
#include "engine/physics/physics.h"

// Turns the held pointer into the path of the shot, chooses the cell it will land in, and shows both.
// aim_input.cpp reads the pointer, aim_path.cpp follows the path, aim_landing.cpp picks the cell, and aim_effects.cpp
// keeps the lines and sparkles.
class DrawLine final : public Component {
 public:
  // How a reflected path ends.
  struct HitData {
    std::optional<CastHit> hitBall;
    std::optional<CastHit> hitSoap;  // the first soap bubble on the way

    bool IsHitSoap() const { return hitSoap.has_value(); }
  };

  // The launcher, the first wall or hit, and the end of the second segment.
  static inline std::array<Vec2, 3> waypoints{};

  bool DrawLineUp = true;  // nobody is aiming
  bool LineTurnPointFromMouse = false;
  float ColorBallDis = 1.5f;  // the reach of the rainbow bubble
  bool IsUseDic = false;      // remember the rainbow's area per cell

  static Ref<DrawLine> GetDraswLine();

  bool draw() const { return mDraw; }
  void draw(bool aiming);
  int reflections() const { return RayRefractionNumber; }

  // Follows the path towards the pointer and predicts the landing cell.
  void R_CountPointLogic();
  // Parks the preview off the field. The prediction stays.
  void ResetNextBall();
  Ref<Object> GetPrefabPoint();
  void ClealEffectPostion();

  void ShowTargetPoint();
  void CloseTargetpoint();
  void Showline();
  void Closeline();

 private:
  // Each segment is drawn twice: a halo, and a core on top of it.
  enum class Segment { First, Second };

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void PlayPeopleSpineAnimation();
  void ResetPeopleStatue();

  void followPath();
  void endOn(const CastHit& hit);
  void endBehindSoap(const CastHit& hit);
  void reflectOff(const CastHit& wall);
  Vec2 ShowLightPoint2(Vec2 start, Vec2 middle);
  void RefractionHitData(HitData& data, Vec2 start, const CastHit& wall);

  void SettingTargetPoint(const CastHit& hit, bool IsTopBorder, bool isShowPrefabPoint);
  void showNoCell();
  void SettingNextballPosition(Vec2 point, bool IsTopBorder);
  void SetPrefabPointSR(bool show);
  void SetPrefabPointPos(Vec2 point);
  void IsShowColorBallEffect(bool IsTopBorder, Ref<Object> cell);
  void markRainbowArea(Ref<Object> cell);
  std::vector<Ref<Object>> rainbowArea(Ref<Object> cell) const;
  Ref<Object> GetEffectAreaShow();

  void ShowTargetPoint(Vec2 point);
  Ref<Object> GetmTargetPoint();
  void ShowPropLightPoint(Vec2 one, Vec2 two);
  void HideProplightPoint();
  void setLinePoint(Segment segment, int index, Vec2 point);
  void drawSecondSegment();
  const std::vector<Ref<Polyline>>& GetList_LR();

  static inline Ref<DrawLine> mDrawline;

  bool mDraw = false;
  bool IsPlaiedPeopleSpine = false;
  Vec2 dir{0};  // the pointer, in the world
  Vec2 lastMousePos{0};
  int RayRefractionNumber = 0;
  std::vector<Vec2> refractionPointsList;
  bool isPassSoap = false;
  bool TargetIsTopborder = false;

  Ref<Object> mPrefabPoint;
  Ref<Object> mEffectAreaShow;
  bool IsClean = false;  // the area marks are parked

  Ref<Object> mTargetPoint;
  bool HadShowTargetPoint = false;
  bool PropLightPointStatue = false;
  std::vector<Ref<Polyline>> List_LR;
};
