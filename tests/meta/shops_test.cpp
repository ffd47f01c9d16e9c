/*
 * Drives the coin shop, starter pack, lives panel and booster shop through their real buttons
 * against a simulated store, then checks what the player holds afterwards. A purchase runs from a
 * tap on a pack to the store's card, then to a delivery that grants the goods and leaves nothing
 * unfinished. Tests steer the middle of that path through the store's answer, its held deliveries
 * and its reachability, which have to be set before the purchase they affect. Waits are part of
 * the checks: short ones look at a state before an animation, delivery or delayed panel is over.
 * Restart tests run sessions that are killed and then open the same data folder again.
 */
#include "board/game_switches.h"
#include "drive/server_control.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "kits/store/simulated_store.h"
#include "meta/booster_shop.h"
#include "meta/coin_flight.h"
#include "meta/coin_shop.h"
#include "meta/older_shop.h"
#include "meta/on_the_map.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "services/sdk_facade.h"
#include "shell/levels_map.h"
#include "shell/ui_manager.h"
#include "support/separate_session.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shops : public OnTheMap {
 protected:
  // Balances are cleared after the map is open, so that later checks can compare exact totals
  // instead of differences. GetGem is called for its effect on the balance, not for a result.
  void openMapPenniless() {
    openMap();
    MGameDataInfo::GetGem(0);
    for (const char* booster : {"FireBallBoost", "ColorBallBoost", "FiveBallsBoost"}) prefs::setInt(booster, 0);
  }

  // The first tap brings up the store's card, which gets half a second to appear before its Buy
  // button is tapped. The default wait outlasts the delivery; pass a shorter one to look at the
  // game while something is still under way.
  void buy(std::string_view button, float wait = 5) {
    tapAndWait(button, 0.5f);
    tapAndWait("SimulatedStore/Card/Buy", wait);
  }

  kits::SimulatedStore& store = kits::simulatedStore();
};

TEST_F(Shops, BundlesAddUpAndRemoveTheAdsOnce) {
  openMapPenniless();
  tapAndWait("CoinArea");
  tapAndWait("btn_pur_0", 0.5f);
  tapAndWait("SimulatedStore/Card/Cancel");
  EXPECT_EQ(coins(), 0);

  buy("btn_pur_0");
  EXPECT_EQ(game.text("txt_myCoins"), "2000");
  EXPECT_THAT(fireRainbowMoves(), ElementsAre(3, 3, 3));
  // Seconds of unlimited lives: 10800 is three hours.
  EXPECT_EQ(prefs::getInt("LimitTime_LimitEnergy_Time"), 10800);
  EXPECT_FALSE(game.find("img_tip"));
  EXPECT_EQ(prefs::getInt("RemoveAD"), 1);

  buy("btn_pur_1");
  // Time still running is added to: 10800 + 7200 = 18000.
  EXPECT_EQ(prefs::getInt("LimitTime_LimitEnergy_Time"), 18000);
  wallClock::shift(6 * 3600);
  buy("btn_pur_1");
  // Six hours are 21600 seconds, more than the 18000 left, so the old time has run out and the new
  // purchase counts from zero: 7200, not 25200.
  EXPECT_EQ(prefs::getInt("LimitTime_LimitEnergy_Time"), 7200);
  // Three bundles were bought, yet the removal of ads is reported to the server a single time.
  EXPECT_THAT(sent("/userupdate", "is_vip"), ElementsAre("1"));
  EXPECT_EQ(kits::simulatedAnalytics().count("pay 4.99 1 package1 1 4.99"), 1);
  EXPECT_THAT(store.unfinished(), IsEmpty());
}

TEST_F(Shops, ABundleLetsAPlayerWithoutLivesPlay) {
  openMapPenniless();
  // With no lives left, only the bundle's unlimited time can let the level start at the end.
  InitScript::Instance->SpendLife(5);
  tapAndWait("CoinArea");
  buy("btn_pur_0");
  tapAndWait("btn_close");
  LevelsMap::GetMLevelsMap()->SkipOpenMaxLevel(0);
  game.wait(1);
  tapAndWait("GameStarPanel/Panel/Main/Btn", 4);
  EXPECT_EQ(game.scene(), "game");
}

