/*
 * Keeps a fixed set of rows under a scrolling list: once the content has moved by a row's spacing,
 * recycle takes the row at one end and moveRow hangs it beyond the other. The order of the
 * content's children mirrors the order on screen, so the front child is the top row and the back
 * child the bottom one.
 */
#include "online/rank_panel.h"

#include "engine/build/spawn.h"
#include "engine/ui/widgets.h"

namespace {

constexpr float gapToChange = 109;
constexpr float kFirstRowY = -68;
constexpr float kFirstStepSlack = 2.6f;

}  // namespace

void RankPanel::onStart() {
  content_ = object().find("Panel/Ranking/ScrollView/Viewport/Content");
  if (!content_) return;
  // The first move down needs 2.6 + 109 = 111.6 of scrolling, and later ones 109.
  lastPosY = content_->anchoredPosition().y + kFirstStepSlack;
  for (int index = 0; index < DesignNum; ++index) {
    const Ref<Object> row = spawn(rowTemplate, content_);
    row->name(fmt::format("item{}", index));
    row->scale(1);
    row->anchoredPosition({0, kFirstRowY - gapToChange * float(index)});
  }
  object().at<ScrollView>("Panel/Ranking/ScrollView")->scrolled.connect(*this, [this](Vec2) { recycle(); });
}

void RankPanel::recycle() {
  const float y = content_->anchoredPosition().y;
  const Ref<Object> first = content_->children().front();
  const Ref<Object> last = content_->children().back();
  // At most one row moves per scroll event. Going up also needs y > 0, so a pull past the top
  // moves nothing.
  if (y >= lastPosY + gapToChange) {
    moveRow(first, *last, 1);
    first->toFront();
  } else if (y <= lastPosY - gapToChange && y > 0) {
    moveRow(last, *first, -1);
    last->siblingIndex(0);
  }
}

// A direction of 1 is down the list.
void RankPanel::moveRow(Ref<Object> row, const Object& neighbour, float direction) {
  lastPosY = content_->anchoredPosition().y;
  content_->size(content_->size() + Vec2{0, gapToChange * direction});
  // With eight rows from -68 to -831, the first move down hangs the top row at -831 - 109 = -940.
  row->anchoredPosition({row->anchoredPosition().x, neighbour.anchoredPosition().y - gapToChange * direction});
  logInfo("RankPanel moves {} to {}", row->name(), row->anchoredPosition().y);
}
