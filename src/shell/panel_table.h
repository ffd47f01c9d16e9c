#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/ui_panel_type.h"

// Each panel type's template path. Text that is no table, an unknown type or one listed twice throws.
std::map<UIPanelType, std::string> parsePanelTable(std::string_view json);
