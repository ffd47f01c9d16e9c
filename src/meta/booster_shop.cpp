/*
 * Runs a panel that sells one booster type at a time, in three amounts. ShowPropType sets the type
 * and fills in texts and pictures; the buttons are wired once at the start and read the type when
 * clicked. A click takes BuyProp down one of three ways: a video offer for the first row, a
 * payment in coins with an immediate grant, or a notice followed by the coin shop. The game logic
 * status is set to false when the panel starts and back to true once its closing fade is over.
 */
#include "meta/booster_shop.h"

#include <utility>

#include "board/game_switches.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/reward_popup.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "services/analytics_facade.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

using PropType = PropShopPanel::PropType;

struct Booster {
  BubbleRewardType item;
  const char* tittleName;
  const char* tipString;
  std::array<int, 3> price;  // for each of the three amounts
};

// In the order of PropType, whose value is the index here as well as in PropSource and TitlePic. A
// new type needs an entry at the same place in all of them.
constexpr std::array<Booster, 3> kBoosters{{
    {BubbleRewardType::FirePaopao, "fire bubble", "shoot+to+burst+bubbles", {405, 675, 1200}},
    {BubbleRewardType::ColorPaopao, "rainbow bubble", "clear+the+group+of+near+bubbles", {270, 450, 800}},
    {BubbleRewardType::AddStep, "extra bubble", "get+5+extra+bubbles+to+fire", {216, 360, 640}},
}};

constexpr int freeVideoNum = 1;
constexpr float kClickLockSeconds = 1;
constexpr float kSecondsToCoinShop = 1;
constexpr float kFadeSeconds = 0.3f;

const Booster& boosterOf(PropType type) { return kBoosters.at(static_cast<int>(type)); }

std::string refreshDayKey(PropType type) { return fmt::format("freePropRefreshDate_{}", static_cast<int>(type)); }

// Reading also does the daily reset: if the day stored for this type is not today, or none is
// stored, today's stamp and a count of freeVideoNum are written first.
int getFreeTime(PropType type) {
  const std::string countKey = fmt::format("freeProp_{}", static_cast<int>(type));
  const std::string today = DateTime::now().dayStamp();
  if (prefs::getString(refreshDayKey(type), "null") != today) {
    prefs::setString(refreshDayKey(type), today);
    prefs::setInt(countKey, freeVideoNum);
  }
  return prefs::getInt(countKey, freeVideoNum);
}

void AddProp(int amount, PropType type) { mGameDate::DailyData::SavePropData(boosterOf(type).item, amount); }

// Rows count from 0 in the code but from 1 in the scene: item 0 is "Panel/Main/Item1".
std::string itemPath(int item) { return fmt::format("Panel/Main/Item{}", item + 1); }

}  // namespace

void PropShopPanel::ShowPropType(PropType type) {
  curType = type;
  PropSetting();
}

void PropShopPanel::UpdatePropShopPanelCoin() {
  const Ref<Text> CoinArea_text = object().at<Text>("Panel/ShowCoin/CoinArea/area/Text");
  MGameDataInfo::AddCointTextListener(CoinArea_text);
  CoinArea_text->text = std::to_string(MGameDataInfo::GetGem());
}

void PropShopPanel::OnEnter() {
  BasePanel::OnEnter();
  growIn(object().at("Panel"));
  UpdatePropShopPanelCoin();
}

void PropShopPanel::OnResume() {
  BasePanel::OnResume();
  UpdatePropShopPanelCoin();
}

void PropShopPanel::OnExit() {
  // Closed during the notice, the player has left the purchase: the coin shop no longer comes.
  jumpsToCoinShop_ = false;
  acceptInput(false);
  // The panel is discarded and the game logic status restored in the fade's callback, so both wait
  // until the panel has faded.
  fadeOut(kFadeSeconds, [this] {
    discard(UIPanelType::PropShopPanel);
    MGameSwitch::GetGameLogicActiveStatue(true);
  });
}

