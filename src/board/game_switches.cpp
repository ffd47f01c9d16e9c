/*
 * Keeps run-wide switches in static fields and the record of shown lead-ins in prefs. Setters with
 * a side effect live here: the aim line follows its switch at once, and CloseLineOnAngle reaches
 * it through GetGameShowLine.
 */
#include "board/game_switches.h"

#include <algorithm>

#include "aiming/aim.h"
#include "common/boost_type.h"
#include "kits/device/device.h"
#include "progress/game_data.h"
#include "shell/function_manager.h"

namespace {

constexpr const char* kTaskLeadKey = "ShowTaskLead";
constexpr int kTaskLeadLevel = 5;
constexpr int kFiveMovesGift = 3;

std::string leadKey(int level) { return fmt::format("LeadLevel{}", level); }

}  // namespace

void MGameSwitch::GetGameLogicActiveStatue(bool on) {
  GameLogicActive = on;
  // Counts every call with false, even when the logic is already off, so a second pause shows up
  // as a changed count.
  if (!on) ++switchOffs;
}

void MGameSwitch::GetGameShowLine(bool shown) {
  GameShowLine = shown;
  const Ref<DrawLine> aim = DrawLine::GetDraswLine();
  // Without an aim object the switch is still stored; there is just no line to change.
  if (!aim) return;
  if (shown) {
    aim->Showline();
  } else {
    aim->Closeline();
  }
}

void MGameSwitch::CloseLineOnAngle(bool closed) {
  mCloseLineOnAngle = closed;
  if (mFunctionManager::Instance().GetmGameEffecting() != mFunctionManager::GameEffectType::None)
    GetGameShowLine(!closed);
}

// Only once that level has been won: the task entry, which the lead-in points at, shows from the next level on.
bool MGameSwitch::UnlockTaskLevel() {
  // With level 5 as the open level, it needs a star on 5 and none yet on 6.
  return prefs::getString(kTaskLeadKey) != "true" && mFunctionManager::GetOpenLevel() == kTaskLeadLevel &&
         GetGameData::GetLevelStart(kTaskLeadLevel) > 0 && GetGameData::GetLevelStart(kTaskLeadLevel + 1) <= 0;
}

void MGameSwitch::UnlockTaskLevel(bool shown) {
  if (shown) prefs::setString(kTaskLeadKey, "true");
}

bool MGameSwitch::LeadManager::IsOpenLead() {
  const int level = GetGameData::GetOpeningLevel();
  if (std::ranges::count(LeadLevelNumber, level) == 0) return false;
  // A level with no stored entry reads as "false", that is, unseen.
  const bool unseen = prefs::getString(leadKey(level), "false") == "false";
  if (kits::device().platform() == kits::Platform::Android) return unseen && GetGameData::GetLevelStart(level) < 1;
  logError("正式版需要更改该部分逻辑");
  return unseen;
}

void MGameSwitch::LeadManager::HadLead(int level) { prefs::setString(leadKey(level), "true"); }

void MGameSwitch::PropManage::GetInfiniteAddFiveBall(bool free) {
  InfiniteAddFiveBall = free;
  if (free) GetGameData::AddGamePropData(BoostType::FiveBallsBoost, kFiveMovesGift);
}
