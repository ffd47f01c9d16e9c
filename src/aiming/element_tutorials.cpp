/*
 * Builds the lesson for a new kind of bubble over the field. AddElement_Lead spawns the overlay,
 * writes the speech and lets setUp arrange the bear and the icons for the level. A set-up either
 * returns the bubbles to lift or lifts them itself and returns nothing. Lifted bubbles move to the
 * tutorial layer, and the panel is given the step that puts them back. Only then can the ring be
 * moved onto one of them, because ringNearestLifted recognises them by that layer.
 */
#include "aiming/element_tutorials.h"

#include <array>

#include "aiming/lead_panel.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "specials/covers.h"

namespace {

constexpr float kArrowDelaySeconds = 1;
constexpr const char* kArrowClip = "Arrow_animation";
// These paths find the overlay by its name, so they hold only while the spawned object is called
// this.
constexpr const char* kOverlay = "AddElementLead(Clone)";
constexpr const char* kOverlayPeople = "AddElementLead(Clone)/People";
constexpr const char* kOverlayIcon = "AddElementLead(Clone)/ElementBall";
constexpr const char* kOverlayArrow = "AddElementLead(Clone)/ElementBall/guide";
constexpr const char* kIconName = "ElementBall";
constexpr const char* kPeopleName = "People";
constexpr const char* kFieldBubbles = "-Meshes/-Ball";

// Entries of the panel's element pictures.
constexpr int kSoapPicture = 1;
constexpr int kBombPicture = 2;
constexpr int kLightningPicture = 3;
constexpr int kCloudPicture = 4;
constexpr int kIcePicture = 5;

constexpr Vec2 kIconSize{64, 64};
constexpr Vec2 kSmallIconSize{63, 63};
// Half a bubble and a bubble to the right, and a row up: a bubble's height less 9.
constexpr Vec2 kLightningShift{96, 55};

struct Speech {
  int level;
  std::string_view text;
};

// clang-format off
constexpr std::array kSpeeches{
    Speech{13, "Drop Stones to keep going up !"},
    Speech{18, "Hit the Fire Bubble to clear the group of near bubbles !"},
    Speech{23, "Hit the Light Bubble to remove all the bubbles on that Line !"},
    Speech{31, "Touch the cloud to clear\nthe bubbles around !"},
    Speech{41, "Transparent Bubbles will pop when you hit !"},
    Speech{46, "Blast the ice bubbles twice\nto clear them !"},
    Speech{51, "Spike bubbles will pop any unmatched bubbles that touch them !"},
    Speech{61, "Bubbles change color randomly after every shot !"},
    Speech{71, "Mixer machine can hold up others . Hit it to destroy the surrounding bubbles !"},
};
// clang-format on

// A level without a lesson of its own gets the bomb's.
constexpr int kFallbackLevel = 18;

std::string speechOf(int level) {
  for (const Speech& speech : kSpeeches) {
    if (speech.level == level) return std::string(speech.text);
  }
  // Level 20, say, has no entry and gets the text of 18. The fallback level must stay in the
  // table, or this call would repeat without end.
  return speechOf(kFallbackLevel);
}

void placeAt(Object& placed, Vec2 anchored) { placed.anchoredPosition(anchored); }
// The bear keeps the sideways place that the template gives it.
void placeAtHeight(Object& placed, float y) { placed.anchoredPosition({placed.anchoredPosition().x, y}); }

Ref<Object> overlayOf(const LeadPanel& panel) { return panel.object().at(kOverlay); }
Ref<Object> iconOf(const LeadPanel& panel) { return panel.object().at(kOverlayIcon); }
Ref<Object> peopleOf(const LeadPanel& panel) { return panel.object().at(kOverlayPeople); }

void dressIcon(const LeadPanel& panel, int picture, Vec2 size) {
  // Later copies are made from this icon, so it has to be dressed before iconRow or copyIcon runs.
  const Ref<Object> icon = iconOf(panel);
  icon->at<Image>("")->picture = panel.ElementSprite.at(picture);
  icon->size(size);
}

// The icon takes the mark that the bubble wears in menus.
void coverIcon(const LeadPanel& panel, const char* element) {
  const Ref<Object> icon = iconOf(panel);
  icon->add<CreatSpine>()->Creat(element, icon, true);
}

// The real bubbles shine through, so the pictures of their icons would only cover them.
void hideIcons(const LeadPanel& panel, std::string_view mark = {}) {
  for (const Ref<Object>& child : overlayOf(panel)->children()) {
    if (contains(child->name(), kPeopleName)) continue;
    // Only the picture is switched off. The object stays active, so the ring and the arrow beneath
    // it still show.
    if (const Ref<Image> picture = child->get<Image>()) picture->enabled(false);
    if (mark.empty()) continue;
    // The mark is found by name, so coverIcon must have added it before this runs.
    if (const Ref<Object> shown = child->find(mark)) shown->active(false);
  }
}

// Copies of the icon mark further bubbles, without the ring.
Ref<Object> copyIcon(const LeadPanel& panel, Vec2 at) {
  const Ref<Object> copy = spawnCopy(*iconOf(panel), overlayOf(panel));
  placeAt(*copy, at);
  copy->child(0)->active(false);
  return copy;
}

// A row of icons from the one in place, a bubble apart. The one at `marked` takes over the icon's name and ring, and so
// the arrow that nudges.
void iconRow(const LeadPanel& panel, int icons, int marked, float spacing) {
  const Ref<Object> first = iconOf(panel);
  const Vec2 start = first->anchoredPosition();
  first->child(0)->active(false);
  Ref<Object> chosen;
  // For the clouds the first icon stands at x -113 and the spacing is 63, so the row lies at -113,
  // -50, 13 and 76. With `marked` 2 the icon at 13 is chosen. `marked` must lie between 1 and
  // `icons` - 1, since the first icon cannot be chosen and `chosen` would stay null.
  for (int place = 1; place < icons; ++place) {
    const Ref<Object> copy = copyIcon(panel, start + Vec2{spacing * float(place), 0});
    if (place == marked) chosen = copy;
  }
  // The names change after the loop because copyIcon looks up the original by this name. From here
  // iconOf and the arrow's path lead to the chosen copy, which is what the ring and the animation
  // need.
  first->name(std::string(kIconName) + "(Clone)");
  chosen->name(kIconName);
  chosen->child(0)->active(true);
}

const Object& fieldBubbles() { return *findObject(kFieldBubbles); }

void highlight(LeadPanel& panel, std::vector<Ref<Object>> bubbles) {
  const LeadHighlight lifted(std::move(bubbles));
  lifted.lift();
  // The lambda holds its own copy of the highlight, so the bubbles can still be put back after
  // this function has returned.
  panel.RecoverLogic([lifted] { lifted.recover(); });
}

std::vector<Ref<Object>> lastTagged(std::string part, int showNumber) {
  return lastBubblesWhere(fieldBubbles(), tagContains(std::move(part)), showNumber);
}

// Each set-up arranges the overlay and gives the bubbles to lift, unless it has lifted its own.
using Lifted = std::optional<std::vector<Ref<Object>>>;

Lifted stones(LeadPanel& panel, const std::string&) {
  hideIcons(panel);
  return lastTagged("stone", 5);
}

Lifted bombs(LeadPanel& panel, const std::string&) {
  placeAtHeight(*peopleOf(panel), -162.2f);
  dressIcon(panel, kBombPicture, kIconSize);
  coverIcon(panel, "bomb");
  placeAt(*iconOf(panel), {234.3f, 301.5f});
  hideIcons(panel, "Bomb_UI(Clone)");
  return lastTagged("bomb", 1);
}

Lifted lightnings(LeadPanel& panel, const std::string&) {
  dressIcon(panel, kLightningPicture, kIconSize);
  coverIcon(panel, "lightning");
  // This moves the icon from the template's place, so a change to the template moves it too; the
  // other set-ups that place the icon give fixed positions.
  placeAt(*iconOf(panel), iconOf(panel)->anchoredPosition() + kLightningShift);
  hideIcons(panel, "LightningUI(Clone)");
  return lastTagged("lightning", 1);
}

Lifted clouds(LeadPanel& panel, const std::string&) {
  placeAtHeight(*peopleOf(panel), -160);
  dressIcon(panel, kCloudPicture, kSmallIconSize);
  placeAt(*iconOf(panel), {-113, 193.94f});
  iconRow(panel, 4, 2, kSmallIconSize.x);
  hideIcons(panel);
  return lastTagged("misty", 4);
}

// Six soap bubbles stacked as the field holds them: three, two, one.
Lifted soaps(LeadPanel& panel, const std::string&) {
  const Ref<Object> icon = iconOf(panel);
  placeAtHeight(*peopleOf(panel), 346);
  dressIcon(panel, kSoapPicture, kIconSize);
  const Vec2 size = icon->size();
  const Vec2 scale = icon->scale();
  const Vec2 at = icon->anchoredPosition();
  // Where the icon stood before, for whoever lays out the pyramid again.
  logError("{},{}:{},{}:{},{}", size.x, size.y, scale.x, scale.y, at.x, at.y);
  // Bubbles in a row stand 64 apart, and each higher row is 55 up and shifted by 32: x -81.3,
  // -17.3 and 46.7, then -49.3 and 14.7, then -17.3 again.
  placeAt(*icon, {-17.3f, 84.5f});
  for (const Vec2 place : {Vec2{-81.3f, 84.5f}, {46.7f, 84.5f}, {14.7f, 139.5f}, {-49.3f, 139.5f}, {-17.3f, 194.5f}})
    copyIcon(panel, place);
  hideIcons(panel);
  // These are picked by their place among the field's children, not by tag. Adding or reordering
  // bubbles at the end of the level changes which ones shine.
  return bubblesFromEnd(fieldBubbles(), {1, 2, 3, 4, 5, 11});
}

Lifted ices(LeadPanel& panel, const std::string&) {
  placeAtHeight(*peopleOf(panel), 262);
  dressIcon(panel, kIcePicture, kSmallIconSize);
  placeAt(*iconOf(panel), {-49.5f, 80.9f});
  // The three places are x -49.5, 13.5 and 76.5, and the middle one gets the ring.
  iconRow(panel, 3, 1, kSmallIconSize.x);
  hideIcons(panel);
  return bubblesFromEnd(fieldBubbles(), {4, 5, 6});
}

Lifted thorns(LeadPanel& panel, const std::string& text) {
  LeadShowPeopleUtil(panel, {-18.9f, 234.93f}, {-18.9f, -197.6f}, text);
  LeadShowTargetUtil(panel, BallColor::thornBall, 5, 0);
  // The bubbles are already lifted and their return is registered, so an empty result keeps
  // AddElement_Lead from doing it twice.
  return std::nullopt;
}

Lifted changers(LeadPanel& panel, const std::string& text) {
  LeadShowPeopleUtil(panel, {-18.9f, 347.4f}, {-18.9f, -104}, text);
  // Counted from the last bubble made, the first four matches are passed over and the fifth to
  // seventh are lifted.
  LeadShowTargetUtil(panel, "changeColorBall", 3, 4);
  return std::nullopt;
}

Lifted chocolates(LeadPanel& panel, const std::string&) {
  placeAt(*peopleOf(panel), {23.663f, -218.6f});
  iconOf(panel)->at<Image>("")->enabled(false);
  placeAt(*iconOf(panel), {10, 188});
  return lastBubblesWhere(fieldBubbles(), specialKindIs(BallColor::cholcolate), 1);
}

// The cases have to agree with the levels in kSpeeches. A level that has a speech but no case is
// laid out as the bomb lesson; 18 relies on that. Only the thorn and changing-colour set-ups use
// the text, which they write again.
Lifted setUp(LeadPanel& panel, int level, const std::string& text) {
  switch (level) {
    case 13: return stones(panel, text);
    case 23: return lightnings(panel, text);
    case 31: return clouds(panel, text);
    case 41: return soaps(panel, text);
    case 46: return ices(panel, text);
    case 51: return thorns(panel, text);
    case 61: return changers(panel, text);
    case 71: return chocolates(panel, text);
    default: return bombs(panel, text);
  }
}

// The layout of each lesson names a place for its ring; the ring goes onto the lifted bubble nearest that place, as it
// shows on this screen, since the screen's height moves the field against the overlay.
void ringNearestLifted(const LeadPanel& panel) {
  const Ref<Object> icon = iconOf(panel);
  const Ref<Camera> panels = findObject<Camera>(cameras::kPanels);
  const Ref<Camera> field = findObject<Camera>(cameras::kWorld);
  if (!panels || !field) return;
  // The overlay and the field are seen by different cameras, so their world positions cannot be
  // compared directly. Both are turned into screen points first.
  const Vec2 meant = panels->worldToScreen(icon->position());
  std::optional<Vec2> nearest;
  for (const Ref<Object>& bubble : fieldBubbles().children()) {
    if (bubble->layer() != layer::kTutorial) continue;
    const Vec2 shown = field->worldToScreen(bubble->position());
    // With the ring meant for (300, 500), a bubble shown at (310, 520) is about 22 away and beats
    // one at (300, 600), which is 100 away. On a tie the earlier child stays.
    if (!nearest || glm::distance(shown, meant) < glm::distance(*nearest, meant)) nearest = shown;
  }
  // The way back goes through the overlay's camera, since the icon belongs to the overlay. If
  // nothing was lifted, the icon stays where the set-up put it.
  if (nearest) icon->position(panels->screenToWorld(*nearest));
}

void liftChosen(LeadPanel& panel, const BubbleTest& matches, int showNumber, int skipNumber) {
  highlight(panel, lastBubblesWhere(fieldBubbles(), matches, showNumber, skipNumber));
}

}  // namespace

