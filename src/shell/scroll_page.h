#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"

class PagedScroll;

enum class FSlideType { Horizontal, Vertical };

// What a component on an item of a paged view may listen to.
class IFScrollItem {
 public:
  virtual ~IFScrollItem() = default;
  virtual void OnScrollInit(PagedScroll& page, int itemId) = 0;
  virtual void OnScrollClick() {}
  virtual void OnScrollPitch() {}  // it has become the centred one
};

// The same, for the items of an FScrollPage1.
class IFScrollItem1 {
 public:
  virtual ~IFScrollItem1() = default;
  virtual void OnScrollInit(PagedScroll& page, int itemId) = 0;
  virtual void OnScrollClick() {}
  virtual void OnScrollPitch() {}
};

struct FScollObject {
  Ref<Object> rectTransform;
  int countID = 0;
  Vec2 postion{0};      // where the running snap takes it
  Vec2 lastpostion{0};  // where that snap began
};

// A row or column that is dragged, glides, and snaps so that one item sits in the centre.
class PagedScroll : public Component, public PressListener {
 public:
  bool IsAutoInit = true;
  Ref<Object> Content;
  Vec2 Margin{0};
  Vec2 ScrollSize{100};
  FSlideType SlideType = FSlideType::Horizontal;
  float SlideCoefficient = 0.6f;  // damping; at 0.6 the items keep pace with the finger
  float PicthScale = 0;           // how much larger the centred item is
  std::vector<FScollObject> ScollList;
  bool isScroll = false;
  Vec2 moveVector{0};
  int NowItemID = -1;

  void StartLogic();
  void Init(int defultID);
  virtual void MoveToItemID(int itemCount);
  void OnScrollDown();
  virtual void OnScrollUp();

 protected:
  explicit PagedScroll(Vec2 maxStep) : maxStep_(maxStep) {}

  virtual void itemLaidOut(Object&, int /*itemId*/) {}
  virtual void itemChosen(int /*itemId*/) {}
  virtual void itemCentred(Object& item) = 0;

 private:
  void onFrame() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;

  Vec2 axis() const;
  float pitch() const;
  void place(Object& item, Vec2 position) const;
  void moveItems(Vec2 step);
  Routine release();
  Routine snap(int itemId);

  Vec2 maxStep_;
};

// The avatar picker. Its owner calls StartLogic.
class FScrollPage : public PagedScroll {
 public:
  FScrollPage() : PagedScroll({60, 40}) {}

  void MoveToItemID(int itemCount) override;
  void OnScrollUp() override;

 private:
  void itemLaidOut(Object& item, int itemId) override;
  void itemChosen(int itemId) override;
  void itemCentred(Object& item) override;
};

// A paged view that lays itself out and knows nothing of avatars.
class FScrollPage1 : public PagedScroll {
 public:
  FScrollPage1() : PagedScroll({60, 60}) {}

 private:
  void onStart() override { StartLogic(); }
  void itemCentred(Object& item) override;
};

// An item that passes drags on to its view, and comes to the centre when tapped.
class FScrollItem1 : public Component, public PressListener, public IFScrollItem {
 public:
  void OnScrollInit(PagedScroll& page, int itemId) override;

 protected:
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  Ref<PagedScroll> page_;
  int itemId_ = 0;
};

// An avatar of the picker.
class FScrollItem : public FScrollItem1 {
 private:
  void onEnable() override;
  void onPointerUp(const PointerEvent& event) override;
};
