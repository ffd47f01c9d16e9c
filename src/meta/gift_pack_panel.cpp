/*
 * Grants the starter pack once its purchase has completed, then opens the gift box on the panel if
 * one is still there. BuyComplete is static and finishes the granting, the saving and the report
 * before it looks for a panel, so the show is optional. PlayAni starts the opening clip, and two
 * seconds later PlayEffect stops the particle trails.
 */
#include "meta/gift_pack_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "meta/coin_flight.h"
#include "meta/coin_shop.h"
#include "meta/panel_tools.h"
#include "meta/shop_packs.h"
#include "online/server_client.h"
#include "progress/game_data.h"
#include "shell/audio_manager.h"

namespace {

constexpr float kTrailSeconds = 2;

}  // namespace

void GiftBagePanel::BuyComplete() {
  playButtonSound();
  kNewbieGift.grantBoosters();
  MGameDataInfo::GetGem(MGameDataInfo::GetGem() + kNewbieGift.coins);
  refreshMainMenu();
  ShopPanel::New_SetRemoveADdate();

  MGameDataInfo::IsBuyNewbieGiftbag(true);
  mServer& server = mServer::Instance();
  server.UpdateUserInfo(
      server.GetUserID(), mServer::userInfoList::user_data, MGameDataInfo::Write_User_data("true", "null"));
  kNewbieGift.reportPayment("NewbieGift_" + kNewbieGift.price());

  if (const Ref<GiftBagePanel> panel = findObject<GiftBagePanel>("GiftBagePanel(Clone)")) panel->PlayAni();
}

void GiftBagePanel::onStart() {
  // The panel and the gift box shown on it each have a close button, and both close the whole
  // panel.
  for (const char* button : {"BG/Close", "ExtraGiftAni/CloseBtn"}) {
    onClick(object().at(button), [this] { closePanel(*this); });
  }
}

void GiftBagePanel::OnExit() {
  BasePanel::OnExit();
  discard(UIPanelType::GiftBagePanel);
}

void GiftBagePanel::PlayAni() {
  const Ref<Object> gift = object().at("ExtraGiftAni");
  // There is no coin counter here to fly to.
  gift->at<goldAction>("Panel/Gift/coinsAction")->enabled(false);
  gift->active(true);
  gift->at<ClipPlayer>("Panel")->parameter("pack", 0);
  after(kTrailSeconds, [this] { PlayEffect(); });
}

void GiftBagePanel::PlayEffect() {
  for (const char* item : {"Capacity1", "Capacity2", "Capacity3", "coinsAction"}) {
    const Ref<Object> trail = object().at(fmt::format("ExtraGiftAni/Panel/Gift/{}/Trailing particle", item));
    // The trails may sit at any depth below the item, so its whole tree is searched for them.
    for (const Ref<Particles>& sparks : trail->getAllInTree<Particles>()) sparks->stop();
  }
}
