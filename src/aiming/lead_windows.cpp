#include <cmath>

#include "aiming/aim.h"
#include "aiming/element_tutorials.h"
#include "aiming/lead_click.h"
#include "aiming/lead_panel.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "progress/boosters.h"
#include "progress/game_data.h"
#include "shell/function_manager.h"

namespace {

constexpr Color kDimmed{0, 0, 0, 0.7f};
constexpr Color kSeeThrough{0, 0, 0, 0.01f};  // still catches the pointer
constexpr float kSwipeLockSeconds = 1.5f;
constexpr int kCakeTipLevel = 10;
constexpr const char* kFieldBubbles = "-Meshes/-Ball";
constexpr const char* kWheelCake = "centerball";
constexpr const char* kWheelRing = "Centre";
constexpr const char* kBounceColour = "yellow";
constexpr const char* kWallRing = "point (16)";
constexpr float kWallSearch = 20;  // world units: further than the field is wide

struct BoosterLesson {
  int level;
  size_t picture;
  const char* name;
  const char* advice;
  BoostType booster;  // whose button the pointer shows
};

constexpr std::array kBoosterLessons{
    BoosterLesson{6, 0, "rainbow+bubble", "clear+the+group+of+near+bubbles", BoostType::ColorBallBoost},
    BoosterLesson{8, 1, "Extra+Bubbles", "get+5+extra+bubbles+to+fire", BoostType::FiveBallsBoost},
    BoosterLesson{15, 2, "fire+bubble", "shoot+to+burst+bubbles", BoostType::FireBallBoost},
};

// The tip stands beside the finger, towards the middle of the screen, over the cups rather than the launcher and its
// count of moves.
constexpr Vec2 kTipBesideFinger{200, 120};

const BoosterLesson* boosterLesson(int level) {
  const auto found = std::ranges::find(kBoosterLessons, level, &BoosterLesson::level);
  return found == kBoosterLessons.end() ? nullptr : &*found;
}

// Where a point of the field shows on the panels' layer.
Vec2 fieldToPanels(Vec2 fieldPoint) {
  return findObject<Camera>(cameras::kPanels)
      ->screenToWorld(findObject<Camera>(cameras::kWorld)->worldToScreen(fieldPoint));
}

// The lowest of the field's bubbles of that colour, the leftmost of them on a tie: the first that a shot off the left
// wall can reach.
Ref<Object> lowestLeftmost(const Object& bubbles, std::string_view tag) {
  Ref<Object> chosen;
  for (const Ref<Object>& bubble : bubbles.children()) {
    if (bubble->tag() != tag) continue;
    const Vec2 at = bubble->position();
    if (!chosen || at.y < chosen->position().y || (at.y == chosen->position().y && at.x < chosen->position().x))
      chosen = bubble;
  }
  return chosen;
}

// Spreads the children evenly between two points, neither end included; the one named `skipped` is left alone.
void spreadAlong(const Object& dots, Vec2 from, Vec2 to, std::string_view skipped = {}) {
  std::vector<Ref<Object>> spread;
  for (const Ref<Object>& dot : dots.children()) {
    if (dot->name() != skipped) spread.push_back(dot);
  }
  for (std::size_t index = 0; index < spread.size(); ++index) {
    const float share = float(index + 1) / float(spread.size() + 1);
    spread[index]->position(from + (to - from) * share);
  }
}

// The path from the launcher to the wall and on to the lowest bubble of the colour that the bear speaks of, laid where
// the screen's height has put the launcher and the field. The aim line reflects at the wall's face, so the point on the
// wall is where the line to the bubble's mirror image crosses it.
void layWallBounce(const Object& window) {
  const Ref<DrawLine> aim = DrawLine::GetDraswLine();
  const Ref<Object> bubbles = findObject(kFieldBubbles);
  if (!aim || !bubbles) return;
  const Ref<Object> target = lowestLeftmost(*bubbles, kBounceColour);
  const Vec2 launcher = aim->object().position();
  const auto walls = physics::castLine(launcher, launcher - Vec2{kWallSearch, 0}, layerMask(layer::kBorder));
  const auto wall = std::ranges::find(walls, "LeftBorder", [](const CastHit& hit) { return hit.object->name(); });
  if (!target || wall == walls.end()) return;

  const Vec2 bubble = target->position();
  const float wallX = wall->point.x;
  const Vec2 mirrored{2 * wallX - bubble.x, bubble.y};
  const float share = (wallX - launcher.x) / (mirrored.x - launcher.x);
  const Vec2 onWall{wallX, launcher.y + (mirrored.y - launcher.y) * share};

  const Vec2 start = fieldToPanels(launcher);
  const Vec2 bounce = fieldToPanels(onWall);
  const Vec2 end = fieldToPanels(bubble);
  const Ref<Object> toWall = window.at("Line/Point2");
  toWall->at(kWallRing)->position(bounce);
  spreadAlong(*toWall, start, bounce, kWallRing);
  spreadAlong(*window.at("Line/Point1"), bounce, end);
  window.at("Target")->position(end);
}

// The bubble that the first lesson points at: of the lowest row, the one nearest above the launcher.
Ref<Object> firstShotBubble(const Object& bubbles, float launcherX) {
  constexpr float kSameRow = 0.1f;  // world units; rows lie 0.58 apart
  Ref<Object> chosen;
  for (const Ref<Object>& bubble : bubbles.children()) {
    if (!chosen) {
      chosen = bubble;
      continue;
    }
    const Vec2 at = bubble->position();
    const Vec2 best = chosen->position();
    const bool lower = at.y < best.y - kSameRow;
    const bool nearerInRow =
        std::abs(at.y - best.y) <= kSameRow && std::abs(at.x - launcherX) < std::abs(best.x - launcherX);
    if (lower || nearerInRow) chosen = bubble;
  }
  return chosen;
}

// Where a point of the panels' layer lies in the anchored coordinates that the child's clips key; the child goes there.
Vec2 anchoredAt(Object& child, Vec2 panelPoint) {
  child.position(panelPoint);
  return child.anchoredPosition();
}

// The ring on the bubble and the finger's way from the launcher to it, where the screen's height has put both.
void layFirstShot(const Object& step) {
  const Ref<DrawLine> aim = DrawLine::GetDraswLine();
  const Ref<Object> bubbles = findObject(kFieldBubbles);
  if (!aim || !bubbles) return;
  const Vec2 launcher = aim->object().position();
  const Ref<Object> target = firstShotBubble(*bubbles, launcher.x);
  if (!target) return;
  const Vec2 onBubble = anchoredAt(*step.at("Ring"), fieldToPanels(target->position()));
  const Vec2 fromLauncher = anchoredAt(*step.at("Finger"), fieldToPanels(launcher));
  if (const Ref<ClipPlayer> player = step.get<ClipPlayer>())
    player->clips = std::make_shared<const std::vector<Clip>>(std::vector{firstShotGlide(fromLauncher, onBubble)});
}

}  // namespace