TEST_F(Shops, APurchaseLeftUnfinishedIsGrantedOnceAtTheNextStart) {
  // Written before the map opens, so that the start finds a purchase that was paid for but never
  // finished.
  prefs::setString("SimulatedStore.Unfinished", "1 popcomb.pack0\n");
  openMap();
  // Registering one more product must not deliver the waiting purchase again; a second grant would
  // make the coins 4000 and the boosters 6 each.
  PurcharsingOnOurself::Instacne().AddProduct("another", PurcharsingOnOurself::MProductType::ConsumableProduct);
  game.wait(1);
  EXPECT_EQ(coins(), 2000);
  EXPECT_THAT(fireRainbowMoves(), ElementsAre(3, 3, 3));
  EXPECT_THAT(store.unfinished(), IsEmpty());
}

TEST(ShopsAcrossARestart, APackBoughtOfflineKeepsItsCoinsAndRemovedAdsWhenTheServerIsBack) {
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  runAndKill(options, [](Driver& game) {
    // A failing reward list keeps the daily gift out of the way, whose coins would upset the exact
    // totals below.
    game.server().script("/sign/rewardlist", kServerError);
    openMap(game);
    // The server goes down only once the map is open, so the session begins online and the
    // purchase is made offline.
    ServerControl(game).down();
    game.tap("CoinArea");
    game.wait(1);
    game.tap("btn_pur_2");
    game.wait(0.5f);
    game.tap("SimulatedStore/Card/Buy");
    game.wait(3);
    EXPECT_EQ(prefs::getInt("Gems"), 3000);
    EXPECT_EQ(prefs::getInt("RemoveAD"), 1);
  });

  // The same options lead to the same data folder, so this session starts from what the killed one
  // had stored. The server still holds the older record at that point, and it must not overwrite
  // the coins or bring the ads back.
  Driver game(options);
  ServerControl server(game);
  game.server().script("/sign/rewardlist", kServerError);
  openMap(game);
  game.wait(2);
  EXPECT_EQ(prefs::getInt("Gems"), 3000);
  EXPECT_EQ(prefs::getInt("RemoveAD"), 1);
  EXPECT_TRUE(MGameDataInfo::IsRemoveAd());
  EXPECT_TRUE(ShopPanel::IsRemoveAD());
  EXPECT_EQ(game.text("CoinArea"), "3000");
  // The server's own copy is read as well, since the local values would look right even if the
  // purchase had never been sent.
  const mServerDataList record = server.record(prefs::getString("ServerID_IMEI"));
  EXPECT_EQ(std::tuple(record.coin, record.is_vip), std::tuple("3000", "1")) << "the server has caught up";
  EXPECT_THAT(kits::simulatedStore().unfinished(), IsEmpty());
}

// Kills the game once a pack has been paid for and before it is delivered, then once right after a delivery.
TEST(ShopsAcrossARestart, AKilledGameGrantsEachPaidPackOnce) {
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  // Returns straight after the Buy tap without waiting, so each session chooses for itself when it
  // is killed.
  const auto buy = [](Driver& game, const char* pack) {
    game.tap("CoinArea");
    game.wait(1);
    game.tap(pack);
    game.wait(0.5f);
    game.tap("SimulatedStore/Card/Buy");
  };
  runAndKill(options, [&](Driver& game) {
    game.server().script("/sign/rewardlist", kServerError);
    openMap(game);
    // Held before the purchase, so the pack is paid for but grants nothing before the kill.
    kits::simulatedStore().holdDeliveries(true);
    buy(game, "btn_pur_3");
    game.wait(1);
    EXPECT_EQ(prefs::getInt("Gems"), 0);
  });
  runAndKill(options, [&](Driver& game) {
    game.server().script("/sign/rewardlist", kServerError);
    openMap(game);
    EXPECT_EQ(prefs::getInt("Gems"), 1800);
    buy(game, "btn_pur_4");
    // The wait ends as soon as the coins arrive, which puts the kill right after the delivery.
    EXPECT_TRUE(game.waitUntil([] { return prefs::getInt("Gems") == 1800 + 600; }, 2));
  });

  Driver game(options);
  game.server().script("/sign/rewardlist", kServerError);
  openMap(game);
  game.wait(2);
  // 1800 + 600. A repeat of the second pack would give 3000, a repeat of the first 4200.
  EXPECT_EQ(prefs::getInt("Gems"), 2400);
  EXPECT_THAT(kits::simulatedStore().unfinished(), IsEmpty());
}

