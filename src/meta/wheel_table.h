#pragma once

#include <optional>
#include <string>
#include <vector>

// One sector of the lucky wheel. Angles are the wheel's own, in degrees.
struct TurnTabelData {
  int ID = 0;  // its place, from 1
  int Item = 0;
  int ItemNumber = 0;
  int Weight = 0;
  int AngleStart = 0;
  int AngleEnd = 0;
  int RewardAngle = 0;  // puts it under the pointer
};

using WheelTable = std::vector<TurnTabelData>;

int WeightCount(const WheelTable& sectors);
// The first sector whose running sum of weights is above the roll.
const TurnTabelData& sectorForRoll(const WheelTable& sectors, int roll);
// A weighted draw.
const TurnTabelData& drawSector(const WheelTable& sectors);
// Any angle inside a drawn sector.
int CountWeight(const WheelTable& sectors);

// The sectors with the server's items, amounts and weights; nothing unless the reply has sound ones for them all.
std::optional<WheelTable> withServerPrizes(WheelTable sectors, const std::string& reply);
