#include "online/ranking_panel.h"

#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/ranking.h"
#include "online/server_client.h"
#include "progress/game_data.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

using Field = mServer::userInfoList;

constexpr float kRevealDelay = 1;
constexpr float kRowPopSeconds = 0.2f;
constexpr float kClosingSeconds = 0.5f;
constexpr float kOwnRowRetrySeconds = 1;
constexpr const char* kCompleteMenu = "CanvasGlobal/MenuComplete";
constexpr int kMenuStars = 3;

}  // namespace

void mRankingPanel::onCreate() {
  mScrollView = object().at("Scroll View");
  mContent_Recttransform = mScrollView->at("Viewport/Content");
  const int level = GetGameData::GetOpeningLevel();
  object().at<Text>("Image/PanelBG/Level")->text = fmt::format("Level {}", level);
  mGameDate::GetRankingData(level, ShowMaxItemNumber, whileAlive([this] { Datasetting(); }));
  mRanking::GetUserRankingInfo(level);
}

void mRankingPanel::onEnable() {
  object().get<ClipPlayer>()->play(kOpeningClip);
  startRoutine(revealRows());
}

void mRankingPanel::onStart() {
  makeRows();
  ButtonExtension::SettingButton(object().at("Image/PanelBG/CloseBtn"), [this] { close(); });
}

// The partial ranking strip opens this panel past the stack.
void mRankingPanel::close() {
  playButtonSound();
  if (UIManager::Instance().topPanel().get() == this) {
    UIManager::Instance().PopPanel(true);
  } else {
    OnExit();
  }
}

// Covered while it opens, the panel takes its opened shape at once: its opening would fade it in again under what
// covers it.
void mRankingPanel::OnPause() {
  const Ref<ClipPlayer> player = object().get<ClipPlayer>();
  if (player->playing(kOpeningClip) && player->speed > 0) {
    player->time(std::numeric_limits<float>::infinity());  // held at the clip's end
    player->stop();
  }
  BasePanel::OnPause();
}

void mRankingPanel::OnExit() {
  acceptInput(false);
  stopRoutines();
  RecoverEffect();
  const Ref<ClipPlayer> player = object().get<ClipPlayer>();
  player->speed = -1;
  player->play(kOpeningClip);
  // The panel below takes input again at once, and a quick reopening must not get this dying one.
  UIManager::Instance().DestroyPanel(UIPanelType::RankingPanel);
  after(kClosingSeconds, [this] { object().remove(); });
}

Routine mRankingPanel::waitForPicture(std::string userId, Ref<Image> image, float interval) {
  Picture stored = ImageManager::Instance().GetPicFormLocal(userId);
  while (!stored) {
    co_await seconds(interval);
    stored = ImageManager::Instance().GetPicFormLocal(userId);
  }
  image->picture = stored;
}

void mRankingPanel::CloseEffect() {
  const Ref<Object> menu = findObject(kCompleteMenu);
  if (!menu) return;
  for (int number = 1; number <= kMenuStars; ++number) {
    const Ref<Object> star = menu->find(fmt::format("Image/Star{}", number));
    if (!star || !star->active()) continue;
    star->active(false);
    hiddenStars_.push_back(star);
  }
}

// Only what was hidden comes back, so stars not earned stay dark.
void mRankingPanel::RecoverEffect() {
  for (const Ref<Object>& star : std::exchange(hiddenStars_, {})) {
    if (star) star->active(true);
  }
}

Routine mRankingPanel::revealRows() {
  co_await seconds(kRevealDelay);
  mScrollView->parent(object().at("Image"));
  object().at("Image/UserInfo")->toFront();
  mScrollView->get<Group>()->opacity = 1;
  for (const Ref<Object>& row : mContent_Recttransform->children()) {
    row->scale(0);
    tween::scale(row, 1, kRowPopSeconds);
  }
}

void mRankingPanel::Datasetting() {
  const bool hasRows = !mGameDate::GetRankingDataFaile;
  mScrollView->get<ScrollView>()->vertical = hasRows;
  mItem->active(hasRows);
  object().at("Image/PanelBG/Empty")->active(!hasRows);
  if (!hasRows) return;
  layOutRows();
  UserinfoSetting();
}

void mRankingPanel::UserinfoSetting() {
  const std::string userId = mServer::Instance().GetUserID();
  const Ref<Object> own = object().at("Image/UserInfo");
  own->at<Text>("ranking")->text = mGameDate::GetUserItemInfo(userId, Field::rank);
  own->at<Text>("grade")->text = mGameDate::GetUserItemInfo(userId, Field::point);
  // Without a row of their own, the player keeps the avatar that they have chosen on this device.
  if (const std::string avatar = mGameDate::GetUserItemInfo(userId, Field::avatar); !avatar.empty()) {
    own->at<Image>("avatar/Avatar")->picture = mRanking::ownAvatar(avatar);
  }
  if (own->at<Text>("name")->text.empty()) after(kOwnRowRetrySeconds, [this] { UserinfoSetting(); });
}
