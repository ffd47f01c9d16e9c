#include "meta/boost_shop.h"

#include "progress/menu_animator.h"

void BoostShop::BuyBoost() { menu->BuyBoost(boostType, price); }
