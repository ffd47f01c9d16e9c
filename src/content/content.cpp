/*
 * Fills the registries of scenes and templates, so it must run before a scene or template is asked
 * for by name.
 */
#include "content/content.h"

#include "content/scenes/scenes.h"
#include "engine/build/node.h"
#include "engine/build/spawn.h"

void registerContent() {
  scenes::add("loading", loadingScene);
  scenes::add("map", mapScene);
  scenes::add("game", gameScene);

  registerBoardTemplates();
  registerPlayTemplates();
  registerSpecialsTemplates();
  registerAimingTemplates();
  registerProgressTemplates();
  registerShellTemplates();
  registerOnlineTemplates();
  registerMetaTemplates();
  registerServicesTemplates();
}
