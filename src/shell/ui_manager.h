#pragma once

#include <map>

#include "shell/base_panel.h"
#include "shell/loading_panel.h"

// The one stack of panels. They are children of the UI root, so they outlive every scene.
class UIManager {
 public:
  static inline bool IsActionUIManage = false;  // the manager has been made

  static UIManager& Instance();

  // Does nothing when that panel is already open, and then says so; only the coin shop may cover itself.
  bool PushPanel(UIPanelType panelType);
  // Without isShowTopPanel, only the main menu stays covered (or all, when a scene change follows): a panel that the
  // closing one covered is shown again whatever closed it. Under a level the main menu stays covered even when asked.
  void PopPanel(bool isShowTopPanel);
  void PauseTopPanel();
  // Drops all that is above the main menu, without their exits, and shows the menu.
  void returnToMainMenu();
  // Drops all that is above the main menu, without their exits, and leaves the menu as it is.
  void dropAboveMainMenu();

  // The cached panel of a type, made from its template on first use.
  Ref<BasePanel> GetPanel(UIPanelType panelType);
  // Forgets the cached panel; its object is left alone.
  void DestroyPanel(UIPanelType mUIPanelType);

  // The top panel's object name; "" when none is open.
  std::string GetOpeningPanel() const;
  // The top panel, but only when it covers another.
  Ref<BasePanel> GetPeekPanel() const;
  Ref<BasePanel> topPanel() const;
  std::optional<UIPanelType> topType() const;
  std::vector<UIPanelType> openTypes() const;      // bottom first
  std::vector<Ref<BasePanel>> openPanels() const;  // bottom first, as their types
  bool isOpen(UIPanelType panelType) const;
  // Ends once that panel is on top. A panel that closes by popping the top waits for it: a prompt may open over it at
  // any moment (its key), and is the player's to close.
  Routine untilOnTop(UIPanelType panelType) const;
  // From the pop of a level's result, or the push of the loading panel, until the loading panel has left.
  bool changingScene() const;

  // Lays the root canvas over the interface camera of that scene.
  void switchCamera(loadingPanel::LoadpanelType type);
  // A toast that removes itself.
  void popMessage(Ref<Object> parent, const std::string& message, bool isLivePanel);
  Ref<Object> CanvasTranfrom();

 private:
  struct OpenPanel {
    UIPanelType type;
    Ref<BasePanel> panel;
  };

  UIManager();
  bool showsUncovered(UIPanelType closing, bool asked) const;

  std::map<UIPanelType, std::string> panelPathDict;
  std::map<UIPanelType, Ref<BasePanel>> panelDict;
  std::vector<OpenPanel> panelStack;
  Ref<Object> canvasTransfrom;
  bool resultClosed_ = false;
};
