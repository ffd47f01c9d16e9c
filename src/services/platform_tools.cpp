/*
 * Opens store pages and lists installed packages through the device kit. Text that goes into a
 * link is percent-encoded first, so a character such as & in a package name cannot add a
 * parameter.
 */
#include "services/platform_tools.h"

#include <algorithm>

#include "common/settings.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "kits/device/device.h"
#include "services/analytics_facade.h"

using engine::http::percentEncoded;

void openStorePage(const std::string& appPackage, const std::string& storeApp) {
  kits::device().openStoreLink("market://details?id=" + percentEncoded(appPackage), storeApp);
}

std::vector<std::string> userPackages() {
  std::vector<std::string> names;
  try {
    for (const kits::InstalledPackage& package : kits::device().installedPackages()) {
      if (!package.system) names.push_back(package.name);
    }
  } catch (const std::exception& error) {
    // The failure ends here, and callers get the names gathered so far, perhaps none.
    engine::logError("{}", error.what());
  }
  return names;
}

namespace TalvernTools {

// Fetches the whole list on each call. System apps count as not installed, as does everything when
// the list could not be read.
bool AndroidTool::installedApk(const std::string& package) { return std::ranges::count(userPackages(), package) > 0; }

void AndroidTool::Application_link(const std::string& appPkg, const std::string& marketPkg) {
  openStorePage(appPkg, marketPkg);
  MUmengManage::Instance().Umeng_moregame("AppGifAd");
}

void IOSTool::Application_link(const std::string& appId) {
  kits::device().openUrl(
      fmt::format("itms-apps://{}/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id={}",
          settings().iosStoreHost, percentEncoded(appId)));
}

}  // namespace TalvernTools
