/*
 * Grants bought packs, pays coins for a limited number of videos a day, and shows the balance.
 * Granting and ad removal are static and work on stored data; they reach the panel only through
 * mShopPanel, which onCreate sets, so a purchase counts even when no panel exists. OnEnter and
 * OnResume both end in reveal, which cancels a pending exit, hides the banner and brings the video
 * button up to date. OnPause and the end of an exit bring the banner back, except in the "game"
 * scene.
 */
#include "meta/coin_shop.h"

#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/shop_packs.h"
#include "meta/stored_time.h"
#include "online/server_client.h"
#include "online/texture_manager.h"
#include "online/unsent_changes.h"
#include "progress/game_data.h"
#include "services/ad_manager.h"
#include "services/video_button_guard.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"

namespace {

constexpr const char* kVideosTodayKey = "Shop_GetCoinByVideo";
constexpr const char* kDayKey = "LastOpenShopPanelTime";
constexpr float kExitClipSeconds = 0.6f;
constexpr int kUsableVideoIcon = 1;
constexpr int kSpentVideoIcon = 2;

void ResumeBanner() {
  if (scenes::activeName() != "game") TalvernTools::AdmobManager::GetInstance()->ShowBanner();
}

int videosLeftToday() {
  const std::optional<DateTime> day = storedTime(kDayKey);
  // A missing day counts as a new one. The count belongs to the stored day, so both are rewritten
  // together; with 3 videos counted today, 2 are left.
  if (!day || day->dayStamp() != DateTime::now().dayStamp()) {
    storeNow(kDayKey);
    prefs::setInt(kVideosTodayKey, 0);
  }
  return std::max(ShopPanel::kVideosPerDay - prefs::getInt(kVideosTodayKey), 0);
}

Ref<Object> showCopyOf(const Object& model) {
  // Only the copy is activated, so the model stays in place for the next showing.
  const Ref<Object> copy = spawnCopy(model, model.parent());
  copy->active(true);
  return copy;
}

}  // namespace

void ShopPanel::buyProduct(const kits::Product& product) {
  const std::optional<int> index = packOfProduct(product.id);
  // An unknown product is logged and grants nothing.
  if (!index) return logError("The shop has no pack '{}'", product.id);

  playButtonSound();
  logInfo("====购买第{}件", *index + 1);
  const ShopPack& pack = kShopPacks[*index];
  CoinUpdate(pack.coins);
  if (pack.isBundle()) {
    logInfo("SaveLimitLife:{}", pack.unlimitedLivesMinutes);
    mGameDate::DailyData::RewardLogic(
        RewardNumberType::LimitedTime, BubbleRewardType::LimitEnergy, pack.unlimitedLivesMinutes);
  }
  pack.grantBoosters();
  pack.reportPayment(pack.price());
  refreshMainMenu();

  // Everything is granted and reported by this point; what follows is only the show. The counter
  // is not refreshed here: the flight of coins does that when it ends.
  if (!mShopPanel) return;
  if (pack.isBundle()) {
    mShopPanel->testAnimator(*index);
  } else {
    mShopPanel->GetGoldAction();
  }
}

void ShopPanel::CoinUpdate(int amount) {
  // GetGem reads without an argument and writes with one. Since packs are paid through here, any
  // of them also removes the ads.
  MGameDataInfo::GetGem(MGameDataInfo::GetGem() + amount);
  New_SetRemoveADdate();
  if (mShopPanel) mShopPanel->RemoveAdShowLogic();
}

void ShopPanel::New_SetRemoveADdate() {
  // Once the ads are gone, further purchases send no request to the server.
  if (MGameDataInfo::IsRemoveAd()) return;
  logInfo("setting");
  MGameDataInfo::IsRemoveAd(true);
  // The local flag and this mark are set before the request goes out, so neither depends on its
  // outcome.
  unsentChanges::markAdRemoval();
  mServer& server = mServer::Instance();
  server.UpdateUserInfo(server.GetUserID(), mServer::userInfoList::is_vip, "1");
}

void ShopPanel::SetRemoveADdate(bool removed) {
  // A false value is ignored; it does not bring the ads back.
  if (!removed || MGameDataInfo::IsRemoveAd()) return;
  New_SetRemoveADdate();
  if (mShopPanel) mShopPanel->RemoveAdShowLogic();
}

bool ShopPanel::IsRemoveAD() { return MGameDataInfo::IsRemoveAd(); }

void ShopPanel::onCreate() {
  mShopPanel = this;
  coinsNum = object().at<Text>("panelInfo/txt_myCoins");
  videoButton_ = object().at("panelInfo/products/product_video/btn_pur_4");
  onClick(object().at("panelInfo/img_head/btn_close"), [this] { closePanel(*this); });
  // Needs videoButton_, as refreshUI below needs coinsNum, so both lookups come first.
  DelegateLogic();
  refreshUI();
}

