/*
 * Draws a wheel sector by weight: drawSector rolls a number against the total from WeightCount,
 * and sectorForRoll finds the sector whose share of the running sum holds it.
 */
#include "meta/wheel_table.h"

#include "common/prelude.h"

int WeightCount(const WheelTable& sectors) {
  int total = 0;
  for (const TurnTabelData& sector : sectors) total += sector.Weight;
  return total;
}

const TurnTabelData& sectorForRoll(const WheelTable& sectors, int roll) {
  int WeightRange = 0;
  for (const TurnTabelData& sector : sectors) {
    WeightRange += sector.Weight;
    // With weights 10, 30 and 60, roll 9 takes the first sector and roll 10 the second, as 10 is
    // not above 10 but 40 is.
    if (WeightRange > roll) return sector;
  }
  return sectors.at(sectors.size() - 1);
}

const TurnTabelData& drawSector(const WheelTable& sectors) {
  const int roll = gameRandom().below(0, WeightCount(sectors));
  const TurnTabelData& sector = sectorForRoll(sectors, roll);
  logInfo("抽中值:{}_ID:{}", roll, sector.ID);
  return sector;
}

int CountWeight(const WheelTable& sectors) {
  const TurnTabelData& sector = drawSector(sectors);
  return gameRandom().below(
      sector.AngleStart + (sector.AngleStart > 0 ? 3 : -3), sector.AngleEnd + (sector.AngleEnd > 0 ? -1 : 1));
}
