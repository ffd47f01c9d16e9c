/*
 * Handles the quit dialog: on start it wires the buttons and uses the stored flag to decide
 * whether the slider or Banners 1 and 2 are shown. Letting go of the slider or pressing its track
 * stores the flag, and the dialog then closes unless a drag has led to the store. Closing normally
 * goes through the panel stack.
 */
#include "services/quit_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "services/sdk_facade.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kRatedKey = "GamePingjia";

}  // namespace

// Any stored text other than "true" counts as not rated.
bool mRatePanel::GamePingJia() { return prefs::getString(kRatedKey) == "true"; }

void mRatePanel::GamePingJia(bool rated) { prefs::setString(kRatedKey, rated ? "true" : "false"); }

void mRatePanel::onStart() {
  PanelStartSetting();
  ButtonSetting();
  checkState();
  SettingBGPanelColor(object().get<Image>());
}

void mRatePanel::PanelStartSetting() {
  const Ref<ScrollView> description = object().at<ScrollView>("BG/PopularizeArea/InfoBox");
  description->position({0, description->position().y});
  mParseXML = OurSDKManager::SDKManager::Instance().mParseXML;
}

void mRatePanel::ButtonSetting() {
  const auto bind = [this](std::string_view path, Action action) {
    if (const Ref<Object> button = object().find(path)) ButtonExtension::SettingButton(button, std::move(action));
  };
  // CancelBtn quits the whole game, while CloseBtn and the backdrop only dismiss the dialog.
  bind("BG/CancelBtn", [this] { PanelExit(); });
  bind("BG/CloseBtn", [this] { CancelPanel(); });
  bind("BG", [this] { CancelPanel(); });
}

void mRatePanel::checkState() {
  const bool rated = GamePingJia();
  object().at("BG/Slider")->active(!rated);
  object().at("BG/Title")->active(!rated);
  // Banners must hold at least three entries, since at() throws otherwise.
  Banners.at(1)->active(rated);
  Banners.at(2)->active(rated);
}

void mRatePanel::OnExit() {
  UIManager::Instance().DestroyPanel(UIPanelType::RatePanel);
  fadeAway();
}

// On the start screen the dialog stands outside the panel stack.
void mRatePanel::CancelPanel() {
  if (scenes::activeName() != "loading") return RatingPanel::CancelPanel();
  if (!closing()) fadeAway();
}

void mRatePanel::EndDrag() {
  if (closing()) return;
  const bool wentToStore = takeDraggedRating();
  GamePingJia(true);
  // After a trip to the store the dialog stays open; a tap closes it either way.
  if (!wentToStore) CancelPanel();
}

void mRatePanel::PointerDown() {
  if (closing()) return;
  takeTappedRating();
  GamePingJia(true);
  CancelPanel();
}
