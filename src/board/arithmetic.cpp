/*
 * Sorts objects by distance and numbers by value, and solves the straight line through two points
 * for either coordinate.
 */
#include "board/arithmetic.h"

#include <algorithm>

namespace Arithmetic {

std::vector<Ref<Object>> BubbleSort(std::vector<Ref<Object>> objects, Vec2 origin) {
  // Empty references must go first, because the sort reads each object's position.
  std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
  std::ranges::stable_sort(
      objects, {}, [origin](const Ref<Object>& object) { return glm::distance(object->position(), origin); });
  return objects;
}

void BubbleSort(std::vector<int>& numbers, bool rising) {
  std::ranges::sort(numbers);
  if (!rising) std::ranges::reverse(numbers);
}

float GetEquationY(float x1, float y1, float x2, float y2, float x3) {
  if (x1 == x2) return 0;
  const float slope = (y1 - y2) / (x1 - x2);
  // Through (0, 1) and (2, 5) the slope is 2 and the line meets x = 0 at 1, so x3 = 3 gives 7.
  return slope * x3 + (y1 - slope * x1);
}

float GetEquationX(float x1, float y1, float x2, float y2, float y3) {
  if (x1 == x2) return 0;
  const float slope = (y1 - y2) / (x1 - x2);
  return (y3 - (y1 - slope * x1)) / slope;
}

}  // namespace Arithmetic
