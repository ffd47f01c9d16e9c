/*
 * Ties template names to the functions that build the service dialogs and list items. The
 * functions are handed over uncalled, and the names are the keys by which the templates are found.
 */
#include "content/content.h"
#include "content/services/promotion_views.h"
#include "content/services/rating_panels.h"
#include "engine/build/spawn.h"

void registerServicesTemplates() {
  templates::add("UIPanel/AutoRatePanel", autoRatePanel);
  templates::add("UIPanel/RatePanel", quitDialog);
  templates::add("Prefabs/ExitDialog", exitDialog);
  templates::add("Prefabs/MoreGamePanel", moreGamePanel);
  templates::add("Prefabs/Prefab_AppInfo", moreGameItem);
  templates::add("Prefabs/Icon_Line", moreGameSeparator);
}
