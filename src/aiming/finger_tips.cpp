#include "aiming/finger_tips.h"

FingerTipManger& FingerTipManger::Instance() {
  static FingerTipManger instance;
  return instance;
}

// TODO: the finger and the speech overlay.
void FingerTipManger::ShowFinger() {}
void FingerTipManger::ShowFingerTip(Vec2 /*pos*/) {}
void FingerTipManger::BanFingerTip() {}
void FingerTipManger::ShowPeople(const std::string& /*text*/) {}
void FingerTipManger::BanPeopleBG() {}

// TODO: the introduction to the tasks.
void FingerTipManger::ShowUnlockTaskLead() {}
void FingerTipManger::ShowTaskSystem_Lead(ShowTakSystemLead /*type*/, float /*delayTime*/) {}
void FingerTipManger::BanTaskSystemLead() {}