void ShopPanel::onStart() {
  if (MGameSwitch::GetGameDevelopmentModeStatue) {
    // In development mode this button hands out the first pack's coins directly, without a
    // purchase, boosters or a payment report.
    ButtonExtension::SettingButton(
        object().at("panelInfo/products/product_0/btn_pur_0"), [] { CoinUpdate(kShopPacks[0].coins); });
  }
  SettingBGPanelColor(object().at<Image>("BG_mask"));
  onClick(videoButton_, [this] {
    // A video can outlast the panel, and payForVideo uses the panel's members, hence the
    // whileAlive wrapper.
    offerVideo("Video_shopPanel", videoButton_->at("LoadingArea"), whileAlive([this] { payForVideo(); }));
  });
}

void ShopPanel::OnEnter() {
  BasePanel::OnEnter();
  playClip(object(), "ShopEnter");
  refreshUI();
  reveal();
}

void ShopPanel::OnPause() {
  BasePanel::OnPause();
  ResumeBanner();
}

void ShopPanel::OnResume() {
  BasePanel::OnResume();
  // The shop can stand on the stack twice; then it is resumed right after its own exit.
  if (pendingExit_.running()) playClip(object(), "ShopEnter");
  // Must follow the check above, because reveal stops the very exit that the check looks for.
  reveal();
}

void ShopPanel::OnExit() {
  acceptInput(false);
  playClip(object(), "ShopExit");
  // The handle is kept so that reveal can stop the exit within these 0.6 s; otherwise a reopened
  // shop would fade out and bring the banner back.
  pendingExit_ = after(kExitClipSeconds, [this] { fadeOut(0.1f, ResumeBanner); });
}

void ShopPanel::reveal() {
  pendingExit_.stop();
  TalvernTools::AdmobManager::GetInstance()->HideBanner();
  CheckCouldClickNumber();
  RemoveAdShowLogic();
}

void ShopPanel::refreshUI() { coinsNum->text = std::to_string(MGameDataInfo::GetGem()); }

void ShopPanel::RemoveAdShowLogic() {
  // The tip may have been removed by an earlier call, so it is searched for with find and tested.
  const Ref<Object> tip = object().find("panelInfo/products/img_tip");
  if (tip && MGameDataInfo::IsRemoveAd()) tip->remove();
}

void ShopPanel::GetGoldAction() { showCopyOf(*object().at("coinsAction")); }

void ShopPanel::testAnimator(int pack) {
  showCopyOf(*object().at("ExtraGiftAni"))->at<ClipPlayer>("Panel")->parameter("pack", pack);
}

void ShopPanel::CheckCouldClickNumber() {
  const int left = videosLeftToday();
  // With no videos left the button is blocked and its guard is not refreshed.
  showVideoButton(left > 0);
  videoButton_->at<Text>("TipPointer/Text")->text = std::to_string(left);
  if (left > 0) refreshVideoGuard(videoButton_->at("LoadingArea"));
}

void ShopPanel::showVideoButton(bool usable) {
  const Ref<Group> group = videoButton_->getOrAdd<Group>();
  group->interactable = group->blocksInput = usable;
  // The two tables differ in their indexes: the button's pictures are 0 for usable and 1 for
  // spent, the ad icons 1 and 2.
  videoButton_->get<Image>()->picture = VideoButton_Sprites[usable ? 0 : 1];
  videoButton_->at<Image>("ADIcon")->picture =
      spriteTables().AdIcon_Statue.at(usable ? kUsableVideoIcon : kSpentVideoIcon);
}

// The count of videos shows only while one is ready.
void ShopPanel::DelegateLogic() {
  const Ref<Object> badge = videoButton_->at("TipPointer");
  const Ref<AutoShowLoading> guard = videoButton_->at<AutoShowLoading>("LoadingArea");
  // The signals tell of the loading cover, so the badge does the opposite: it appears when the
  // cover hides.
  guard->Statue_Hide.connect(*badge, [badge] { badge->active(true); });
  guard->Statue_Show.connect(*badge, [badge] { badge->active(false); });
}

void ShopPanel::payForVideo() {
  // Written directly and not through CoinUpdate, which would remove the ads as well. It precedes
  // the coin flight, whose refresh then shows the new balance.
  MGameDataInfo::GetGem(MGameDataInfo::GetGem() + kCoinsPerVideo);
  GetGoldAction();
  // Counted before the check below, so that the fifth video of the day blocks the button at once.
  prefs::setInt(kVideosTodayKey, prefs::getInt(kVideosTodayKey) + 1);
  CheckCouldClickNumber();
}
