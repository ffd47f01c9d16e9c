#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TalvernTools {

// One promoted app. The paths are relative to the promotion host in a feed, and local files in the list on offer.
struct AppData {
  std::string name;
  std::string packageName;
  std::string description;
  std::string gifPath;
  std::string iconPath;
  std::string bannerPath;
};

}  // namespace TalvernTools

struct PromotionFeed {
  std::vector<TalvernTools::AppData> apps;
  bool whole = false;  // false when an error ended the reading; the apps before it are kept
};

inline constexpr std::string_view kPromotionFeedPath = "V2/GameAndroid.xml";

// Apps whose package could not serve as the start of a file name are left out.
PromotionFeed readPromotionFeed(std::string xml);

// The address of a path on the promotion host.
std::string promotionUrl(std::string_view path);
