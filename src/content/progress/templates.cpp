/*
 * Fills the template registry with this folder's panels, cards and banners, each under a path. The
 * paths act as lookup keys, so a rename here must be matched wherever the template is requested.
 */
#include "content/content.h"
#include "content/progress/pieces.h"
#include "engine/build/spawn.h"

void registerProgressTemplates() {
  templates::add("UIPanel/GameStarPanel", preLevelPanel);
  templates::add("UIPanel/GameCountPanel", wonPanel);
  templates::add("UIPanel/GameFaildPanel", lostPanel);
  templates::add("UIPanel/ContinuePanel", continuePanel);
  templates::add("UIPanel/GameQuitPanel", quitPanel);
  templates::add("UIPanel/PanelRes/BoosterRetryRewardPanel", boosterRetryPanel);
  templates::add("GamePrefab/HelpCard", helpCard);
  templates::add(kStarLandingTemplate, starLanding);

  // goalBanner takes a picture and a caption, so a lambda fixes both and offers the parameterless
  // form that the entries above have.
  templates::add(kRescueBanner, [] { return goalBanner("bubbles/goal_rescue", "Free the cake!"); });
  templates::add(kTopBanner, [] { return goalBanner("bubbles/goal_top", "Clear the top!"); });
  templates::add(kClearBanner, [] { return goalBanner("bubbles/goal_clear", "Clear all bubbles!"); });
  templates::add(kCollectBanner, [] { return goalBanner("bubbles/goal_collect", "Collect all cakes!"); });
}
