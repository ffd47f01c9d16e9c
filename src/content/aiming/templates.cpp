/*
 * Ties the template paths of the aiming and tutorial pieces to the functions that build them, so
 * that other code can ask for a piece by its path alone.
 */
#include "aiming/element_tutorials.h"
#include "aiming/finger_tips.h"
#include "content/aiming/pieces.h"
#include "content/content.h"
#include "engine/build/spawn.h"

void registerAimingTemplates() {
  templates::add(kGuideDotTemplate, guideDot);
  templates::add("GameAnimaionPrefab/ChangeAni", swapHint);
  templates::add(kElementLeadTemplate, elementLeadOverlay);
  templates::add("UIPanel/LeadPanel", leadPanel);
  // This path and the five after it must match, letter for letter, the strings that leadPanel()
  // stores in LeadPanel.
  templates::add("UIPanel/PanelRes/LeadPanelRes/LevelLead_1", firstShotWindow);
  templates::add("UIPanel/PanelRes/LeadPanelRes/Lead2", swapWindow);
  templates::add("UIPanel/PanelRes/LeadPanelRes/Lead3Windows", wallBounceWindow);
  templates::add("UIPanel/PanelRes/LeadPanelRes/Lead4Window", tipCardWindow);
  templates::add("UIPanel/PanelRes/LeadPanelRes/Lead7Windows", wheelWindow);
  templates::add("UIPanel/PanelRes/LeadPanelRes/Lead8Windows", boosterWindow);
  templates::add(kFingerTipTemplate, fingerTip);
  templates::add(kPeopleBGTemplate, peopleBG);
}