Clip firstShotGlide(Vec2 launcher, Vec2 target) {
  constexpr Vec2 kBesideLauncher{40, 40};
  const Vec2 from = launcher + kBesideLauncher;
  return Clip("glide", 1.5f)
      .looping()
      .x("Finger", {{0, from.x}, {0.9f, target.x, Ease::InOutQuad}, {1.5f, target.x}})
      .y("Finger", {{0, from.y}, {0.9f, target.y, Ease::InOutQuad}, {1.5f, target.y}})
      .alpha("Finger/Hand", {{0, 0}, {0.2f, 1}, {1.3f, 1}, {1.5f, 0}});
}

Ref<Object> LeadPanel::makeWindow(const std::string& windowTemplate) {
  if (windowTemplate.empty()) return {};
  return spawn(windowTemplate, object());
}

void LeadPanel::ShowLeadWindows() {
  logInfo("ShowLeadWindow");
  Lead1 = makeWindow(LevelLead_1);
  if (!Lead1) return;
  Lead1->get<Image>()->color = kDimmed;
  Lead1->child(0)->active(true);
}

void LeadPanel::LeadPlaySwipeScreen() {
  logInfo("LeadPlaySwipeScreen");
  if (!Lead1) return;
  Lead1->get<Image>()->color = kSeeThrough;
  Lead1->child(0)->active(false);
  const Ref<Object> swipe = Lead1->child(1);
  layFirstShot(*swipe);
  swipe->active(true);
  const Ref<Button> button = swipe->get<Button>();
  button->enabled(false);
  startRoutine(mFunctionManager::IE_delayAction([button] { button->enabled(true); }, kSwipeLockSeconds));
}