void PropShopPanel::PanelSetting() {
  MGameSwitch::GetGameLogicActiveStatue(false);
  ButtonExtension::SettingButton(object().at("Panel/Main/CloseBtn"), [this] {
    // The close button ignores clicks during the second between the notice of too few coins and
    // the jump to the coin shop.
    if (BanOtherBtnClick) return;
    playButtonSound();
    UIManager::Instance().PopPanel(false);
  });
  for (int item = 0; item < std::ssize(PropNum); ++item) {
    // The row is captured by value, but the type is not: BuyProp looks up curType at the click, so
    // one wiring serves every type.
    onClick(object().at(itemPath(item) + "/Btn"), [this, item] { BuyProp(item); });
  }
  SettingBGPanelColor(object().at<Image>("BG_mask"));
}

void PropShopPanel::PropSetting() {
  const Booster& booster = boosterOf(curType);
  const Picture& picture = PropSource.at(static_cast<int>(curType));
  const Ref<Image> tittleText = object().at<Image>("Panel/Main/Image/img_title");
  tittleText->picture = TitlePic.at(static_cast<int>(curType));
  tittleText->useNativeSize();
  object().at<Text>("Panel/Main/Text_tip")->text = booster.tipString;
  object().at<Image>("Panel/Main/PropOut/Image")->picture = picture;

  for (int item = 0; item < std::ssize(PropNum); ++item) {
    const Ref<Object> row = object().at(itemPath(item));
    row->at<Image>("Image")->picture = picture;
    row->at<Text>("Text")->text = fmt::format("x{}", PropNum[item]);
    // The first row's button keeps its own label, because that row can be offered for a video. For
    // the fire bubble the other two read x675 and x1200.
    if (item > 0) row->at<Text>("Btn/Text")->text = fmt::format("x{}", booster.price[item]);
  }
}

void PropShopPanel::BuyProp(int item) {
  if (IsClick) return;
  // Locked before any branch is taken, so a double click within a second can neither pay twice nor
  // open two offers.
  IsClick = true;
  after(kClickLockSeconds, [this] { IsClick = false; });

  // Checked before any coins are spent: an offered video leaves the balance alone.
  if (getFreeTime(curType) > 0 && item == 0) return offerFreeItem();

  const Booster& booster = boosterOf(curType);
  // SpendGems comes before the grant, and a refusal leaves here with nothing granted. For the
  // rainbow bubble, item 1 costs 450 coins and adds 5.
  if (!InitScript::Instance->SpendGems(booster.price[item])) return goToCoinShop();
  AddProp(PropNum[item], curType);
  UIManager::Instance().popMessage(object(), fmt::format("get {} x{}", booster.tittleName, PropNum[item]), false);
  MUmengManage::Instance().Use(enumName(curType), PropNum[item], booster.price[item]);
}

void PropShopPanel::offerFreeItem() {
  const Ref<Object> guard = object().at("Panel/Main/Item1/LoadingArea");
  const Ref<GetRewardAni> popUp = object().at<GetRewardAni>("GetRewardPanlel");
  // The type is copied when the offer is made, so switching the panel to another booster during
  // the video does not change what is paid out. The panel itself is not captured.
  offerVideo("video_propShopPanel", guard, [guard, popUp, type = curType] {
    refreshVideoGuard(guard);
    prefs::setString(refreshDayKey(type), DateTime::now().dayStamp());
    AddProp(PropNum[0], type);
    // The booster has been granted by now; without a popup only its display is skipped.
    if (!popUp) return;
    popUp->SetSprite(itemIcon(static_cast<int>(boosterOf(type).item)));
    popUp->SetAmount(fmt::format("x{}", PropNum[0]));
    popUp->object().active(true);
    popUp->Start();
  });
}

void PropShopPanel::goToCoinShop() {
  UIManager::Instance().popMessage(object(), "lack of coins,jumping to the shop...", false);
  BanOtherBtnClick = true;
  jumpsToCoinShop_ = true;
  after(kSecondsToCoinShop, [this] {
    // The flag is taken and cleared in one step. If OnExit cleared it first, or another panel now
    // lies on top, the coin shop is not pushed.
    if (std::exchange(jumpsToCoinShop_, false) && isOnTop(*this))
      UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    BanOtherBtnClick = false;
  });
}
