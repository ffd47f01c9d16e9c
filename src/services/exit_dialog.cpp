/*
 * Fills the areas of a quit dialog with drawn apps, wires its taps and moves a spotlight through
 * the areas. The content comes from the promotion reader; without one the areas stay as they are,
 * while the taps are still wired. Closing sets off the exit animation first and removes the object
 * a moment later.
 */
#include "services/exit_dialog.h"

#include "common/helpers.h"
#include "engine/animation/clip_player.h"
#include "engine/core/runtime.h"
#include "services/promotion_area.h"
#include "services/promotion_reader.h"
#include "services/sdk_facade.h"
#include "shell/button_extension.h"

namespace {

constexpr int kTrailingBlanks = 28;
constexpr float kClosingSeconds = 0.5f;
constexpr float kSpotlightSeconds = 5;

}  // namespace

void MRatePanelShowApp::onStart() {
  fillAreas();
  onTap("BG/OKBtn", [] { logInfo("OK"); });
  onTap("BG/ExitBtn", runtime::requestQuit);
  onTap("BG", [] {});  // keeps taps on the panel from the backdrop
  onTap("", [this] { close(); });
  ShowAppAni();
}

void MRatePanelShowApp::fillAreas() {
  const Ref<ParseXML> reader = OurSDKManager::SDKManager::Instance().mParseXML;
  if (!reader) return;
  const std::vector<std::string> packages = promotionArea::drawPackages(*reader, mPopularizerArea.size());
  // drawPackages cuts its result to the number of areas, so the index fits both lists.
  for (std::size_t i = 0; i < packages.size(); ++i) {
    SetPopuilari(*mPopularizerArea[i], packages[i]);
    logInfo("{}", packages[i]);
  }
}

// Needs a reader, which fillAreas has checked before it calls.
void MRatePanelShowApp::SetPopuilari(Object& area, const std::string& package) {
  promotionArea::fill(area, *OurSDKManager::SDKManager::Instance().mParseXML, package, kTrailingBlanks);
  promotionArea::linkToStore(area, package, [this] { close(); });
}

void MRatePanelShowApp::onTap(std::string_view path, Action action) {
  if (const Ref<Object> target = object().find(path)) ButtonExtension::SettingButton(target, std::move(action));
}

void MRatePanelShowApp::ShowAppAni() { object().at("BG/PopularizeArea/TextRoll")->active(true); }

Routine MRatePanelShowApp::IE_AutoPlay() {
  const int count = int(mPopularizerArea.size());
  if (count == 0) co_return;
  // Round and round while the dialog is open; the routine ends with it.
  for (int area = 0;; area = (area + 1) % count) {
    co_await seconds(kSpotlightSeconds);
    // The previous area goes off first: with 3 areas, area 0 switches off area 2. With a single
    // area both calls reach area 0, and this order leaves it on.
    CloseItem((area + count - 1) % count);
    ShowItem(area);
  }
}

void MRatePanelShowApp::spotlight(int area, bool on) {
  promotionArea::showGif(*mPopularizerArea.at(area), on);
  mPopularizerArea.at(area)->at("TextRoll")->active(on);
}

void MRatePanelShowApp::close() {
  object().get<ClipPlayer>()->parameter("Exit", true);
  removeAfter(object(), kClosingSeconds);
}