void SetPeopleText(Ref<Object> mPeople, const std::string& mtext) { mPeople->at<Text>("TextShow/Text")->text = mtext; }

void LeadShowPeopleUtil(const LeadPanel& panel, Vec2 tipPos, Vec2 peoplePos, const std::string& text) {
  const Ref<Object> people = peopleOf(panel);
  const Ref<Object> icon = iconOf(panel);
  placeAt(*people, peoplePos);
  icon->at<Image>("")->enabled(false);
  placeAt(*icon, tipPos);
  SetPeopleText(people, text);
}

void LeadShowTargetUtil(LeadPanel& panel, const std::string& ballcolorStr, int showNumber, int skipNumber) {
  liftChosen(panel, specialKindContains(ballcolorStr), showNumber, skipNumber);
}

void LeadShowTargetUtil(LeadPanel& panel, BallColor ballColor, int showNumber, int skipNumber) {
  liftChosen(panel, specialKindIs(ballColor), showNumber, skipNumber);
}

Routine IE_playAnimation(Ref<Object> panelObject) {
  co_await seconds(kArrowDelaySeconds);
  // The path is looked up after the wait, so it leads to the icon that holds the name once the
  // set-up is done. The panel object is passed by value so that the routine keeps its own handle
  // meanwhile.
  panelObject->at<ClipPlayer>(kOverlayArrow)->play(kArrowClip);
}

void AddElement_Lead(LeadPanel& panel, int openintLevel) {
  const Ref<Object> overlay = spawn(kElementLeadTemplate, panel.object());
  const Ref<LeadPanel> owner = panel;
  // The button sits on the overlay itself, so a tap on the overlay completes the step. The lambda
  // holds a Ref rather than the reference parameter, which ends with this call.
  overlay->add<Button>()->clicked.connect(panel, [owner] { owner->MarkStepDone(0); });

  const std::string text = speechOf(openintLevel);
  SetPeopleText(peopleOf(panel), text);
  // Lifting has to come before ringNearestLifted, which would otherwise find no bubble on the
  // tutorial layer.
  if (Lifted chosen = setUp(panel, openintLevel, text)) highlight(panel, std::move(*chosen));
  ringNearestLifted(panel);
  panel.startRoutine(IE_playAnimation(panel.object()));
}
