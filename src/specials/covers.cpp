/*
 * Spawns the prefab that belongs to an element's name and keeps the element's type. Both Creat
 * overloads set mParent before CreatEffect, because GetCreatEffect spawns under it.
 */
#include "specials/covers.h"

#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"

namespace {

using enum AddElement::ElementType;

constexpr char kCloud[] = "GamePrefab/Addlement/misty";

// Cloud and ice match on part of the name, so "bluemisty" gives misty. Any other name must be an
// exact enumerator, or value() throws.
AddElement::ElementType elementNamed(std::string_view name) {
  if (contains(name, "misty")) return misty;
  if (contains(name, "iceCube")) return iceCube;
  return parseEnum<AddElement::ElementType>(name).value();
}

}  // namespace

void CreatSpine::Creat(std::string_view elemenType, Ref<Object> parent) {
  mElementType = elementNamed(elemenType);
  mParent = parent;
  if (mElementType == misty) CreatEffect(kCloud, true);
  // The ice is attached to this component's own object, not to the parent passed in.
  if (mElementType == iceCube) spawn("GamePrefab/Addlement/iceCube", object());
}

void CreatSpine::Creat(std::string_view elemenType, Ref<Object> parent, bool /*isShowUI*/) {
  mElementType = elementNamed(elemenType);
  mParent = parent;
  if (mElementType == misty) CreatEffect(kCloud, false);
  if (mElementType == lightning) CreatEffect("GamePrefab/Addlement/LightningUI", true);
  if (mElementType == bomb) CreatEffect("GamePrefab/Addlement/Bomb_UI", true);
}

Ref<ClipPlayer> CreatSpine::GetCreatEffect(std::string_view CreatPath, bool IsShow) {
  if (CreatPath.empty()) return {};
  const Ref<Object> effect = spawn(CreatPath, mParent);
  effect->active(IsShow);
  return effect->get<ClipPlayer>();
}
