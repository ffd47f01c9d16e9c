/*
 * Gives each entity a slot and a generation, and raises the generation when the entity dies, so
 * that Refs holding the old pair read as empty. Freed slots are used again.
 */
#include "engine/core/ref.h"

#include <string>

#include "engine/core/fault.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> vacant;
  std::uint64_t made = 0;
};

// Never destroyed: static Refs may still be read while the program exits.
Slots& slots() {
  static Slots* const table = std::make_unique<Slots>().release();
  return *table;
}

}  // namespace

Entity::Entity() : serial_(++slots().made) {
  Slots& table = slots();
  if (table.vacant.empty()) {
    table.vacant.push_back(std::uint32_t(table.generations.size()));
    // Generations start at 1 because 0 marks an Identity that names nothing.
    table.generations.push_back(1);
    // push_back may have moved the array that alive() reads through this pointer.
    Identity::generations = table.generations.data();
  }
  identity_ = {table.vacant.back(), table.generations[table.vacant.back()]};
  table.vacant.pop_back();
}

Entity::~Entity() {
  ++slots().generations[identity_.slot];
  slots().vacant.push_back(identity_.slot);
}

void throwEmptyRef(const char* signature) {
  std::string_view type = signature;
  // The signature ends like "[with T = Type]": keep what follows the last "= " and drop the
  // bracket.
  type.remove_prefix(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw Fault("went through an empty Ref<" + std::string(type) + ">");
}

}  // namespace engine
