#pragma once

#include <array>
#include <string>

// One ad format's units, in the order in which they are tried.
struct AdUnits {
  std::string high;
  std::string middle;
  std::string low;
};

// Hosts, keys and unit ids of the outside services: all that differs between one publisher's build and another's.
struct Settings {
  std::string policyUrl = "https://policy.popcomb.example";
  std::string analyticsTestKey = "000000000000000000000001";
  std::string analyticsTestChannel = "test";
  std::string productionHost = "game.popcomb.example";
  std::string testHost = "test.popcomb.example";

  std::string developmentDeviceId = "123";  // the daily sign-in's, in development mode

  // The coin shop's five packs, in the order of kShopPacks.
  std::array<std::string, 5> shopProducts{
      "popcomb.pack0", "popcomb.pack1", "popcomb.pack2", "popcomb.pack3", "popcomb.pack4"};
  std::string newbieGiftProduct = "popcomb.starter";

  std::string graphUrl = "http://graph.social.example";
  // Where there is no social login, the link merges into this account.
  std::string testSocialAccountId = "5c0ffee5b0bb1e5c0ffee5b0bb1e0001";
  // What a test build shows in place of other players' pictures.
  std::array<std::string, 3> testPictureUrls = {
      graphUrl + "/test1/picture", graphUrl + "/test2/picture", graphUrl + "/test3/picture"};

  std::string promotionUrl = "promo.popcomb.example/";
  std::string storePackage = "example.popcomb.game";
  std::string iosStoreHost = "apps.store.example";
  std::string analyticsKey = "000000000000000000000000";

  std::string adAppId = "example-0000~1000000000";
  AdUnits bannerUnits = {"example-0000/1000000011", "example-0000/1000000012", "example-0000/1000000013"};
  AdUnits interstitialUnits = {"example-0000/1000000021", "example-0000/1000000022", "example-0000/1000000023"};
  AdUnits rewardedUnits = {"example-0000/1000000031", "example-0000/1000000032", "example-0000/1000000033"};
  std::string singleBannerUnit = "example-0000/1000000010";
  std::string singleInterstitialUnit = "example-0000/1000000020";
  std::string singleRewardedUnit = "example-0000/1000000030";
  std::array<std::string, 4> adTestDevices = {"000000000000000000000000000000A1", "000000000000000000000000000000A2",
      "000000000000000000000000000000A3", "000000000000000000000000000000A4"};
};

inline Settings& settings() {
  static Settings record;
  return record;
}
