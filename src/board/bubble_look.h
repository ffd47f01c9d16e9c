#pragma once

#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"
#include "engine/render/picture.h"

// Gives a bubble the picture, face, tag, cover and special behaviour of its kind.
class ColorBallScript final : public Component {
 public:
  // Set by the template.
  std::vector<Picture> sprites;               // named "ball_" and a kind
  std::vector<Picture> NewElementSprite;      // 1 thorn, 2 the body of a cake or colour-changing bubble, 3 the cake
  std::vector<Picture> ChangeColorChiSprite;  // the colour-changing bubble's faces, blue to yellow

  BallColor mainColor = BallColor::blue;  // the kind given last

  void SetColor(BallColor kind);
  // Picture, tag and this face only.
  void SetColor(BallColor kind, Picture face);
  // One of the colours on the field; blue, with Error set, when there is none.
  BallColor GetRandomType(bool& Error);

 private:
  Picture bodyOf(BallColor kind) const;
  void wear(BallColor kind, Picture body, Picture face);
  void addCoverOnce(const std::string& element);

  bool IsCreatAddElement = false;
};

// The body's and the face's sprite together. The face is drawn one above the body.
void orderBubble(const Object& bubble, int bodyOrder);
void showBubble(const Object& bubble, bool shown);
void copyBubbleLook(const Object& from, const Object& to);
