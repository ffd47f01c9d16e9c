/*
 * Passes a purchase on to the menu, and sets the running level to pause again and again, if there
 * is one.
 */
#include "meta/boost_shop.h"

#include "board/level_status.h"
#include "progress/menu_animator.h"

void BoostShop::BuyBoost() { menu->BuyBoost(boostType, price); }

void BoostShop::holdTheLevel() {
  if (GamePlay::Instance) GamePlay::Instance->GameStatus(GameState::Pause);
}
