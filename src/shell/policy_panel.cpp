/*
 * Fills in the consent notice, makes its coloured titles and the two buttons open the policy
 * pages, and records acceptance. The notice is laid out once at the start to find where the
 * coloured letters fall, and an invisible button is put over each stretch. Its text and style must
 * therefore be final before the links are made.
 */
#include "shell/policy_panel.h"

#include "common/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "kits/device/device.h"
#include "shell/button_extension.h"

namespace {

constexpr std::string_view kConsentKey = "ShowPolicyPanel";

void openPolicyPage(std::string_view path) {
  std::string_view host = trimmed(settings().policyUrl);
  // The paths begin with a slash, so one at the end of the host would double it.
  if (host.ends_with('/')) host.remove_suffix(1);
  kits::device().openUrl(fmt::format("{}{}", host, path));
}

constexpr float kLinkReach = 12;          // beside the words, so that a finger need not hit the letters
constexpr float kLastLetterWidth = 0.6f;  // of the em

struct ColouredRun {
  float left;
  float right;
  float baseline;
};

// The stretches of letters in a colour of their own, one for each line they stand on.
std::vector<ColouredRun> colouredRuns(const TextLayout& layout) {
  std::vector<ColouredRun> runs;
  bool inRun = false;
  for (std::size_t index = 0; index < layout.letters.size(); ++index) {
    const TextLayout::Letter& letter = layout.letters[index];
    // A letter with zero alpha has no colour of its own. A line break ends a run even inside a
    // colour tag.
    const bool coloured = letter.color.a > 0 && letter.character != '\n';
    if (!coloured) {
      inRun = false;
      continue;
    }
    const bool sameLine = index + 1 < layout.letters.size() && layout.letters[index + 1].pen.y == letter.pen.y;
    // A letter ends where the next one on its line begins. The last on a line has no such
    // neighbour, so its width is estimated: 18 at a text size of 30.
    const float right = sameLine ? layout.letters[index + 1].pen.x : letter.pen.x + kLastLetterWidth * layout.size;
    if (!inRun || runs.back().baseline != letter.pen.y) runs.push_back({letter.pen.x, right, letter.pen.y});
    runs.back().right = right;
    inRun = true;
  }
  return runs;
}

// The titles in colour read as links, so each opens its page as its button below does.
void linkColouredWords(const Ref<Text>& notice, const std::vector<Action>& openers) {
  const TextLayout layout = layOut(notice->text, notice->style, notice->object().rect());
  const std::vector<ColouredRun> runs = colouredRuns(layout);
  // Runs and openers are paired by their order, and a surplus on either side is left out.
  for (std::size_t index = 0; index < runs.size() && index < openers.size(); ++index) {
    const ColouredRun& run = runs[index];
    const Ref<Object> link = Object::create(fmt::format("Link{}", index + 1), notice->object());
    // A line high, so that the two never overlap.
    link->size({run.right - run.left + 2 * kLinkReach, layout.size * notice->style.lineSpacing});
    // A run from 100 to 180 gives an area 104 wide, centred on 140. The shift from the baseline
    // centres it on the letters and not on their feet.
    link->localPosition({(run.left + run.right) / 2, run.baseline + layout.size * 0.3f});
    const Ref<Image> area = link->add<Image>();
    area->color = kTransparent;
    area->takesInput = true;
    ButtonExtension::SettingButton(link, openers[index]);
  }
}

}  // namespace

// Consent is kept on phones only, so elsewhere this is false even after a tap on accept.
bool PolicyPanel::accepted() { return kits::onPhone() && prefs::getString(kConsentKey) == "true"; }

void PolicyPanel::onStart() {
  const Ref<Text> NoticText = object().at<Text>("Panel/Image/Text");
  NoticText->style.colorTags = true;
  NoticText->text =
      "To continue playing,you need\n"
      "to confirm that you agree our\n"
      "<color=#0000ffff>Terms of Service</color> and have\n"
      "read our <color=#0000ffff>Privacy Policy.</color>";

  const Action openTerms = [] { openPolicyPage("/protocol/tos.txt"); };
  const Action openPrivacy = [] { openPolicyPage("/protocol/privacy.txt"); };
  ButtonExtension::SettingButton(object().at("Panel/Btn1"), openTerms);
  ButtonExtension::SettingButton(object().at("Panel/Btn2"), openPrivacy);
  linkColouredWords(NoticText, {openTerms, openPrivacy});
  ButtonExtension::SettingButton(object().at("Panel/BtnAccept"), [this] {
    if (kits::onPhone()) prefs::setString(kConsentKey, "true");
    object().remove();
  });
}
