#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "board/wheel.h"
#include "play/table.h"

// The wheel's turn, in degrees, that brings the tip of its arm over the launcher. The arm starts below the launcher's
// height, unseen until the wheel lifts it, so the wheel first lifts it into view.
inline float liftTheArmAndAimItAtTheLauncher(Table& table, const Ref<Object>& tip) {
  Object& wheel = LockLevelRounded::Instance->object();
  const Vec2 arm = tip->position() - wheel.position();
  const Vec2 toLauncher = Table::kLauncher - wheel.position();
  wheel.localRotation(90);
  EXPECT_TRUE(table.game.waitUntil([&] { return tip->scale() == Vec2(1); }, 1)) << "the arm never came into view";
  return glm::degrees(std::atan2(arm.x * toLauncher.y - arm.y * toLauncher.x, glm::dot(arm, toLauncher)));
}
