#pragma once

#include "common/prelude.h"
#include "engine/render/drawable.h"
#include "engine/ui/text.h"

// Pops its object in from a larger size whenever it is shown.
class UpdateScale : public Component {
 public:
  Vec2 FristScale{1.5f};
  Vec2 DefaultScale{1};
  float UpdateTime = 0.25f;

 private:
  void onEnable() override;
};

// Fades out the children of "Background", last first.
class SlilderIconContral : public Component {
 private:
  void onStart() override;
  Routine Auto();

  std::vector<Ref<Group>> mList;
};

// Hides its object a while after it is shown.
class AutoDestroy : public Component {
 private:
  void onEnable() override;
};

// On the collider "Change": swaps the launcher's two bubbles.
class OldButton : public Component {
 private:
  void onColliderPress() override;
};

// The look of a name or grade in a ranking row.
struct GameText {
  Color TextColor;
  Color OutlineColor;
  float OutLineDistance = 0;
};

class FontManager : public Component {
 public:
  enum class FontType { Default, Bubble_Word };

  std::vector<TextStyle> GameAllFont;
};

// Draws nothing, but can take input.
class NullMeshImage : public Drawable {
 public:
  void paint(Painter&) const override {}
};

// Markers without behaviour.
class Slot : public Component {
 public:
  std::string id;
};
class MoveUp : public Component {};
class MapLevelNumber : public Component {};
struct CreatMyFont {};
