/*
 * Creates the shared developer settings on first use and wraps an action in a delayed routine.
 */
#include "shell/switches.h"

#include "shell/function_manager.h"

mDevelopmentContranl& mDevelopmentContranl::Instance() {
  static mDevelopmentContranl switches;
  return switches;
}

Routine mDevelopmentContranl::NetStatueDleyLogic(Action action, float delayTIme) {
  return mFunctionManager::IE_delayAction(std::move(action), delayTIme);
}
