#include "kits/social/login_dialog.h"

#include "engine/animation/tween.h"
#include "engine/build/pieces.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace kits {
namespace {

using namespace engine;

// It should look like another app's screen, not like one of the game's panels.
constexpr Color kBrand = rgb(0x14968f);
constexpr Color kPlainInk = rgb(0x25323d);
constexpr Color kFaintInk = rgb(0x66747f);
constexpr int kSortingOrder = 30000;
constexpr float kOpeningSeconds = 0.25f;

Node line(std::string name, std::string words, float size, Color color) {
  return text(std::move(name), std::move(words), {.size = size, .color = color, .typeface = Typeface::ExtraBold})
      .size(500, 0);
}

Node choice(std::string name, std::string title, Color face, Color ink) {
  return image(std::move(name), "ui/rounded", {520, 92})
      .tint(face)
      .takesInput()
      .add(line("Text", std::move(title), 32, ink).size(470, 0))
      .with<Button>();
}

Node card(const std::string& memberName) {
  return image("Card", "ui/rounded", {600, 760})
      .takesInput()
      .add(image("Header", "ui/rounded", {568, 104}).tint(kBrand).at(0, 312),
          image("Logo", "ui/social", {64, 64}).at(-200, 312), line("Title", "Simulated login", 40, kWhite).at(36, 312),
          image("Portrait", "avatars/social_portrait", {170, 170}).at(0, 146).adjust<Image>([](Image& portrait) {
            portrait.round = true;
          }),
          line("Request", "Popcomb asks for your\nname and profile picture.", 32, kPlainInk).at(0, -4),
          line("Notice", "This is no real social network.\nNothing leaves this computer.", 24, kFaintInk).at(0, -96),
          choice("Continue", "Continue as " + memberName, kBrand, kWhite).at(0, -198),
          choice("Cancel", "Cancel", rgb(0xe6ebef), kPlainInk).at(0, -304));
}

class LoginDialog final : public Component {
 public:
  std::function<void(bool)> answered;

 private:
  void onCreate() override {
    object().keepAcrossScenes();
    input::claimFor(object());
    object().at<Button>("Card/Continue")->clicked.connect([this] { close(true); });
    object().at<Button>("Card/Cancel")->clicked.connect([this] { close(false); });
    tween::scale(object().at("Card"), 1, kOpeningSeconds).ease(Ease::OutBack);
  }

  void onFrame() override {
    if (input::keyReleased(kBackKey)) close(false);
  }

  void close(bool accepted) {
    if (object().removing()) return;
    object().remove();
    answered(accepted);
  }
};

}  // namespace

Ref<Object> showLoginDialog(const std::string& memberName, std::function<void(bool)> answered) {
  return assemble(canvas("SocialLogin", "", kSortingOrder)
                      .add(sheet("Backdrop", kBlack.withAlpha(0.7f)).stretch(), card(memberName).scale(0.85f))
                      .with<LoginDialog>([answered](LoginDialog& dialog) { dialog.answered = answered; }));
}

}  // namespace kits