TEST_F(Shops, TheStarterPackArrivesAfterItsPanelHasClosed) {
  openMapPenniless();
  // The hold outlasts the panel, so the grant cannot depend on the panel that started the
  // purchase.
  store.holdDeliveries(true);
  tapAndWait("GiftBage");
  buy("BuyBtn", 0.5f);
  tapAndWait("BG/Close");
  store.holdDeliveries(false);
  game.wait(1);
  EXPECT_EQ(coins(), 500);
  EXPECT_THAT(fireRainbowMoves(), ElementsAre(5, 5, 5));
  EXPECT_THAT(sent("/userupdate", "user_data"), ElementsAre(R"({"NewbieGift":"true","other":"null"})"));

  // The banner on show stays until something next hides it, and then it is gone for good.
  EXPECT_TRUE(game.shown("SimulatedBanner"));
  tapAndWait("CoinArea");
  tapAndWait("btn_close");
  EXPECT_FALSE(game.find("GiftBage"));
  EXPECT_FALSE(game.shown("SimulatedBanner"));
}

TEST_F(Shops, TheStarterPackBoughtInItsPanelPlaysItsGiftAndStopsTheTrails) {
  openMapPenniless();
  tapAndWait("GiftBage");
  // One second is short enough to catch the trails still playing; after another 1.5 seconds they
  // must have stopped.
  buy("BuyBtn", 1);
  EXPECT_EQ(coins(), 500);
  EXPECT_TRUE(game.shown("GiftBagePanel/ExtraGiftAni"));
  const auto trails =
      game.find("GiftBagePanel/ExtraGiftAni/Panel/Gift/Capacity1/Trailing particle")->getAllInTree<Particles>();
  // Has to stop the test here, because front() on an empty vector is undefined.
  ASSERT_FALSE(trails.empty());
  EXPECT_TRUE(trails.front()->playing());
  game.wait(1.5f);
  EXPECT_FALSE(trails.front()->playing());
  tapAndWait("ExtraGiftAni/CloseBtn");
  EXPECT_FALSE(game.find("GiftBagePanel"));
}

TEST_F(Shops, FiveVideosADayPayCoinsAndLeaveTheAds) {
  openMapPenniless();
  tapAndWait("CoinArea");
  for (int video = 0; video < 5; ++video) {
    watchVideo("product_video/btn_pur_4");
    game.wait(1);
  }
  // Five videos at 60 coins each.
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(game.text("TipPointer"), "0");
  // With no videos left today the button can't be tapped, and the driver reports that by throwing.
  EXPECT_THROW(game.tap("product_video/btn_pur_4"), DriveError);
  EXPECT_FALSE(MGameDataInfo::IsRemoveAd());
  EXPECT_FALSE(ShopPanel::IsRemoveAD());
  ShopPanel::SetRemoveADdate(false);
  EXPECT_FALSE(ShopPanel::IsRemoveAD());
  ShopPanel::SetRemoveADdate(true);
  EXPECT_TRUE(ShopPanel::IsRemoveAD());

  // Reopened before its exit has ended, the shop stays.
  wallClock::shift(24 * 3600);
  tapAndWait("btn_close", 0.3f);
  tapAndWait("CoinArea", 2);
  EXPECT_TRUE(game.shown("ShopPanel"));
  // A day has passed on the clock, so the count is back from 0 to 5.
  EXPECT_EQ(game.text("TipPointer"), "5");
}

// A flight cut short, as an animation event may do, still brings the counter up to date.
TEST_F(Shops, ACoinFlightEndedEarlyRefreshesTheCounterAndLeaves) {
  openMapPenniless();
  tapAndWait("CoinArea");
  const Ref<ShopPanel> shop = game.find("ShopPanel")->get<ShopPanel>();
  shop->GetGoldAction();
  // The balance changes after the flight has begun, so the counter has to end on the new amount.
  MGameDataInfo::GetGem(75);
  Ref<goldAction> flight;
  for (const Ref<Object>& child : shop->object().children()) {
    if (child->active() && child->get<goldAction>()) flight = child->get<goldAction>();
  }
  ASSERT_TRUE(flight);
  flight->closeAction();
  EXPECT_EQ(game.text("panelInfo/txt_myCoins"), "75");
  game.wait(0.35f);
  // The reference turns false once the flight's object is destroyed.
  EXPECT_FALSE(flight);
}

