#pragma once

#include <string_view>

// At start-up the server's coins and ad removal win over the device's. These marks are the exception: they protect a
// local change until the server has accepted a post of it.
namespace unsentChanges {

// Call these before posting the new value, and only when it really changed.
void markCoins();
void markAdRemoval();

bool coinsMarked();
bool adRemovalMarked();

// The server has stored this member of the player's record.
void accepted(std::string_view field, std::string_view value);

}  // namespace unsentChanges
