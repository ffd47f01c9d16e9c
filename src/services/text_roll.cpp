/*
 * Rolls an area's description sideways frame by frame and, at the end, passes the turn to the next
 * of three areas in a ring. Activating the next TextRoll starts its own GIF and rewinds it. While
 * isFirstRate is still set, the same area keeps rolling.
 */
#include "services/text_roll.h"

#include "engine/ui/widgets.h"
#include "services/promotion_area.h"
#include "services/quit_dialog.h"

namespace {

std::string areaAfter(const std::string& area) {
  if (area == "PopularizeArea") return "PopularizeArea_second";
  return area == "PopularizeArea_second" ? "PopularizeArea_third" : "PopularizeArea";
}

}  // namespace

void mTextRoll::onCreate() {
  // References that are already assigned are kept; only missing ones are looked up.
  if (!mRect) mRect = object().parent()->at<ScrollView>("InfoBox");
  if (!InfoRect) InfoRect = mRect->object().at("Info");
  rewind();
}

void mTextRoll::onEnable() {
  ShowGif();
  rewind();
}

void mTextRoll::TextMove() {
  InfoRect->anchoredPosition(InfoRect->anchoredPosition() - Vec2(MoveSpeed, 0));
  // The roll starts at 0 and is over once the position exceeds 1.
  if (mRect->position().x <= 1) return;
  // Rewinding comes first because Destory may return early, and the roll then has to start again
  // from the beginning.
  rewind();
  Destory();
}

void mTextRoll::Destory() {
  if (mRatePanel::isFirstRate) return;
  const Ref<Object> area = object().parent();
  area->parent()->at(areaAfter(area->name()) + "/TextRoll")->active(true);
  ClsoeGif();
  object().active(false);
}

void mTextRoll::ShowGif() { promotionArea::showGif(*object().parent(), true); }

void mTextRoll::ClsoeGif() { promotionArea::showGif(*object().parent(), false); }

void mTextRoll::rewind() { mRect->position({0, mRect->position().y}); }
