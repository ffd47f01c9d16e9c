#pragma once

#include "common/prelude.h"

namespace TalvernTools {

// Stands in the first scene, and carries the ad, promotion and social-login managers for the rest of the run.
class SDKManager : public Component {
 public:
  template <class T>
  static Ref<T> GetSingleton() {
    AddSingleton<T>();
    return _rootObj->get<T>();
  }

  void ClearCanvas();

 private:
  void onCreate() override;
  void onAppQuit() override;

  template <class T>
  static void AddSingleton() {
    if (_rootObj->get<T>()) return;
    const Ref<T> tool = _rootObj->add<T>();
    tool->SetInstance(tool);
    tool->Init();
    _singletonReleaseList.push_back(tool->whileAlive([tool] { tool->Release(); }));
  }

  static inline Ref<Object> _rootObj;
  static inline std::vector<Action> _singletonReleaseList;
};

}  // namespace TalvernTools
