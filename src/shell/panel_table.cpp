/*
 * Turns the JSON list of panels into a map from type to template path, and throws at the first bad
 * row instead of returning part of a table.
 */
#include "shell/panel_table.h"

#include <nlohmann/json.hpp>

#include "common/prelude.h"

std::map<UIPanelType, std::string> parsePanelTable(std::string_view json) {
  const nlohmann::json table = nlohmann::json::parse(json);
  std::map<UIPanelType, std::string> paths;
  for (const nlohmann::json& row : table.at("infoList")) {
    const std::string name = row.at("panelTypeString");
    const std::optional<UIPanelType> type = parseEnum<UIPanelType>(name);
    if (!type) throw Fault("the panel table names the unknown type " + name);
    // emplace keeps the first entry and reports the second.
    if (!paths.emplace(*type, row.at("path")).second) throw Fault("the panel table lists " + name + " twice");
  }
  return paths;
}
