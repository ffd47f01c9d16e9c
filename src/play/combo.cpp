#include "board/level_builder.h"
#include "board/object_pool.h"
#include "engine/audio/sound.h"
#include "play/mainscript.h"
#include "shell/sound_base.h"
#include "specials/bee.h"
#include "specials/combo_display.h"

namespace {

constexpr int kStepsToDoubleScore = 6;
constexpr size_t kMostBees = 6;
constexpr int kBeesLostAtBreak = 2;

std::vector<Ref<Bug>> beesInPlace() {
  std::vector<Ref<Bug>> bees;
  for (const Ref<Object>& place : findObject("Spiders")->children()) {
    if (place->childCount() > 0) bees.push_back(place->child(0)->get<Bug>());
  }
  return bees;
}

Bug& anyOf(const std::vector<Ref<Bug>>& bees) { return *bees.at(gameRandom().below(0, int(bees.size()))); }

void playStep(int step) {
  SoundBase& bank = *SoundBase::Instance;
  bank.mAudioSource->playOnce(bank.combo.at(std::min(step, kStepsToDoubleScore) - 1));
}

}  // namespace

// One step a shot, and only while every shot since the last break has added its own.
void mainscript::AddComboCount() {
  if (ShotBallNumber - _ComboCount != ShotballNumber_ComboDistance + 1) return;
  playStep(++_ComboCount);
  creatorBall::Instance->CreateBug(lastBall);
  if (_ComboCount >= kStepsToDoubleScore) {
    playStep(_ComboCount);
    doubleScore = 2;
  }
}

// A shot that has added its step cannot break the run as well.
void mainscript::InitComboCount() {
  if (ShotBallNumber - _ComboCount == ShotballNumber_ComboDistance) return;
  _ComboCount = 0;
  DestroyBugs();
  doubleScore = 1;
  ShotballNumber_ComboDistance = ShotBallNumber;
}

void mainscript::DestroyBugs() {
  for (int sent = 0; sent < kBeesLostAtBreak; ++sent) {
    const std::vector<Ref<Bug>> bees = beesInPlace();
    if (bees.empty()) return;
    anyOf(bees).MoveOut();
    GetGameShowCombo()->GetCombonumber(0);
  }
}

// A new bee while there is room; after that, one of them is promoted.
void creatorBall::CreateBug(Vec2 position, int) {
  std::vector<Ref<Bug>> bees = beesInPlace();
  if (bees.size() < kMostBees) {
    const Ref<Object> newcomer = GamePoolManager::Instance().GetItem(bug_hd, false, 0, false);
    const Ref<Bug> bee = newcomer->get<Bug>();
    bee->poolParent = newcomer->parent();
    newcomer->position(position);
    bee->mStart();
  } else {
    std::erase_if(bees, [](const Ref<Bug>& bee) { return bee->color > 0; });
    if (!bees.empty()) anyOf(bees).ChangeColor(1);
  }
  const Ref<GameShowCombo> display = GetGameShowCombo();
  display->GetCombonumber(display->GetCombonumber() + 1);
}

void creatorBall::ShowBugs() {
  CreateBug({-10, -3});
  CreateBug({10, -3});
}
