/*
 * Declares the builders of the two star rating dialogs, which are registered as templates.
 */
#pragma once

#include "common/prelude.h"
#include "engine/build/node.h"

Node autoRatePanel();
Node quitDialog();
