/*
 * Keeps what a bubble earns by bouncing off bees: a count per bee stage under the bubble's name,
 * and a glow that brightens with the hits. The glows are borrowed children of one scene object and
 * go back to it in RecoverBallEffect.
 */
#include "specials/bee_hits.h"

#include <array>

#include "common/helpers.h"
#include "engine/render/drawable.h"

namespace {

using DictionaryExtension::TryGet;

constexpr Color Color_defalut = kTransparent;
constexpr Color Color_grade1 = kWhite.withAlpha(0.5f);
constexpr Color Color_grade2 = kWhite.withAlpha(0.8f);
constexpr Color Color_grade3 = kWhite;
constexpr std::array kGlowByGrade{Color_grade1, Color_grade2, Color_grade3};

}  // namespace

void BugScore::AddBallScore(const std::string& ballname, int stage) {
  BugStageData& hits = Dic_bugBallScore[ballname];
  ++(stage <= 1 ? hits.CollisionStage1Number : hits.CollisionStage2Number);
}

BugScore::BugStageData BugScore::GetScoreFormDic(const std::string& ballname) {
  return TryGet(Dic_bugBallScore, ballname);
}

EffectManger& EffectManger::Instance() {
  static EffectManger instance;
  return instance;
}

Ref<Object> EffectManger::GetMBallHtiEffect() {
  if (!mBallHitEffect) mBallHitEffect = findObject("BallHitEffect");
  return mBallHitEffect;
}

// The first hit borrows a glow at half strength, the second raises it to 0.8, the third to full,
// and the fourth returns early with grade 3. If no glow is spare, the grade stays 0 and the next
// hit tries again.
void EffectManger::SetBallEffect(Ref<Object> bubble) {
  const int grade = TryGet(Dic_countballGrade, bubble);
  if (!bubble->get<Sprite>()->enabled() || grade >= std::ssize(kGlowByGrade)) return;

  if (grade == 0 && GetMBallHtiEffect()->childCount() > 0) {
    const Ref<Object> spare = GetMBallHtiEffect()->child(0);
    spare->parent(bubble, Keep::Local);
    Dic_ball_balllight[bubble] = spare->get<Sprite>();
  }
  if (const Ref<Sprite> glow = TryGet(Dic_ball_balllight, bubble)) {
    glow->color = kGlowByGrade[grade];
    Dic_countballGrade[bubble] = grade + 1;
  }
}

void EffectManger::RecoverBallEffect(Ref<Object> bubble) {
  if (const Ref<Sprite> glow = TryGet(Dic_ball_balllight, bubble)) {
    glow->object().parent(GetMBallHtiEffect(), Keep::Local);
    glow->color = Color_defalut;
  }
  Dic_ball_balllight.erase(bubble);
}

void EffectManger::CleanBallLight() {
  *this = {};
  // The counts are static members of another class, which the assignment above doesn't reach.
  BugScore::clear();
}

// The first area stored for a cell stays; later ones are ignored until CleanBallLight.
void EffectManger::AddDataToDic_ColorMeshList(Ref<Object> cell, std::vector<Ref<Object>> area) {
  Dic_colorMeshList.try_emplace(cell, std::move(area));
}

std::vector<Ref<Object>> EffectManger::GetListFormDicColorMeshList(Ref<Object> cell) const {
  return TryGet(Dic_colorMeshList, cell);
}
