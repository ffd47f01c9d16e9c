/*
 * Pairs template paths with builder functions, passed uncalled, so a path here must match the
 * string used wherever that template is asked for.
 */
#include "content/content.h"
#include "content/play/effects.h"
#include "engine/build/spawn.h"

using namespace engine;

void registerPlayTemplates() {
  templates::add("Particles/Vfx_Boom (2)", popBurst);
  templates::add(kSoapBurstTemplate, soapBurst);
  templates::add("Particles/Fireball", fireballEffect);
  templates::add("Particles/Rainbow", rainbowEffect);
  templates::add("GameAnimaionPrefab/Center", cakeInBubble);
  templates::add(kScorePopupTemplate, scorePopup);
  templates::add(kHoneySplashTemplate, honeySplash);
}
