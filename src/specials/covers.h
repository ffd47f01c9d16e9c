#pragma once

#include <string_view>

#include "specials/elements.h"

// Puts the cloud or the ice on a bubble, or an element's picture on a tutorial card.
class CreatSpine final : public Component {
 public:
  AddElement::ElementType mElementType = AddElement::ElementType::none;

  void Creat(std::string_view elemenType, Ref<Object> parent);
  // For a tutorial card.
  void Creat(std::string_view elemenType, Ref<Object> parent, bool isShowUI);
  void CreatEffect(std::string_view CreatPath, bool IsShow) { GetCreatEffect(CreatPath, IsShow); }
  Ref<ClipPlayer> GetCreatEffect(std::string_view CreatPath, bool IsShow);

 private:
  Ref<Object> mParent;
};
