/*
 * Paints a picture as one quad, as nine pieces with a fixed rim, or as a round fan. Image::paint()
 * settles the rectangle and chooses: round comes first, then whether the picture has a border. A
 * partial fill crops from the right in the straight forms and ends the fan early in the round one.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

bool sliced(const Picture& picture) {
  return picture && picture->border.left + picture->border.right + picture->border.top + picture->border.bottom > 0;
}

// Draws the part of the piece that lies within `shown`.
void paintPiece(Painter& painter, const Picture& picture, const Rect& area, const Rect& source, const Rect& shown) {
  const Rect cut = area.intersection(shown);
  if (cut.size().x <= 0 || cut.size().y <= 0) return;
  // Maps the cut back in proportion, so a piece cut to its left half shows the left half of its
  // source instead of squeezing it all in.
  const auto sourceAt = [&](Vec2 point) { return source.min + (point - area.min) / area.size() * source.size(); };
  painter.quad(picture, cut, {sourceAt(cut.min), sourceAt(cut.max)});
}

// A rim too wide for the rectangle shrinks evenly, so that round corners stay round.
void paintSliced(Painter& painter, const Picture& picture, const Rect& area, const Rect& shown) {
  const Vec2 low{picture->border.left, picture->border.bottom};
  const Vec2 high{picture->border.right, picture->border.top};
  // The floor avoids a division by zero where a direction has no border.
  const Vec2 room = area.size() / glm::max(low + high, Vec2{1e-3f});
  // Rims of 20 and 20 in a rectangle 30 wide give 0.75, so each is drawn 15 wide.
  const float shrink = std::min({room.x, room.y, 1.0f});
  const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  // Not shrunk along with cuts: a narrower rim still shows its whole source.
  const Vec2 sources[] = {Vec2{0}, low / picture->size, Vec2{1} - high / picture->size, Vec2{1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      paintPiece(painter, picture, cell(cuts), cell(sources), shown);
    }
  }
}

// A fan from the centre, clockwise from the top, out to the ellipse.
void paintFan(Painter& painter, const Picture& picture, const Rect& area, float share) {
  constexpr int kSteps = 64;
  const auto corner = [&](Vec2 source) {
    return Corner{painter.localToScreen.point(area.min + source * area.size()), source};
  };
  std::vector<Corner> corners{corner(Vec2{0.5f})};
  // Runs one step past the share, and the clamp below puts that corner exactly on it. A share of
  // 0.26 is 16.64 steps, so step 17 lands on 0.26.
  for (int step = 0; float(step - 1) < share * kSteps; ++step) {
    const Vec2 reach = directionOf(90 - 360 * std::min(float(step) / kSteps, share));
    corners.push_back(corner(0.5f + reach * 0.5f));
  }
  painter.polygon(picture, corners, painter.tint);
}

}  // namespace

void Image::useNativeSize() {
  if (picture) object().size(picture->size);
}

void Image::paint(Painter& painter) const {
  Rect area = object().rect();
  // Also keeps the divisions by the area's size further on away from zero.
  if (fill <= 0 || area.size().x <= 0 || area.size().y <= 0) return;
  if (keepAspect && picture && !sliced(picture)) {
    const Vec2 room = area.size() / picture->size;
    area = Rect::around(area.centre(), picture->size * std::min(room.x, room.y));
  }
  if (round) return paintFan(painter, picture, area, std::min(fill, 1.0f));

  Rect shown = area;
  // A fill of 0.25 on a width of 200 shows the left 50; above 1 counts as full.
  shown.max.x = std::lerp(area.min.x, area.max.x, std::min(fill, 1.0f));
  sliced(picture) ? paintSliced(painter, picture, area, shown)
                  : paintPiece(painter, picture, area, kWholePicture, shown);
}

}  // namespace engine
