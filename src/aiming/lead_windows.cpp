#include "aiming/element_tutorials.h"
#include "aiming/lead_click.h"
#include "aiming/lead_panel.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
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

struct BoosterLesson {
  int level;
  size_t picture;
  const char* name;
  const char* advice;
  std::optional<float> shadeX;  // over that booster's button; level 6 keeps the template's place
};

constexpr std::array kBoosterLessons{
    BoosterLesson{6, 0, "rainbow+bubble", "clear+the+group+of+near+bubbles", std::nullopt},
    BoosterLesson{8, 1, "Extra+Bubbles", "get+5+extra+bubbles+to+fire", -48.78f},
    BoosterLesson{15, 2, "fire+bubble", "shoot+to+burst+bubbles", 112.4f},
};

const BoosterLesson* boosterLesson(int level) {
  const auto found = std::ranges::find(kBoosterLessons, level, &BoosterLesson::level);
  return found == kBoosterLessons.end() ? nullptr : &*found;
}

}  // namespace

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
  if (!lesson->shadeX) return;
  const Ref<Object> shade = pointing->at("Shade");
  shade->anchoredPosition({*lesson->shadeX, shade->anchoredPosition().y});
}
