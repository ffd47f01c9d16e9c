/*
 * Declares the scene builders; each returns root nodes in starting order.
 */
#pragma once

#include <vector>

#include "common/prelude.h"

std::vector<Node> loadingScene();
std::vector<Node> mapScene();
std::vector<Node> gameScene();
