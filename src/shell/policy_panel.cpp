#include "shell/policy_panel.h"

#include "common/settings.h"
#include "engine/ui/text.h"
#include "kits/device/device.h"
#include "shell/button_extension.h"

namespace {

constexpr std::string_view kConsentKey = "ShowPolicyPanel";

void openPolicyPage(std::string_view path) {
  std::string_view host = trimmed(settings().policyUrl);
  if (host.ends_with('/')) host.remove_suffix(1);
  kits::device().openUrl(fmt::format("{}{}", host, path));
}

}  // namespace

bool PolicyPanel::accepted() { return kits::onPhone() && prefs::getString(kConsentKey) == "true"; }

void PolicyPanel::onStart() {
  const Ref<Text> NoticText = object().at<Text>("Panel/Image/Text");
  NoticText->style.colorTags = true;
  NoticText->text =
      "To continue playing,you need\n"
      "to confirm that you agree our\n"
      "<color=#0000ffff>Terms of Service</color> and have\n"
      "read our <color=#0000ffff>Privacy Policy.</color>";

  ButtonExtension::SettingButton(object().at("Panel/Btn1"), [] { openPolicyPage("/protocol/tos.txt"); });
  ButtonExtension::SettingButton(object().at("Panel/Btn2"), [] { openPolicyPage("/protocol/privacy.txt"); });
  ButtonExtension::SettingButton(object().at("Panel/BtnAccept"), [this] {
    if (kits::onPhone()) prefs::setString(kConsentKey, "true");
    object().remove();
  });
}
