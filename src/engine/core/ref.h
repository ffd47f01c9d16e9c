#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Names one entity for good: a slot is used again, a slot and generation together never are.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool alive() const { return generation != 0 && generations[slot] == generation; }
  std::uint64_t number() const { return std::uint64_t{generation} << 32 | slot; }

  static inline std::uint32_t* generations = nullptr;
};

// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Identity identity() const { return identity_; }

  // Rises with every entity made.
  std::uint64_t serial() const { return serial_; }

 protected:
  Entity();

 private:
  Identity identity_;
  std::uint64_t serial_;
};

[[noreturn]] void throwEmptyRef(const char* signature);

// A weak pointer that reads as empty once its target is removed. Going through an empty one is a fault.
// As a key of a map or set it keeps its place even then. T may be incomplete where a Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), identity_(static_cast<const Entity&>(target).identity()) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return identity_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return identity_.alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!identity_.alive()) throwEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }

  // Empty unless the target is a Derived.
  template <class Derived>
  Ref<Derived> as() const {
    return dynamic_cast<Derived*>(get());
  }

  std::uint64_t key() const { return identity_.number(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator<(const Ref& a, const Ref& b) { return a.key() < b.key(); }

 private:
  T* target_ = nullptr;
  Identity identity_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.key(); }
};

template <class T>
struct std::equal_to<engine::Ref<T>> {
  bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const { return a.key() == b.key(); }
};
