/*
 * Takes a command's argument text apart from left to right: each read removes what it returns from
 * rest_, and a missing or malformed argument throws DriveError.
 */
#pragma once

#include "drive/driver.h"

// What follows a command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(trimmed(text)) {}

  bool empty() const { return rest_.empty(); }

  std::string word() {
    const std::string taken(rest_.substr(0, rest_.find(' ')));
    if (taken.empty()) throw DriveError("an argument is missing");
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
  }

  float number() { return required(parseFloat(word())); }
  int integer() { return required(parseInt(word())); }
  // The braces matter: they fix the order, so that x is read before y.
  Vec2 point() { return Vec2{number(), number()}; }

  // Names and texts may hold blanks.
  std::string rest() { return std::string(std::exchange(rest_, {})); }

 private:
  template <class Number>
  static Number required(std::optional<Number> value) {
    if (!value) throw DriveError("a number is expected");
    return *value;
  }

  // Points into the caller's text, which must outlive this object.
  std::string_view rest_;
};
