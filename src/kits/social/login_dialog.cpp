/*
 * Fills in a Question for the login and leaves the buttons, the back key and the answer to
 * dialog::ask, which passes true to answered when the player continues.
 */
#include "kits/social/login_dialog.h"

#include "engine/build/pieces.h"
#include "engine/ui/image.h"
#include "kits/question_dialog.h"

namespace kits {

using namespace engine;

Ref<Object> showLoginDialog(const std::string& memberName, std::function<void(bool)> answered) {
  using namespace dialog;
  Node portrait = image("Portrait", "avatars/social_portrait", {170, 170}).at(0, 146);
  // This has to happen before the body is built below, because the body takes a copy of portrait.
  portrait.adjust<Image>([](Image& picture) { picture.round = true; });
  return ask({.name = "SocialLogin",
                 .brand = rgb(0x14968f),
                 .logo = "ui/social",
                 .title = "Simulated login",
                 .acceptName = "Continue",
                 .acceptTitle = "Continue as " + memberName,
                 .body = {portrait,
                     line("Request", "Popcomb asks for your\nname and profile picture.", 32, kPlainInk).at(0, -4),
                     line("Notice", "This is no real social network.\nNothing leaves this computer.", 24, kFaintInk)
                         .at(0, -96)}},
      std::move(answered));
}

}  // namespace kits
