#include "aiming/element_tutorials.h"
#include "content/aiming/pieces.h"
#include "content/content.h"
#include "engine/build/spawn.h"

void registerAimingTemplates() {
  templates::add(kGuideDotTemplate, guideDot);
  templates::add("GameAnimaionPrefab/ChangeAni", swapHint);
  templates::add(kElementLeadTemplate, elementLeadOverlay);
}
