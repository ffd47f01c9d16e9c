/*
 * Runs the won panel from the banner to the loading panel. OnEnter records the win and keeps the
 * panel hidden behind the banner; a timer then calls DelayOnEnter, which reveals the panel, fills
 * in the score and starts the star and record animations as routines. OnExit stops that timer,
 * fades the panel out and hands over to the loading panel, whose destination the button code has
 * chosen beforehand.
 */
#include "progress/won_panel.h"

#include "aiming/finger_tips.h"
#include "board/game_switches.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "common/helpers.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "progress/panel_parts.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "shell/audio_manager.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kBannerSeconds = 2.3f;
constexpr float kJingleDelay = 0.1f;
constexpr float kJingleVolume = 0.5f;

constexpr float kFirstStarDelay = 0.4f;
// Longer than kStarFallSeconds, so one star has landed before the next begins to fall.
constexpr float kStarGap = 0.6f;
constexpr float kStarFallSeconds = 0.4f;
constexpr float kStarStartScale = 3;
// Final scale by star index: the middle star ends larger than its neighbours.
constexpr std::array<float, kMostStars> kStarScales{0.8f, 1, 0.8f};
constexpr float kLandingEffectSeconds = 0.7f;

constexpr float kRecordDelay = 1;
constexpr float kRosetteHalfTurnSeconds = 2;

Ref<Image> litStar(const Object& panel, int index) {
  return panel.at<Image>(fmt::format("Panel/Main/stars/star_{}", index));
}

}  // namespace

void GameCountPanel::onStart() {
  ButtonSetting();
  dimBackdrop(object());
}

void GameCountPanel::OnEnter() {
  // The back key can close the panel before it has shown, so the win is recorded now.
  MGameDataInfo::LastLevelIsWin(true);
  MGameDataInfo::ShamSpendLife(0);
  GamePlay::Instance->ShowLevelCleared(true);
  // The panel is already open during the banner, so it is made invisible and its controls are
  // disabled until DelayOnEnter.
  GetCanvasGroup()->opacity = 0;
  GetCanvasGroup()->interactable = false;
  // The handle is kept so that OnExit can cancel the reveal.
  opening_ = after(kBannerSeconds, [this] { DelayOnEnter(); });
}

void GameCountPanel::DelayOnEnter() {
  GamePlay::Instance->ShowLevelCleared(false);
  // A panel opened over this one during the banner, such as the rating prompt, stays in front until it closes.
  if (UIManager::Instance().topType() == UIPanelType::GameCountPanel) {
    BasePanel::OnEnter();
  } else {
    BasePanel::OnPause();
  }
  MGameSwitch::GetGameLogicActiveStatue(false);
  object().at("Confetti")->active(true);
  PanelDataSetting();
  MUmengManage::Instance().FinishLevel(GetGameData::GetOpeningLevel());
  ReserverActiveFBBtn();
  after(kJingleDelay, [this] { AudioManager::Instance().PlayByName("win_change", object(), kJingleVolume, false); });
  FingerTipManger::Instance().ShowFinger();
  popIn(object().at("Panel"));
  TalvernTools::AdmobManager::GetInstance()->ShowBanner();
}

void GameCountPanel::OnExit() {
  // A panel closed within the banner's 2.3 seconds must not run DelayOnEnter afterwards, which
  // would show the confetti and report the level on a panel that is leaving.
  opening_.stop();
  acceptInput(false);
  FingerTipManger::Instance().BanFingerTip();
  // The panel is discarded only in the callback, once the fade no longer needs it.
  fadeOut(kResultFadeSeconds, [this] {
    MapCamera::isBanMove(false);
    discard(UIPanelType::GameCountPanel);
    UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
    // The jingle starts a little after the reveal, so an early close finds no such object.
    if (const Ref<Object> jingle = findObject("win_change")) jingle->remove();
  });
}

void GameCountPanel::PanelDataSetting() {
  // The score record may be null, in which case 0 is shown.
  const auto scores = GetGameData::WinModeScore(GetGameData::GetOpeningLevel());
  object().at<Text>("Panel/Main/Text_score")->text = std::to_string(scores ? scores->NowScore : 0);
  object().at<Text>("Panel/Main/Image_level/Text")->text = levelCaption();
  startRanking();
  // Each mode that can be played needs its picture in midModeIMG: at() throws for an index past
  // the end.
  object().at<Image>("Panel/Main/img_pic")->picture = midModeIMG.at(std::size_t(LevelData::Mode));
  SetStars();
  if (GetGameData::HasNewScore()) startRoutine(NewGradeIconAni(kRecordDelay));
}

void GameCountPanel::SetStars() {
  // All stars start at scale 0, so those not earned stay invisible; showStars enlarges only the
  // earned ones.
  for (int index = 0; index < kMostStars; ++index) litStar(object(), index)->object().scale(0);
  // The upper limit keeps the index within kStarScales and the star objects of the panel. Without
  // a mainscript no star is shown.
  const int earned = mainscript::Instance ? std::min(mainscript::Instance->stars, kMostStars) : 0;
  logInfo("=========星星数量========={}", earned);
  if (earned > 0) startRoutine(showStars(earned));
}

Routine GameCountPanel::showStars(int starNum) {
  // Every earned star is made transparent and oversized before the first wait, ready to fall into
  // place.
  for (int index = 0; index < starNum; ++index) {
    litStar(object(), index)->color = kTransparent;
    litStar(object(), index)->object().scale(kStarStartScale);
  }
  co_await seconds(kFirstStarDelay);
  // Counted from the start of the routine, the stars begin to fall at 0.4, 1.0 and 1.6 seconds and
  // land at 0.8, 1.4 and 2.0. Each is fully opaque halfway through its fall.
  for (int index = 0; index < starNum; ++index) {
    const Ref<Image> star = litStar(object(), index);
    tween::fade(star, 1, kStarFallSeconds / 2);
    tween::scale(star->object(), kStarScales[std::size_t(index)], kStarFallSeconds).then([this, index] {
      landStar(index);
    });
    co_await seconds(kStarGap);
  }
}

void GameCountPanel::landStar(int index) {
  // The effect is attached to "star0", "star1" and so on, which are different objects from the lit
  // "star_0", "star_1" that litStar finds.
  removeAfter(
      spawn(starEffectPrefab, object().at(fmt::format("Panel/Main/stars/star{}", index))), kLandingEffectSeconds);
  AudioManager::Instance().PlaySound(AudioEnum::star);
}

Routine GameCountPanel::NewGradeIconAni(float delayTime) {
  const Ref<Object> badge = object().at("Panel/Main/NewGradeIcon");
  // Hidden through its opacity, so the badge can be prepared and revealed without being
  // deactivated.
  badge->get<Group>()->opacity = 0;
  co_await seconds(delayTime);

  badge->get<Group>()->opacity = 1;
  badge->at("Icon")->scale(2);
  tween::scale(badge->at("Icon"), 1, 0.5f).ease(Ease::InExpo);
  object().at("Panel/Main/Vfx_NewRecord")->active(true);
  // The rosette starts turning halfway through the icon's half-second shrink, and its tween has no
  // end of its own.
  co_await seconds(0.25f);
  tween::rotate(badge->at("RoundBg"), -180, kRosetteHalfTurnSeconds).ease(Ease::Linear).loops(Tween::kForever);
}
