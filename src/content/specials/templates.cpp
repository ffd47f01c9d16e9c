#include "content/board/pieces.h"
#include "content/content.h"
#include "content/specials/pieces.h"
#include "engine/build/spawn.h"

void registerSpecialsTemplates() {
  templates::add(kBeeTemplate, bee);
  templates::add("Prefabs/TargetStar", topStar);
  templates::add("Prefabs/cholcolate", chocolateMixer);
  templates::add("GamePrefab/Addlement/misty", cloudCover);
  templates::add("GamePrefab/Addlement/iceCube", iceCover);
  templates::add("GamePrefab/Addlement/bomb", bombBlast);
  templates::add("GamePrefab/Addlement/lightning", lightningBolt);
  templates::add("GamePrefab/Addlement/lightning2", lightningRow);
  // The menus' marks of the bomb and the lightning are built with the tasks' look (content/meta/templates.cpp).
}
