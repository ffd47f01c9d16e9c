/*
 * Picks one app from the promotion feed, at random or in turn, and puts its icon and title on the
 * given controls. The package name is handed back so that the caller can link to the store.
 */
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "services/platform_tools.h"
#include "services/promotion_reader.h"
#include "services/sdk_facade.h"

namespace OurSDKManager {

std::string SDKManager::ShowOneAdInfo(Ref<Image> icon, Ref<Text> title, Action iconShown) {
  // pickPromotedApp indexes the list without a check of its own, so an empty list must be stopped
  // here.
  if (!mParseXML || mParseXML->GetDicXMLList().empty()) return "";
  std::string package = pickPromotedApp();
  mParseXML->DownLoadImage(icon, package, ParseXML::GetAttribute(ParseXML::kIcon), std::move(iconShown));
  title->text = mParseXML->GetDataFormDic(package, ParseXML::GetAttribute(ParseXML::kTitle));
  return package;
}

void SDKManager::ShowOneAdInfo(Ref<Image> icon, Ref<Button> storeButton, Ref<Text> title) {
  const std::string package = ShowOneAdInfo(icon, title);
  // The package is captured by value because the click comes after this function's local string is
  // gone.
  if (!package.empty()) storeButton->clicked.connect([package] { Application_link(package, kDefaultStoreApp); });
}

std::string SDKManager::pickPromotedApp() {
  const std::vector<std::string>& packages = mParseXML->GetDicXMLList();
  if (IsRandomShow) {
    const std::string& package = packages[gameRandom().below(0, int(packages.size()))];
    logInfo("{}", package);
    return package;
  }
  // The wrap is checked before use, so it also covers a list that has become shorter. With three
  // packages the indexes run 0, 1, 2, and then 3 is turned back to 0.
  if (NoRandomNumber >= int(packages.size())) NoRandomNumber = 0;
  return packages[NoRandomNumber++];
}

}  // namespace OurSDKManager
