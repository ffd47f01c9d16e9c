/*
 * Shows a set of the panel's child objects in one layout per mode. Setting a mode stores it, looks
 * the parts up on the first call, then shows, moves and words them; the continue button comes back
 * through the same path with the next mode. A mode sets only some of the parts, so the rest stay
 * as the mode before left them.
 */
#include "aiming/lead_panel.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace {

constexpr const char* kShootAdvice = "Click anywhere you\nwant to shoot.";
constexpr const char* kBounceAdvice = "Bounce through the\nwall,hit the higher\nposition bubble.";
constexpr float kZoomedBackground = 3.327f;

// A part that the lookup did not find is passed over.
void show(const Ref<Object>& part, bool shown) {
  if (part) part->active(shown);
}

void place(const Ref<Object>& part, Vec2 anchored) {
  if (part) part->anchoredPosition(anchored);
}

}  // namespace

void LeadPanel::findWalkthroughParts() {
  // Set even when parts turn out to be missing, so the lookup runs once and the button gets one
  // listener; a second would advance two modes per tap.
  walkthroughFound_ = true;
  LeadBG1 = object().find("BG");
  OtherBG = object().find("OtherBG");
  if (const Ref<Object> label = object().find("People/TextShow/Text")) TextShow = label->get<Text>();
  ContinueBtn = object().find("ContinueBtn");
  if (ContinueBtn) {
    if (const Ref<Button> button = ContinueBtn->get<Button>())
      button->clicked.connect(*this, [this] { ContinueLogic(); });
  }
  People = object().find("People");
  mFinger = object().find("Finger");
}

// A tap in lead2 (2) gives lead3 (3), which hides the button, so lead4 needs another caller.
void LeadPanel::ContinueLogic() { SetLeadMode(LeadMode(int(mLeadMode) + 1)); }

void LeadPanel::SetLeadMode(LeadMode mode) {
  mLeadMode = mode;
  if (!walkthroughFound_) findWalkthroughParts();
  const auto say = [this](const char* advice) {
    if (TextShow) TextShow->text = advice;
  };
  switch (mode) {
    case LeadMode::none:
      for (const Ref<Object>& part : {LeadBG1, OtherBG, People, ContinueBtn}) show(part, false);
      break;
    case LeadMode::lead1:
      show(LeadBG1, true);
      show(People, true);
      place(People, {19, 347});
      say(kShootAdvice);
      break;
    case LeadMode::lead2:
      show(LeadBG1, false);
      show(OtherBG, true);
      place(People, {17, 133});
      say(kBounceAdvice);
      place(OtherBG, {592, -70});
      show(ContinueBtn, true);
      break;
    case LeadMode::lead3:
      place(People, {17, 60});
      say(kBounceAdvice);
      place(OtherBG, {2.2234f, -330.6f});
      if (OtherBG) OtherBG->scale(kZoomedBackground);
      show(ContinueBtn, false);
      break;
    case LeadMode::lead4:
      place(People, {17, 336});
      say(kBounceAdvice);
      place(OtherBG, {136, 198});
      if (OtherBG) OtherBG->scale(kZoomedBackground);
      break;
  }
}
