#pragma once

#include "common/prelude.h"

// Removes the object after that many seconds, whatever becomes of the caller. Nothing happens if it is already gone.
void removeAfter(Ref<Object> target, float delay);

namespace DictionaryExtension {

// The value under the key, or an empty one.
template <class Map>
typename Map::mapped_type TryGet(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace DictionaryExtension
