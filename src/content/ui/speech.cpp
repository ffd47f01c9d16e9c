#include "content/ui/speech.h"

#include "content/ui/decorations.h"

namespace ui {
namespace {

constexpr float kBearSide = 170;
// The bear stands a little into the box's tail, and a little lower, so that the tail points at its face.
constexpr float kBearOverlap = 14;
constexpr float kBearDrop = -18;
// The words keep clear of the rim, and of the tail on the right.
constexpr Vec2 kWordsMargin{76, 50};
constexpr Vec2 kWordsShift{-14, 4};
constexpr float kWordsPixels = 30;

}  // namespace

Node speech(std::string name, std::string words, Vec2 box) {
  const float width = box.x + kBearSide - kBearOverlap;
  return node(std::move(name),
      image("TextShow", "ui/speech", box)
          .at(-width / 2 + box.x / 2, 0)
          .add(text("Text", std::move(words), paragraph(kWordsPixels)).size(box - kWordsMargin).at(kWordsShift)),
      swaying(icon("Bear", "bear/tutor", kBearSide).at(width / 2 - kBearSide / 2, kBearDrop), 3));
}

}  // namespace ui
