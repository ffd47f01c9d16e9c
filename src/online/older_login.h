#pragma once

#include "common/prelude.h"

// What the login buttons of the older panels do: log in through mFacebookManager, run `loggedIn`, and link the
// account. Unlike mGameDate::FacebookLogic it reloads nothing afterwards.
void linkWithoutReload(Action loggedIn = {});
