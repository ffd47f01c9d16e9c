/*
 * Runs the SDK manager's BeforeUseCall as soon as the component is created.
 */
#include "progress/game_start.h"

#include "services/sdk_facade.h"

void GameStart::onCreate() { OurSDKManager::SDKManager::Instance().BeforeUseCall(); }