void LeadPanel::LeadPlayChangeball() {
  logInfo("LeadPlayChangeball");
  EampLead2 = makeWindow(Lead2);
}

void LeadPanel::LeadPlayShowBallAgainstTheWall() {
  logInfo("LeadPlayShowBallAgainstTheWall");
  madeLead3 = makeWindow(Lead3Windows);
  if (!madeLead3) return;
  layWallBounce(*madeLead3);
  // The spot that the player may press lies on the window's point at the wall.
  const Ref<Object> spot = findObject(cameras::kPanels)->find(LeadClickLogic::kSpotName);
  const Ref<Object> point = madeLead3->find("Line/Point2/point (16)/Image");
  if (!spot || !point) return;
  spot->position(findObject<Camera>(cameras::kTutorial)
                     ->screenToWorld(findObject<Camera>(cameras::kPanels)->worldToScreen(point->position())));
  spot->active(true);
}

void LeadPanel::Lead4Logic() {
  EampLead4 = makeWindow(Lead4Window);
  if (!EampLead4) return;
  EampLead4->at("Step1/img_tip/img_text")->active(false);
  const Ref<Object> caption = EampLead4->at("Step1/img_tip/Text");
  caption->active(true);
  if (GetGameData::GetOpeningLevel() != kCakeTipLevel) return;
  EampLead4->at<Image>("Step1/img_tip")->picture = FrameTipSprite_10;
  const Ref<Image> captionImage = caption->get<Image>();
  captionImage->picture = FrameTipSprte_10_Text;
  captionImage->useNativeSize();
}

void LeadPanel::Lead7Logic() {
  madeLead7 = makeWindow(Lead7Windows);
  const Ref<Object> bubbles = findObject(kFieldBubbles);
  if (!madeLead7 || !bubbles) return;
  // The cake in the wheel's middle shines through the dim, with the ring put round it wherever the screen's height
  // has placed the field.
  const std::vector<Ref<Object>> cakes = lastBubblesWhere(*bubbles, tagContains(kWheelCake), 1);
  if (cakes.empty()) return;
  const LeadHighlight lifted(cakes);
  lifted.lift();
  RecoverLogic([lifted] { lifted.recover(); });
  const Ref<Object> ring = madeLead7->find(kWheelRing);
  const Vec2 onScreen = findObject<Camera>(cameras::kWorld)->worldToScreen(cakes.front()->position());
  if (ring) ring->position(findObject<Camera>(cameras::kPanels)->screenToWorld(onScreen));
}

void LeadPanel::LeadPlayUseProp_Rainbow_showWindows(int openingLevel) {
  logInfo("LeadPlayUseProp_Rainbow_showWindows");
  madeLead8 = makeWindow(Lead8Windows);
  const BoosterLesson* lesson = boosterLesson(openingLevel);
  if (!madeLead8 || !lesson) return;
  const Ref<Object> card = madeLead8->child(0);
  card->active(true);
  card->at<Image>("prop_bg/ball")->picture = PropSprite.at(lesson->picture);
  madeLead8->at<Text>("Step/Text")->text = lesson->name;
  madeLead8->at<Text>("Step/Text (1)")->text = lesson->advice;
}

void LeadPanel::LeadPlayUseProp_Rainbow_Step2(int openingLevel) {
  logInfo("LeadPlayUseProp_Rainbow_Step2");
  const BoosterLesson* lesson = boosterLesson(openingLevel);
  if (!madeLead8 || !lesson) return;
  madeLead8->child(0)->active(false);
  madeLead8->get<Image>()->color = kSeeThrough;
  const Ref<Object> pointing = madeLead8->child(1);
  pointing->active(true);
  // The buttons stand on the bottom edge, which the screen's height moves against the window.
  const Ref<Object> shade = pointing->at("Shade");
  const Ref<Object> button = findObject(boosterButtonName(lesson->booster));
  if (button) shade->position(fieldToPanels(button->position() + button->toWorld().vector(button->rect().centre())));
  const bool onTheRight = shade->anchoredPosition().x > 0;
  pointing->at("Shade/Tip")
      ->anchoredPosition({onTheRight ? -kTipBesideFinger.x : kTipBesideFinger.x, kTipBesideFinger.y});
}