// The banner may show while another panel covers the shop, and goes again when the shop is back on top.
TEST_F(Shops, ThePanelOverTheShopBringsTheBannerBack) {
  openMapPenniless();
  tapAndWait("CoinArea");
  EXPECT_FALSE(game.shown("SimulatedBanner"));
  UIManager::Instance().PushPanel(UIPanelType::LivePanel);
  game.wait(0.5f);
  EXPECT_TRUE(game.shown("SimulatedBanner"));
  tapAndWait("LivePanel/Panel/CloseBtn");
  EXPECT_EQ(top(), "ShopPanel");
  EXPECT_FALSE(game.shown("SimulatedBanner"));
}

TEST_F(Shops, TheOlderListsActionsBelongToTheirProducts) {
  openMapPenniless();
  EXPECT_TRUE(store.product("product1"));
  EXPECT_FALSE(store.product("commodity1"));
  EXPECT_EQ(mGameDate::ShopPanelData().GetDicData("commodity3", "price"), "$02.99");
  game.tick(2);

  std::vector<std::string> completed;
  const auto order = [&](const std::string& id, kits::SimulatedStore::Answer answer, bool withAction) {
    store.answer = answer;
    // The id is captured by value because a held delivery runs the action after order() has
    // returned, when its parameter is gone.
    const Action note = [&completed, id] { completed.push_back(id); };
    REDOZA::RedozaSDKManage::Instance().BuyProduct(id, withAction ? note : Action());
    game.tick(2);
  };
  using enum kits::SimulatedStore::Answer;
  // The action of the declined order must be dropped: if it lingered, the next purchase of the
  // same product, made without an action, would run it and add "commodity1" to the list.
  order("commodity1", Decline, true);
  order("commodity1", Buy, false);
  // Two orders wait at once, and on release each must run its own action, not the latest one
  // twice.
  store.holdDeliveries(true);
  order("commodity2", Buy, true);
  order("commodity3", Buy, true);
  store.holdDeliveries(false);
  game.tick(2);
  EXPECT_THAT(completed, ElementsAre("commodity2", "commodity3"));
  EXPECT_EQ(coins(), 0) << "an identifier that merely ends in a pack's digit is no pack";
}

// The wrapper's buys by kind name products that the catalogue does not hold, and restoring is for Apple's store.
TEST_F(Shops, TheWrappersSpareBuysAndRestoreRefuseWithoutACharge) {
  openMapPenniless();
  game.tick(2);
  PurcharsingOnOurself& wrapper = PurcharsingOnOurself::Instacne();
  wrapper.AddConsumableProduct();
  wrapper.BuyConsumable([] { ADD_FAILURE(); });
  wrapper.BuyNonConsumable([] { ADD_FAILURE(); });
  wrapper.BuySubscription([] { ADD_FAILURE(); });
  wrapper.RestorePurchases();
  game.tick(2);
  const auto logged = [](std::string_view line) {
    return std::ranges::count_if(recentLogLines(), [line](const std::string& each) { return contains(each, line); });
  };
  // One line for each of the three buys above.
  EXPECT_EQ(logged("Not purchasing product, either is not found"), 3);
  EXPECT_EQ(logged("RestorePurchases FAIL. Not supported on this platform. Current = Android"), 1);

  // The facade buys only what it has listed, and runs the action once the store has delivered.
  OurSDKManager::SDKManager& facade = OurSDKManager::SDKManager::Instance();
  facade.BuyProduct("commodity9", [] { ADD_FAILURE(); });
  store.answer = kits::SimulatedStore::Answer::Buy;
  int delivered = 0;
  facade.BuyProduct("product1", [&] { ++delivered; });
  game.tick(3);
  EXPECT_EQ(logged("商品名错误"), 1);
  EXPECT_EQ(delivered, 1);
  // The facade's purchase grants no coins by itself; what the buyer gets is left to the action.
  EXPECT_EQ(coins(), 0);
  EXPECT_THAT(store.unfinished(), IsEmpty());
}

TEST_F(Shops, AStoreThatCannotBeReachedSellsNothingAndShowsNothing) {
  // Set before the map opens, so the store is out of reach from the start.
  store.reachable = false;
  openMapPenniless();
  tapAndWait("CoinArea");
  tapAndWait("btn_pur_0", 0.5f);
  EXPECT_FALSE(game.shown("SimulatedStore/Card/Buy"));
  EXPECT_THAT(store.requests, IsEmpty());
  EXPECT_EQ(coins(), 0);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "ShopPanel")) << "the shop stays open, as it was";
}

