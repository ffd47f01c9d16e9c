#pragma once

#include <vector>

#include "common/prelude.h"

namespace Arithmetic {

// The objects that still exist, nearest first. Equal distances keep their order.
std::vector<Ref<Object>> BubbleSort(std::vector<Ref<Object>> objects, Vec2 origin);
void BubbleSort(std::vector<int>& numbers, bool rising);

// On the line through (x1, y1) and (x2, y2): the y at x3, or the x at y3. Both are 0 for an upright line.
float GetEquationY(float x1, float y1, float x2, float y2, float x3);
float GetEquationX(float x1, float y1, float x2, float y2, float y3);

}  // namespace Arithmetic
