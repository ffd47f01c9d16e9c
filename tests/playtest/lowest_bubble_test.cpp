#include <gtest/gtest.h>

#include "drive/level_access.h"
#include "play/table.h"

namespace {

// The quick player lets go low, up to just above the field's lowest bubble; an empty field has none to give.
TEST(LowestBubbleHeight, IsTheLowestRowsHeightAndNoneOnAnEmptyField) {
  Table table({.rows = {"bbbbbbbbbbb", "rrrrrrrrrr."}});
  ASSERT_TRUE(lowestBubbleHeight());
  EXPECT_FLOAT_EQ(*lowestBubbleHeight(), table.bubble(1, 0)->position().y);

  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 11; ++column) {
      if (const Ref<Object> bubble = table.bubble(row, column)) bubble->remove();
    }
  }
  table.game.tick();
  EXPECT_EQ(lowestBubbleHeight(), std::nullopt);
}

}  // namespace
