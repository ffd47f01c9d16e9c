#pragma once

#include <map>
#include <optional>

#include "common/prelude.h"
#include "meta/purchase_wrapper.h"

class ParseXML;

namespace OurSDKManager {

// The game's side of the outside kits: it starts them, paces the interstitials and opens store pages.
class SDKManager {
 public:
  struct PhoneInfo {
    static std::string GetPhoneIMEI();
  };

  static SDKManager& Instance();

  bool IsFristEnterGame = false;
  std::string XMLUrl;
  std::string XMLUrl2;

  void BeforeUseCall();

  // Counts a press on a result panel; every second one asks for an interstitial, whether or not one can be shown.
  void AD_PlayIntersitial(bool GameIsPause, const Action& action = {});
  void AD_PlayIntersitial(bool& IsCouldPlay, bool GameIsPause, const Action& action);
  void RollbackPlayIntersitialNumber() { --PlayingIntersitialNumber; }
  bool GetIsPlayedIntersitialAD() const { return IsPlayedIntersitialAD; }
  void AD_PlayVideo(Action action);

  // The single-unit ad wrappers (single_unit_ads.h).
  std::string AD_Banner_ID;
  std::string AD_Intersitial_ID1;
  std::string AD_Intersitial_ID2;
  std::string AD_Video_ID;
  void GetADIDStatue() const;  // logs those that are missing
  void AD_PlayBanner();
  void AD_PlayBanner2();
  void Clsoe_AD_Banner();

  void AddProduct(const std::string& id, PurcharsingOnOurself::MProductType type);
  void BuyProduct(const std::string& id, Action action);

  void Facebook_Login(Action action);
  void Facebook_OutLogin();
  std::optional<std::map<std::string, std::string>> Facebook_getUserInfo() const;
  void Facebook_Share(
      const std::string& url, const std::string& titel, const std::string& description, const std::string& ImageUrl);

  static std::string GetMarketPkg(int platformNumber);
  static void Application_link(const std::string& appPkg, const std::string& marketPkg);
  void RateGame() const;

  // Shows the icon and title of one of the reader's apps, and gives its package: "" when there is none.
  Ref<ParseXML> mParseXML;
  bool IsRandomShow = true;  // off: in turn
  std::string ShowOneAdInfo(Ref<Image> icon, Ref<Text> title, Action iconShown = {});
  void ShowOneAdInfo(Ref<Image> icon, Ref<Button> storeButton, Ref<Text> title);

 private:
  SDKManager();
  bool IsAddProduct(const std::string& id) const;
  std::string pickPromotedApp();

  bool IsOpenBannerAD = false;
  int PlayingIntersitialNumber = 0;
  bool IsPlayedIntersitialAD = false;
  std::vector<std::string> ProductList;
  std::string mPackageName;
  int NoRandomNumber = 0;
};

struct FunctionClass {
  // That many different elements, or all if there are fewer, in random order. It reorders the list.
  template <class T>
  static std::vector<T> GetRandom(int number, std::vector<T>& list) {
    std::vector<T> drawn;
    for (int open = int(list.size()); open > 0 && int(drawn.size()) < number; --open) {
      T& pick = list[gameRandom().below(0, open)];
      drawn.push_back(pick);
      std::swap(pick, list[open - 1]);
    }
    return drawn;
  }
};

}  // namespace OurSDKManager