TEST_F(Shops, LivesAreSoldForAVideoOrCoins) {
  openMapPenniless();
  InitScript::Instance->SpendLife(5);
  tapAndWait("LifeArea");
  EXPECT_EQ(game.text("Coin/Btn/Number"), "x40");
  // Without coins the tap leads to the coin shop instead of selling lives.
  tapAndWait("Coin/Btn", 1.5f);
  EXPECT_EQ(top(), "ShopPanel");
  tapAndWait("btn_close", 2);

  watchVideo("Free/Btn");
  game.wait(4);
  MGameDataInfo::GetGem(200);
  tapAndWait("Coin/Btn");
  EXPECT_EQ(lives(), 5);
  // Five lives cost 40, so 8 each. The video has already given one, and the four still missing
  // cost 4 * 8 = 32.
  EXPECT_EQ(coins(), 200 - 32);
}

// Closed before the coin shop comes, the lives panel no longer brings it; opened again at once, it is the same panel.
TEST_F(Shops, LivesLeftBeforeTheCoinShopComesNoLongerBringIt) {
  openMapPenniless();
  InitScript::Instance->SpendLife(5);
  tapAndWait("LifeArea");
  tapAndWait("Coin/Btn", 0.2f);
  tapAndWait("LivePanel/Panel/CloseBtn", 0.1f);
  // Without this check the last one could pass merely because the panel had never closed.
  ASSERT_NE(top(), "LivePanel") << "the panel did not close";
  tapAndWait("LifeArea", 2);
  EXPECT_EQ(top(), "LivePanel");
}

TEST(BoosterShop, SellsForCoinsOrAVideoWhileTheLevelStandsStill) {
  Driver game({.level = 1});
  waitUntilReady(game);
  MGameDataInfo::GetGem(700);
  prefs::setInt("FireBallBoost", 0);
  UIManager::Instance().PushPanel(UIPanelType::PropShopPanel);
  UIManager::Instance().topPanel().as<PropShopPanel>()->ShowPropType(PropShopPanel::PropType::FireBall);
  game.wait(1);
  EXPECT_FALSE(MGameSwitch::GetGameLogicActiveStatue());

  const auto tapAndWait = [&](std::string_view path, float wait) {
    game.tap(path);
    game.wait(wait);
  };
  tapAndWait("Item2/Btn", 3);
  // The purchase took 675 of the 700 coins.
  EXPECT_EQ(game.text("ShowCoin"), "25");
  tapAndWait("Item1/Btn", 4);
  tapAndWait("SimulatedAd/Card/Close", 4);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 5 + 3);

  // The 25 coins left don't cover this item, so the coin shop opens on top.
  tapAndWait("Item3/Btn", 2);
  EXPECT_EQ(game.panels().back(), "ShopPanel");
  tapAndWait("btn_close", 1);
  tapAndWait("PropShopPanel/Panel/Main/CloseBtn", 0.5f);
  // The level stays halted under both shops and resumes once the booster shop itself is closed.
  EXPECT_TRUE(MGameSwitch::GetGameLogicActiveStatue());
}

// Too few coins: the shop says so and moves on to the coin shop a moment later, unless the player has closed it
// meanwhile. Opened again at once, it is the same panel, and the coin shop must not come over it.
TEST(BoosterShop, ClosedDuringItsNoticeOfTooFewCoinsNoLongerMovesOnToTheCoinShop) {
  Driver game({.level = 1});
  waitUntilReady(game);
  prefs::setInt("FireBallBoost", 0);
  // ShowPropType acts on the panel on top, so it has to follow the push.
  const auto openTheShop = [] {
    UIManager::Instance().PushPanel(UIPanelType::PropShopPanel);
    UIManager::Instance().topPanel().as<PropShopPanel>()->ShowPropType(PropShopPanel::PropType::FireBall);
  };
  openTheShop();
  game.wait(1);
  game.tap("Item2/Btn");
  game.wait(0.2f);
  game.key(kBackKey);
  game.wait(0.1f);
  ASSERT_NE(game.panels().back(), "PropShopPanel") << "back did not close the shop";
  openTheShop();
  // Longer than the two seconds within which the coin shop came up in the test above, so a
  // leftover move would show.
  game.wait(3);
  EXPECT_EQ(game.panels().back(), "PropShopPanel");
}

}  // namespace
