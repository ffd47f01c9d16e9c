#pragma once

#include "common/prelude.h"

namespace TalvernTools {

// The base of the managers on the tools root. Nothing makes one on demand: before the root exists there is none.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> GetInstance() { return instance; }

  // The first one stays for as long as it lives.
  void SetInstance(Ref<T> t) {
    if (!instance) instance = t;
  }

  virtual void Init() {}
  virtual void Release() {}

 private:
  static inline Ref<T> instance;
};

}  // namespace TalvernTools
