#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"

// The rules that follow from a bubble's tag rather than from a component. It lasts the whole run.
class AddElement {
 public:
  enum class ElementType { none, stone, misty, lightning, bomb, soap, iceCube };
  enum class DestoryStatue { keepPrototype, destroy, TriigerEffect };

  struct ElementAttribute {
    AddElement::ElementType ElementType;
    bool CouldDestroy;
    bool Sticking;
    bool DestroyScore;
    AddElement::DestoryStatue DestoryStatue;
  };

  // Raised by CheckEffect; whoever waits for the effects lowers it.
  bool IsPlayEffectAnimation = false;

  static AddElement& Instance();

  // Such a bubble does not count as one to clear.
  static bool IsContinueType(std::string_view tag);
  static bool IsMistyType(std::string_view tag);
  static bool IsContainsLightning(std::string_view tag) { return contains(tag, "lightning"); }
  static bool IsContaiinsBomb(std::string_view tag) { return contains(tag, "bomb"); }
  static bool IsContainsEffect(std::string_view tag) { return IsContainsLightning(tag) || IsContaiinsBomb(tag); }
  static std::optional<ElementAttribute> JudgeBallType(std::string_view ball_tag);

  // Uncovers a cloud bubble. One of the colour being popped is queued to pop with its group.
  void RemoveMisty(Ref<Object> mistyBall, std::string_view destroyingTag);
  void RemoveMisty(Ref<Object> mistyBall, std::string_view destroyingTag, bool& IsWait);
  void List_WilldestroyBalls_Add(Ref<Object> obj) { willdestroyballs.push_back(obj); }
  void List_WilldestroyBalls_clean() { willdestroyballs.clear(); }
  const std::vector<Ref<Object>>& List_WilldestroyBalls_get() const { return willdestroyballs; }

  // Uncovers the clouds among bubbles about to fall. True when the fall should wait for a cloud or a bomb.
  bool CheckEffect(const std::vector<Ref<Object>>& b);

  // Appends the bomb and lightning bubbles closer than the radius.
  static void GetNearElementEffectBall(Ref<Object> obj, float radius, std::vector<Ref<Object>>& arrayList);
  void AddWilldestroyEffectList(Ref<Object> gameObject) { WilldestroyEfectList.push_back(gameObject); }
  void StartElementEffect();
  // Bombs and lightning set themselves off when they are hit, so no element has anything to do here.
  void ElementEffect(Ref<Object> /*obj*/) {}

  void SetDicPlayingEffect(Ref<Object> gameObject, bool statue) { Dic_playingEffect[gameObject] = statue; }
  bool GetBallIsPlayingEffect(Ref<Object> gameObject) const;
  bool IsPlayingEffect();
  bool IsBallEfectting(Ref<Object> obj) const;

 private:
  void UpdateBallSpineStatue(Ref<Object> gameObject, BallColor mistyBallcolor);

  std::vector<Ref<Object>> willdestroyballs;
  std::vector<Ref<Object>> WilldestroyEfectList;
  std::vector<Ref<Object>> List_BallEffect;
  std::unordered_map<Ref<Object>, bool> Dic_playingEffect;
};
