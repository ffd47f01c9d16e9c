#pragma once

#include <filesystem>

#include "services/promotion_feed.h"
#include "services/tool_singleton.h"

namespace TalvernTools {

// The maker's other apps. Downloads go to a "new" folder and are copied to the "old" one, which is the one in use:
// a changed feed with all its pictures at once, a repaired picture by itself.
class PromoManager : public Singleton<PromoManager> {
 public:
  std::vector<AppData> appList;  // on offer: not installed, with local picture paths
  Signal<> refresh;              // the list or one of its pictures changed

  void Init() override;

  // The next app to show: each once before any comes again. 0 for an empty list.
  int GetAppIndex();

  static PromotionFeed ParseXml(const std::filesystem::path& file);
  void ParseOldPathXml();

 private:
  void onStart() override;
  void DownloadXML();
  void takeDownloadedFeed();
  void DownloadAppData();
  void DownloadAppIcon(const AppData& app);
  void DownloadAppGIF(const AppData& app);
  void DownloadAppBanner(const AppData& app);
  void downloadPicture(const std::string& path, const std::string& fileName);
  void DownloadFinish(const std::string& fileName);
  void finishCycle();
  void announce(std::string_view logText);

  std::filesystem::path newPath;
  std::filesystem::path oldPath;
  std::vector<AppData> downLoadAppList;
  bool isInit = false;
  bool isNewDownload = false;
  std::size_t downloadCount = 0;

  std::vector<int> indexNums1;  // still to be handed out in this pass
  std::vector<int> indexNums2;  // handed out in this pass, in that order
};

}  // namespace TalvernTools
