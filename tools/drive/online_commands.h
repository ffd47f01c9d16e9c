/*
 * Carries out the command named by the words that follow "server" or "social".
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/arguments.h"

// "server ..." and "social ...": see docs/server-protocol.md.
void serverCommand(Driver& driver, Arguments& arguments, nlohmann::json& reply);
void socialCommand(Driver& driver, Arguments& arguments, nlohmann::json& reply);
