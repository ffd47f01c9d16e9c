#pragma once

#include "engine/build/node.h"

// The screens of the simulated services. They should look like another app's, not like one of the game's panels.
namespace kits::dialog {

inline constexpr engine::Color kPlainInk = engine::rgb(0x25323d);
inline constexpr engine::Color kFaintInk = engine::rgb(0x66747f);

engine::Node line(std::string name, std::string words, float size, engine::Color color);

struct Question {
  std::string name;  // of the root; the buttons are "Card/<acceptName>" and "Card/Cancel"
  engine::Color brand;
  std::string logo;
  std::string title;
  std::string acceptName;
  std::string acceptTitle;
  std::vector<engine::Node> body;  // between y = -140 and y = 250
};

// Over everything else, until it is answered. The back key cancels.
engine::Ref<engine::Object> ask(Question question, std::function<void(bool accepted)> answered);

}  // namespace kits::dialog
