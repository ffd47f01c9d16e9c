/*
 * Registers the builders of the online panels under their template keys. The ranking panel answers
 * to two keys, and RankItem is the row that RankPanel asks for.
 */
#include "content/content.h"
#include "content/online/parts.h"
#include "engine/build/spawn.h"

void registerOnlineTemplates() {
  templates::add("UIPanel/RankingPanel", rankingPanel);
  templates::add("UIPanel/Menu_Profile", profilePanel);
  templates::add("UIPanel/UseInfoPanel", olderProfilePanel);

  templates::add("Panel/RankingPanel", rankingPanel);
  templates::add("Panel/PartRanking", partialRankingStrip);
  templates::add("Panel/RankPanel", olderRankingPanel);
  templates::add("Panel/RankItem", olderRankingRow);
}
