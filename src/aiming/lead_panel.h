#pragma once

#include <array>
#include <vector>

#include "common/prelude.h"
#include "engine/animation/clip.h"
#include "engine/render/picture.h"
#include "shell/base_panel.h"

enum class BoostType;

// The first lesson's finger: from beside the launcher it glides onto the bubble to shoot at, rests there and fades,
// over and over. The points are anchored positions in its window.
Clip firstShotGlide(Vec2 launcher, Vec2 target);

// The tutorial laid over a level that has just opened. It runs a short script of steps, one after the other; each
// step shows something and waits until a listener of the player's answer marks it done. The last step closes it.
class LeadPanel : public BasePanel {
 public:
  enum class LeadMode { none, lead1, lead2, lead3, lead4 };

  static constexpr float kStepPollSeconds = 0.2f;  // how often the running step is asked whether it is done

  // Window templates, one per script. A window is made as a child of the panel, keeping its local layout.
  std::string LevelLead_1;
  std::string Lead2;
  std::string Lead3Windows;
  std::string Lead4Window;
  std::string Lead7Windows;
  std::string Lead8Windows;
  std::array<Picture, 3> PropSprite;   // rainbow, five moves, fire
  std::vector<Picture> ElementSprite;  // the special bubbles' pictures
  Picture FrameTipSprite_10;
  Picture FrameTipSprte_10_Text;

  // The windows made by the scripts.
  Ref<Object> Lead1;
  Ref<Object> EampLead2;
  Ref<Object> EampLead4;
  Ref<Object> madeLead3;  // from Lead3Windows
  Ref<Object> madeLead7;  // from Lead7Windows
  Ref<Object> madeLead8;  // from Lead8Windows

  void OnEnter() override;
  void OnExit() override;

  // The step engine.
  void AddStep(Action logic);
  void SettingLead(Action addstep1, Action addstep2 = {}, Action addstep3 = {});
  Routine IE_LevelLeadStep();
  // The last step of every script, which a listener may also call to end the lesson early. It closes the panel as
  // soon as nothing lies over it: within the call when it is on top, so that the tap which ended the first lesson
  // shoots on its release. A second call, from the step reached in that tick, finds the panel gone and does nothing.
  void EndLead();
  // What a listener calls when the player has done what a step asks. A second call does nothing.
  void MarkStepDone(int step);
  bool StepDone(int step) const;
  int StepCount() const { return int(List_levelLeadStep.size()); }
  // Run once when the panel closes: gives lifted field bubbles their layer back.
  const Action& RecoverLogic() const { return recoverLogic_; }
  void RecoverLogic(Action restore) { recoverLogic_ = std::move(restore); }

  // The scripts.
  void DelayMode();
  void CloseEffectBall();
  void Lead3ClickLogic();

  // Window steps.
  void ShowLeadWindows();
  void LeadPlaySwipeScreen();
  void LeadPlayChangeball();
  void LeadPlayShowBallAgainstTheWall();
  void Lead4Logic();
  void Lead7Logic();
  void LeadPlayUseProp_Rainbow_showWindows(int openingLevel);
  void LeadPlayUseProp_Rainbow_Step2(int openingLevel);

  // The older walkthrough of the first level, kept for templates that still bind it.
  LeadMode SetLeadMode() const { return mLeadMode; }
  void SetLeadMode(LeadMode mode);
  void ContinueLogic();
  void Level1LeadLogic();

 private:
  void onStart() override;
  void close();
  Routine closeOnceOnTop();
  void addLevelOneSteps();
  void boosterLessonSetUp(int openingLevel);
  void attachListeners(int openingLevel);
  void useTaughtBooster(int openingLevel);
  void findWalkthroughParts();
  Ref<Object> makeWindow(const std::string& windowTemplate);

  std::vector<Action> List_levelLeadStep;
  std::vector<bool> List_levelleadStepBool;
  Action recoverLogic_;

  LeadMode mLeadMode = LeadMode::none;
  bool walkthroughFound_ = false;
  Ref<Object> LeadBG1;
  Ref<Object> OtherBG;
  Ref<Text> TextShow;
  Ref<Object> ContinueBtn;
  Ref<Object> People;
  Ref<Object> mFinger;
};

// The tutorials of the special bubbles: builds the overlay of that level inside the panel, whose tap marks step 0
// done. It has its own file.
void AddElement_Lead(LeadPanel& panel, int openintLevel);

// Which pointer event of an object a tutorial listens to.
enum class LeadPointerEvent { PointerDown, PointerUp, PointerClick };

// Gives the object a pointer trigger when it has none and runs the callback on that event.
void AddTriggersListener(Ref<Object> obj, LeadPointerEvent eventID, Action action);
