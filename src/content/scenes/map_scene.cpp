#include "content/meta/menu_entries.h"
#include "content/scenes/scenes.h"
#include "content/shell/pieces.h"
#include "content/shell/sound_bank.h"
#include "progress/life_timer.h"
#include "progress/player_store.h"

// Things start in this order: the main menu must be open before the player store can send a newcomer into level 1.
std::vector<Node> mapScene() {
  std::vector<Node> scene;
  scene.push_back(mapCamera());
  scene.push_back(soundBank());
  scene.push_back(music("Music", AudioEnum::mapBg));
  scene.push_back(uiRoot());
  scene.push_back(node("InitScript").with<InitScript>().with<CheckGameExit>());
  scene.push_back(mapScenery());
  scene.push_back(levelTips());
  scene.push_back(levelsMap());
  scene.push_back(signInReminder());
  return scene;
}
