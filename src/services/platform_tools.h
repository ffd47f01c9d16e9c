#pragma once

#include <string>
#include <vector>

inline constexpr const char* kDefaultStoreApp = "com.android.vending";

// Opens the page of an app in the store app with that package. A store app that is not installed is a fault.
void openStorePage(const std::string& appPackage, const std::string& storeApp);

// The packages that the player has installed: none of the system's.
std::vector<std::string> userPackages();

namespace TalvernTools {

struct AndroidTool {
  static bool installedApk(const std::string& package);
  // For a promoted app: the visit is reported.
  static void Application_link(const std::string& appPkg, const std::string& marketPkg);
};

struct IOSTool {
  static bool installedApk(const std::string&) { return false; }
  static void Application_link(const std::string& appId);
};

using PlatformTool = AndroidTool;

}  // namespace TalvernTools
