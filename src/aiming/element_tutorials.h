#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"

class LeadPanel;

// The overlay that brings in a new kind of bubble: the bear explains it while a few of those bubbles shine through.
inline constexpr const char* kElementLeadTemplate = "UIPanel/PanelRes/LeadPanelRes/AddElementLead";

// Bubbles of the field lifted onto the tutorial layer, above the dimmed overlay, until they are put back.
class LeadHighlight {
 public:
  explicit LeadHighlight(std::vector<Ref<Object>> bubbles);

  // Every object of each bubble's tree goes onto the tutorial layer.
  void lift() const;
  // They all go back onto the layer that the first of them had.
  void recover() const;

  const std::vector<Ref<Object>>& bubbles() const { return bubbles_; }

 private:
  std::vector<Ref<Object>> bubbles_;
  int RecoverLayer = 0;
};

using BubbleTest = std::function<bool(const Object&)>;

// Walking the field's bubbles from the last made to the first: the matches that follow the first `skipNumber`, at
// most `showNumber` of them.
std::vector<Ref<Object>> lastBubblesWhere(
    const Object& bubbles, const BubbleTest& matches, int showNumber, int skipNumber = 0);
// The children that many places from the end, 1 being the last. A place before the first child is left out.
std::vector<Ref<Object>> bubblesFromEnd(const Object& bubbles, std::initializer_list<int> places);

BubbleTest tagContains(std::string part);
// These look at what makes a bubble special, and never match a plain one.
BubbleTest specialKindContains(std::string part);
BubbleTest specialKindIs(BallColor kind);

// The speech box's text.
void SetPeopleText(Ref<Object> mPeople, const std::string& mtext);
// Puts the bear and the icon in place, the icon without its picture, and says the text.
void LeadShowPeopleUtil(const LeadPanel& panel, Vec2 tipPos, Vec2 peoplePos, const std::string& text);
// Lifts the last special bubbles of a kind, whose name contains that text or which is that kind, until the panel
// closes.
void LeadShowTargetUtil(LeadPanel& panel, const std::string& ballcolorStr, int showNumber, int skipNumber);
void LeadShowTargetUtil(LeadPanel& panel, BallColor ballColor, int showNumber, int skipNumber);
// The arrow of the panel's overlay starts to nudge a moment after the overlay is shown.
Routine IE_playAnimation(Ref<Object> panelObject);
