#pragma once

// A booster's stock is stored under its value's name.
enum class BoostType { FiveBallsBoost, ColorBallBoost, FireBallBoost, None };
