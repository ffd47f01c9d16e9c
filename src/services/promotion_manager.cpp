/*
 * Keeps a local copy of the promotion feed with its pictures and hands out apps from it in random
 * order. At the start the old copy is put on offer while a fresh feed is downloaded. A changed
 * feed begins a cycle: its pictures are fetched, everything is copied to the folder in use, and
 * that folder is read again. Each reading also starts a download for every picture that is missing
 * there.
 */
#include "services/promotion_manager.h"

#include <numeric>

#include "engine/storage/files.h"
#include "services/file_tool.h"
#include "services/platform_tools.h"

namespace TalvernTools {
namespace {

constexpr const char* kFeedFile = "Game.xml";
constexpr float kRereadDelay = 0.2f;
constexpr std::size_t kPicturesPerApp = 3;

std::string iconFile(const AppData& app) { return app.packageName + "_icon_.bytes"; }
std::string gifFile(const AppData& app) { return app.packageName + "_gif_.bytes"; }
std::string bannerFile(const AppData& app) { return app.packageName + "_banner_.bytes"; }

bool isMissing(const std::filesystem::path& file) {
  // With an error code exists() does not throw; a file that cannot be checked counts as missing.
  std::error_code unreachable;
  return !std::filesystem::exists(file, unreachable);
}

}  // namespace

void PromoManager::Init() {
  if (!std::exchange(isInit, true)) logInfo("PromoManager Init");
}

// The copy in use is on offer while the feed is being fetched.
void PromoManager::onStart() {
  newPath = files::writableFolder() / "Promotion/new";
  oldPath = files::writableFolder() / "Promotion/old";
  // The folders have to exist before the first download opens a file in them.
  std::filesystem::create_directories(newPath);
  std::filesystem::create_directories(oldPath);
  DownloadXML();
  ParseOldPathXml();
}

void PromoManager::DownloadXML() {
  startRoutine(
      FileTool::DownLoadFile(promotionUrl(kPromotionFeedPath), newPath / kFeedFile, [this] { takeDownloadedFeed(); }));
}

void PromoManager::takeDownloadedFeed() {
  if (FileTool::CompareFiles(newPath / kFeedFile, oldPath / kFeedFile)) return;
  PromotionFeed feed = ParseXml(newPath / kFeedFile);
  // An unreadable feed ends here and the old copy stays. An empty feed that was read to its end
  // goes on, so that the offer can become empty.
  if (feed.apps.empty() && !feed.whole) return;

  isNewDownload = true;
  downloadCount = 0;
  downLoadAppList = std::move(feed.apps);
  if (downLoadAppList.empty()) return finishCycle();
  DownloadAppData();
}

void PromoManager::DownloadAppData() {
  for (const AppData& app : downLoadAppList) {
    DownloadAppIcon(app);
    DownloadAppGIF(app);
    DownloadAppBanner(app);
  }
}

void PromoManager::DownloadAppIcon(const AppData& app) { downloadPicture(app.iconPath, iconFile(app)); }

void PromoManager::DownloadAppGIF(const AppData& app) { downloadPicture(app.gifPath, gifFile(app)); }

void PromoManager::DownloadAppBanner(const AppData& app) { downloadPicture(app.bannerPath, bannerFile(app)); }

void PromoManager::downloadPicture(const std::string& path, const std::string& fileName) {
  startRoutine(
      FileTool::DownLoadFile(promotionUrl(path), newPath / fileName, [this, fileName] { DownloadFinish(fileName); }));
}

void PromoManager::DownloadFinish(const std::string& fileName) {
  // Failed downloads are counted too, or one lost picture would keep the cycle from ending.
  ++downloadCount;
  if (!isNewDownload) {
    FileTool::CopyFile(newPath / fileName, oldPath / fileName);
    announce("调用刷新数据2");
  } else if (downloadCount == kPicturesPerApp * downLoadAppList.size()) {
    finishCycle();
  }
}

void PromoManager::finishCycle() {
  FileTool::CopyFiles(newPath, oldPath);
  // Cleared before the folder is read again, because pictures that reading finds missing are to be
  // copied one by one.
  isNewDownload = false;
  after(kRereadDelay, [this] { ParseOldPathXml(); });
}

PromotionFeed PromoManager::ParseXml(const std::filesystem::path& file) {
  std::optional<std::string> xml = files::read(file);
  return xml ? readPromotionFeed(std::move(*xml)) : PromotionFeed();
}

void PromoManager::ParseOldPathXml() {
  appList.clear();
  for (AppData& app : ParseXml(oldPath / kFeedFile).apps) {
    if (AndroidTool::installedApk(app.packageName)) {
      logInfo("删除{}", app.name);
      continue;
    }
    // These downloads need the feed's relative paths, so they start before the paths are replaced
    // by local ones.
    if (isMissing(oldPath / iconFile(app))) DownloadAppIcon(app);
    if (isMissing(oldPath / gifFile(app))) DownloadAppGIF(app);
    if (isMissing(oldPath / bannerFile(app))) DownloadAppBanner(app);
    app.iconPath = oldPath / iconFile(app);
    app.gifPath = oldPath / gifFile(app);
    app.bannerPath = oldPath / bannerFile(app);
    appList.push_back(std::move(app));
  }
  announce("调用刷新数据1");
}

void PromoManager::announce(std::string_view logText) {
  if (refresh.empty()) return;
  logInfo("{}", logText);
  refresh.emit();
}

// Indices move from the first list, the pool, to the second as they are handed out. A caller has
// to check for an empty list itself, since 0 is also a valid index.
int PromoManager::GetAppIndex() {
  const int appCount = int(appList.size());
  if (appCount == 0) return 0;

  const auto hasLeftTheList = [appCount](int index) { return index >= appCount; };
  // The list may have shrunk since the last call, and its old indices would point past the end.
  std::erase_if(indexNums1, hasLeftTheList);
  std::erase_if(indexNums2, hasLeftTheList);
  if (indexNums1.empty()) {
    // The finished pass becomes the new pool, with the latest index last. After 1, 0, 2 the next
    // draw is 1 or 0, so 2 does not come twice in a row. If the number of apps has changed, the
    // pool is numbered afresh.
    indexNums1.swap(indexNums2);
    if (std::ssize(indexNums1) != appCount) {
      indexNums1.resize(appCount);
      std::iota(indexNums1.begin(), indexNums1.end(), 0);
    }
  }

  // The pool's last place is drawn only when it is the only one.
  const auto drawn = indexNums1.begin() + gameRandom().below(0, int(indexNums1.size()) - 1);
  // Stored before the erase, which invalidates the iterator.
  indexNums2.push_back(*drawn);
  indexNums1.erase(drawn);
  return indexNums2.back();
}

}  // namespace TalvernTools
