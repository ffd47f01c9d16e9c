/*
 * Runs the star slider and the promotion areas of a rating panel. Slider input goes through
 * AutoShow, which turns the value into a star count, and ShowIcon, which lights the stars; a high
 * value then opens the store page. Promoted apps come from the feed reader and fill either several
 * areas in place of the slider or a single one, where TurnPlay alternates icon and GIF. closing_
 * is cleared on entry and set by fadeAway.
 */
#include "services/rating_panel.h"

#include "common/settings.h"
#include "engine/animation/clip_player.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "services/promotion_area.h"
#include "services/promotion_reader.h"
#include "services/quit_dialog.h"
#include "services/sdk_facade.h"
#include "shell/ui_manager.h"

using Facade = OurSDKManager::SDKManager;

namespace {

constexpr float kEntryScale = 0.8f;
constexpr float kEntrySeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kExitClipSeconds = 0.5f;
constexpr int kMainStore = 1;

constexpr const char* kSingleArea = "BG/PopularizeArea";
constexpr promotionArea::Blanks kSingleAreaBlanks{32, 28};
constexpr int kTrailingBlanks = 66;
constexpr float mCountTime = 3.5f;

}  // namespace

void RatingPanel::OnEnter() {
  BasePanel::OnEnter();
  closing_ = false;
  if (const Ref<Object> content = object().find("BG")) {
    content->scale(kEntryScale);
    tween::scale(content, 1, kEntrySeconds).ease(Ease::InOutBack);
  }
}

void RatingPanel::CancelPanel() {
  // closing_ is not set here but in fadeAway, which the quit dialog calls from its OnExit.
  if (!closing_) UIManager::Instance().PopPanel(true);
}

void RatingPanel::fadeAway(Action beforeRemoval) {
  // Set before the fade starts, so that drags, presses and cancels arriving while the panel fades
  // are ignored.
  closing_ = true;
  GetCanvasGroup()->interactable = false;
  fadeOut(kFadeSeconds, [this, beforeRemoval = std::move(beforeRemoval)] {
    object().remove();
    if (beforeRemoval) beforeRemoval();
  });
}

void RatingPanel::PanelExit() {
  logInfo("界面退出");
  runtime::requestQuit();
}

// The rating.

void RatingPanel::Drag() {
  if (!closing_) AutoShow();
}

bool RatingPanel::takeDraggedRating() {
  AutoShow();
  logInfo("结束拖拽");
  return openStoreIfHigh();
}

void RatingPanel::takeTappedRating() {
  mRatePanel::isFirstRate = false;
  AutoShow();
  openStoreIfHigh();
}

void RatingPanel::AutoShow() {
  logInfo("Auto");
  const std::array thresholds{Star1Value, Star2Value, Star3Value, Star4Value};
  // The count is at least 1, even at value 0. With the default thresholds, 0.5 reaches 0.2 and 0.4
  // but not 0.6, so three stars are lit.
  ShowIcon(1 + int(std::ranges::count_if(thresholds, [this](float from) { return mSlider->value() >= from; })));
}

void RatingPanel::ShowIcon(int count) {
  for (int i = 0; i < std::ssize(IconListColor); ++i) {
    Group& star = *IconListColor[i];
    // Only a star that was dark pops in. Drag calls this repeatedly, and without the opacity test
    // the lit stars would restart their animation each time.
    if (i < count && star.opacity == 0) {
      star.object().scale(0.5f);
      tween::scale(star.object(), 1, 0.25f).ease(Ease::OutBack);
    }
    star.opacity = i < count ? 1 : 0;
  }
}

bool RatingPanel::openStoreIfHigh() {
  // With the default Star3Value of 0.6, a value of 0.7 opens the store and 0.5 does not.
  if (mSlider->value() <= Star3Value) return false;
  logInfo("跳转评价");
  // GetMarketPkg has no case for kMainStore, so its default branch supplies kDefaultStoreApp.
  Facade::Application_link(settings().storePackage, Facade::GetMarketPkg(kMainStore));
  return true;
}

// The promoted apps.

void RatingPanel::showMoreAD() {
  object().at("BG/Slider")->active(false);
  object().at("BG/Title")->active(false);
  for (const Ref<Object>& area : mPopularizerArea) area->active(true);
  if (!mParseXML) return;
  const std::vector<std::string> packages = promotionArea::drawPackages(*mParseXML, mPopularizerArea.size());
  // The loop follows the packages drawn, so when the feed offers fewer apps than there are areas,
  // the remaining areas are not filled.
  for (std::size_t i = 0; i < packages.size(); ++i) SetPopuilari(*mPopularizerArea[i], packages[i]);
}

void RatingPanel::SetPopuilari(Object& area, const std::string& package) {
  promotionArea::fill(area, *mParseXML, package, kTrailingBlanks);
  promotionArea::linkToStore(area, package, [this] { Animation_PanelExit(); });
}

// The panel closes in its usual way under the clip, or the stack would keep a panel that no longer exists.
void RatingPanel::Animation_PanelExit() {
  object().get<ClipPlayer>()->parameter("Exit", true);
  // Waits 0.5 - 0.3 = 0.2 seconds, so that a closing fade of 0.3 seconds ends together with the
  // clip.
  after(kExitClipSeconds - kFadeSeconds, [this] { CancelPanel(); });
}

void RatingPanel::ShowPopularizeApplication() {
  Object& area = *object().at(kSingleArea);
  const std::string package = Facade::Instance().ShowOneAdInfo(area.at<Image>("BoxBG/Image"), area.at<Text>("title"));
  // An empty package means there is no reader or its list is empty. IsPlay then stays false and
  // TurnPlay does nothing; past this line mParseXML is known to be set.
  if (package.empty()) return;
  promotionArea::fillSurroundings(area, *Facade::Instance().mParseXML, package, kSingleAreaBlanks);
  promotionArea::linkToStore(area, package, {});
  IsPlay = true;
}

void RatingPanel::TurnPlay() {
  // The timer advances only while IsPlay is set, because the first test short-circuits the
  // addition.
  if (!IsPlay || (mTime += kTickSeconds) < mCountTime) return;
  mTime = 0;
  Object& area = *object().at(kSingleArea);
  // A visible icon means that the GIF is next, and a hidden one that the icon returns, so no
  // separate turn flag is kept.
  promotionArea::showGif(area, area.at<Group>("BoxBG/Image")->opacity > 0);
}
