/*
 * Dresses a bubble for its kind. SetColor() finds the body picture by name, wear() puts on
 * picture, tag and face, and then the cover and the behaviour component are added. The order
 * matters, since the cover is chosen from the tag that wear() has just set. The free functions at
 * the end handle the body's and the face's sprites as a pair, for callers that need no change of
 * kind.
 */
#include "board/bubble_look.h"

#include <algorithm>

#include "aiming/launcher_glow.h"
#include "board/grid.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "online/texture_manager.h"
#include "play/mainscript.h"
#include "shell/function_manager.h"
#include "specials/bomb.h"
#include "specials/chocolate.h"
#include "specials/collectable.h"
#include "specials/color_changer.h"
#include "specials/covers.h"
#include "specials/lightning.h"
#include "specials/obstacles.h"

namespace {

constexpr const char* kFace = "chi";

// Empty for a kind that behaves like any other bubble.
Ref<BaseBall> addBehaviour(Object& bubble, BallColor kind) {
  if (isColorChanging(kind)) {
    const Ref<Ball_ChangeColorBall> changer = bubble.add<Ball_ChangeColorBall>();
    changer->StartType = baseColorOf(kind);
    return changer;
  }
  switch (kind) {
    case BallColor::stone: return bubble.add<Ball_Stone>();
    case BallColor::lightning: return bubble.add<Ball_Lightting>();
    case BallColor::bomb: return bubble.add<Ball_Bomb>();
    case BallColor::soap: return bubble.add<Ball_Soap>();
    case BallColor::cholcolate: return bubble.add<Ball_Cholcolate>();
    case BallColor::thornBall: return bubble.add<Ball_ThornBall>();
    case BallColor::collect: return bubble.add<Ball_Collect>();
    default: return {};
  }
}

Picture faceFor(const Picture& body) {
  // The face is named after the body with a 2 added: "ball_blue" wears "ball_blue2".
  return mFunctionManager::Instance().GetTexturemanager()->GetBubele_ballchiSprite(std::string(body->name()) + "2");
}

}  // namespace

void ColorBallScript::SetColor(BallColor kind) {
  mainColor = kind;
  // An ice bubble gets the picture and tag of the colour inside, so code that goes by the tag sees
  // the plain colour. Its ice is a cover on top, and mainColor still holds the ice kind.
  const BallColor shown = isIce(kind) ? baseColorOf(kind) : kind;
  // Without a picture for the kind, the old picture and tag stay.
  if (const Picture body = bodyOf(shown)) wear(shown, body, faceFor(body));

  const std::string& tag = object().tag();
  if (isIce(kind)) {
    addCoverOnce(enumName(BallColor::blueiceCube));
  } else if (AddElement::IsContinueType(tag) || AddElement::IsMistyType(tag)) {
    addCoverOnce(tag);
  }
  // The behaviour is told the full kind, not the base colour, since other code asks mBallType what
  // the bubble is.
  if (const Ref<BaseBall> special = addBehaviour(object(), kind)) special->mBallType = kind;
}

void ColorBallScript::SetColor(BallColor kind, Picture face) {
  mainColor = kind;
  if (const Picture body = bodyOf(kind)) wear(kind, body, std::move(face));
}

BallColor ColorBallScript::GetRandomType(bool& Error) {
  // Refreshes colorsDict, which would otherwise still list colours that have left the field.
  mainscript::Instance->OverrideGetColorsInGame();
  const auto& onField = mainscript::colorsDict;
  Error = onField.empty();
  // The draw relies on keys that run from 0 without a gap, as at() throws for a missing one.
  return Error ? BallColor::blue : onField.at(gameRandom().below(0, int(onField.size())));
}

Picture ColorBallScript::bodyOf(BallColor kind) const {
  const std::string name = "ball_" + enumName(kind);
  const auto found = std::ranges::find(sprites, name, &PictureData::name);
  return found == sprites.end() ? nullptr : *found;
}

void ColorBallScript::wear(BallColor kind, Picture body, Picture face) {
  Object& bubble = object();
  bubble.get<Sprite>()->picture = std::move(body);
  bubble.tag(enumName(kind));
  // The wheel's centre has its own spawned figure in place of a face.
  if (kind == BallColor::centerball) {
    bubble.at(kFace)->active(false);
    spawn("GameAnimaionPrefab/Center", bubble);
  } else {
    bubble.at<Sprite>(kFace)->picture = std::move(face);
  }
  // A bubble waiting in the launcher has a glow to match, so it is started again with the new tag.
  if (mainscript::Instance->GetBoxCatapult_Grid()->Busy().get() == &bubble) {
    ShotBallBGAnimation::GetShotBallBG()->ShowBallBGAnimation(bubble.tag(), 0);
  }
}

void ColorBallScript::addCoverOnce(const std::string& element) {
  // The flag is set by the first cover and never cleared: a later change of kind adds no second
  // cover.
  if (!std::exchange(IsCreatAddElement, true)) object().add<CreatSpine>()->Creat(element, object());
}

void orderBubble(const Object& bubble, int bodyOrder) {
  bubble.get<Sprite>()->sortingOrder = bodyOrder;
  bubble.at<Sprite>(kFace)->sortingOrder = bodyOrder + 1;
}

// Switches the sprites off but leaves the object active. On the field, AutoCheckBallsNumber
// removes a bubble that stays like this.
void showBubble(const Object& bubble, bool shown) {
  bubble.get<Sprite>()->enabled(shown);
  bubble.at<Sprite>(kFace)->enabled(shown);
}

// Copies pictures alone; the tag, and with it the kind, stays as it was.
void copyBubbleLook(const Object& from, const Object& to) {
  to.get<Sprite>()->picture = from.get<Sprite>()->picture;
  to.at<Sprite>(kFace)->picture = from.at<Sprite>(kFace)->picture;
}
