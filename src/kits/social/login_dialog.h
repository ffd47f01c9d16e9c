#pragma once

#include "engine/core/object.h"

namespace kits {

// "SocialLogin", over everything else. "Card/Continue" answers true; "Card/Cancel" and the back key answer false.
engine::Ref<engine::Object> showLoginDialog(const std::string& memberName, std::function<void(bool)> answered);

}  // namespace kits
