/*
 * Fills an icon, and optionally the banner around it, from the promotion list and opens the app's
 * store page on a tap. The view stays hidden until a picture or the GIF has loaded. The first
 * loaded GIF starts an endless timer that fades the still icon out and in over it, and from then
 * on the chosen app is fixed.
 */
#include "services/app_icon.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "services/file_tool.h"
#include "services/platform_tools.h"
#include "services/promotion_manager.h"
#include "shell/audio_manager.h"

using TalvernTools::PromoManager;

namespace {

// One turn of the still icon: the opacity it fades to, how long that takes, and when the next turn begins.
struct Turn {
  float opacity;
  float fadeSeconds;
  float seconds;
};

// The two turns alternate: the icon comes back within half a second and holds until second 2, then
// fades away for a 5-second turn, so a full cycle lasts 7 seconds.
constexpr Turn kIconTurn{1, 0.5f, 2};
constexpr Turn kGifTurn{0, 1, 5};
constexpr std::size_t kShortestPackage = 4;

}  // namespace

void AppIcon::onCreate() {
  gifImage = object().at<GifPlayer>("mask/Gif");
  iconImage = object().at<Image>("mask/Image");
}

void AppIcon::onStart() {
  show(false);
  // It clicks like every other button of the game.
  const auto open = [this] {
    playButtonSound();
    linkToAppStore();
  };
  object().get<Button>()->clicked.connect(*this, open);
  // The parent is searched only for a banner, and a banner without a touch area still answers taps
  // on the icon itself.
  if (const Ref<Object> touchArea = isBanner ? object().parent()->find("touchArea") : nullptr) {
    touchArea->getOrAdd<Button>()->clicked.connect(*this, open);
  }
  gifImage->loaded.connect(*this, [this] { beginTurns(); });
  // The list may be filled before or after this point, so the icon both listens for a refresh and
  // tries at once.
  PromoManager::GetInstance()->refresh.connect(*this, [this] { refreshIcon(); });
  refreshIcon();
}

void AppIcon::onRemove() {
  // The manager may already be gone when the icon is removed.
  if (const Ref<PromoManager> promotion = PromoManager::GetInstance()) promotion->refresh.disconnect(*this);
}

void AppIcon::refreshIcon() {
  const Ref<PromoManager> promotion = PromoManager::GetInstance();
  const std::vector<TalvernTools::AppData>& apps = promotion->appList;
  // Without apps the view stays as it is and waits for the next refresh. Once the turns have
  // begun, later refreshes are ignored.
  if (apps.empty() || iconActionBegin) return;

  const int drawn = promotion->GetAppIndex();
  // at() throws if the drawn index lies outside the list.
  curApp = apps.at(isDefault ? 0 : drawn);
  gifImage->autoplay = true;
  gifImage->loadFile(curApp->gifPath);
  loadInto(iconImage, curApp->iconPath);
  if (isBanner) fillBanner();
}

// A banner may lack any of its pieces.
void AppIcon::fillBanner() {
  show(false);
  const Ref<Object> banner = object().parent();
  const auto write = [banner](std::string_view child, const std::string& words) {
    const Ref<Object> label = banner->find(child);
    if (label && label->get<Text>()) label->get<Text>()->text = words;
  };
  write("title", curApp->name);
  write("Info", curApp->description);
  if (const Ref<Image> picture = banner->get<Image>()) loadInto(picture, curApp->bannerPath);
}

void AppIcon::loadInto(Ref<Image> image, const std::string& file) {
  // The picture arrives later, and its arrival is what makes the view visible.
  startRoutine(TalvernTools::FileTool::IEGetSprite2dFromUrl(file, [this, image](Picture picture) {
    image->picture = std::move(picture);
    show(true);
  }));
}

void AppIcon::beginTurns() {
  // The GIF can report loading more than once, and a second start would run two timer chains
  // against each other.
  if (std::exchange(iconActionBegin, true)) return;
  show(true);
  IconAction();
}

void AppIcon::IconAction() {
  // fadeIn begins as false, so the first turn fades the icon out and uncovers the GIF.
  const Turn& turn = fadeIn ? kIconTurn : kGifTurn;
  fadeIn = !fadeIn;
  tween::fade(Ref<Drawable>(iconImage), turn.opacity, turn.fadeSeconds).ease(Ease::Linear);
  after(turn.seconds, [this] { IconAction(); });
}

void AppIcon::linkToAppStore() {
  // A tap before an app has been chosen, or on one whose package name has fewer than 4 characters,
  // opens nothing.
  if (!curApp || curApp->packageName.size() < kShortestPackage) return;
  TalvernTools::PlatformTool::Application_link(curApp->packageName, kDefaultStoreApp);
}

void AppIcon::show(bool shown) {
  const Ref<Group> group = object().get<Group>();
  group->opacity = shown ? 1 : 0;
  // Changed together with the opacity, so an invisible icon does not catch taps.
  group->blocksInput = shown;
}
