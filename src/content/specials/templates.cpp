#include "content/board/pieces.h"
#include "content/content.h"
#include "content/specials/pieces.h"
#include "engine/build/pieces.h"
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
  templates::add("GamePrefab/Addlement/Bomb_UI", [] { return image("Bomb_UI", "bubbles/icon_bomb").stretch(); });
  templates::add(
      "GamePrefab/Addlement/LightningUI", [] { return image("LightningUI", "bubbles/icon_lightning").stretch(); });
}
