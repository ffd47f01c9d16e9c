/*
 * Builds the baker bear as a tree of joints and pictures and joins it to its clips. The clips
 * address parts by path, such as "figure/body/head/face", so names and nesting here must agree
 * with the paths used there. The resting places and angles set here are what the poses are
 * measured from.
 */
#include "content/services/bear.h"

#include "content/services/bear_pose.h"
#include "engine/build/pieces.h"

namespace {

constexpr Vec2 kFeet{-176, -432};
constexpr float kLeft = -1;
constexpr float kRight = 1;

// Compares exactly, so pass kLeft or kRight themselves. The same value also mirrors places and
// angles by its sign.
std::string sided(float side, const std::string& part) { return (side == kLeft ? "left " : "right ") + part; }

Node part(std::string name, const std::string& picture) { return image(std::move(name), "bear/" + picture); }

// Unseen until a clip shows it.
Node prop(std::string name, const std::string& picture) { return part(std::move(name), picture).tint(kTransparent); }

// A joint, from which the parts below it are measured: a picture would measure them from its centre.
template <class... Children>
Node joint(std::string name, Vec2 place, Children&&... children) {
  return node(std::move(name), std::forward<Children>(children)...).at(place);
}

// It turns about the middle of the head, so a drooping ear slides down the side.
Node ear(float side) {
  // For the left side this gives x = -36 and a rotation of 32, for the right x = 36 and -32. The
  // clips turn the root, not the picture, so this resting angle stays untouched.
  return joint(sided(side, "ear root"), {0, 36}, part("ear", "ear").at(side * 36, 29).rotation(-side * 32));
}

Node brow(float side) { return part(sided(side, "brow"), "brow").at(side * 25, 61).rotation(-side * 4); }

Node head() {
  return joint("head", {0, 59}, ear(kLeft), ear(kRight), part("skull", "head"),
      joint("face", {0, 0}, part("muzzle", "muzzle"), part("eyes", "eyes_open").at(0, 43),
          part("mouth", "mouth_smile").at(0, 22.5f), brow(kLeft), brow(kRight)),
      part("hat", "hat").at(-3, 76).rotation(6), prop("sweat", "sweat").at(50, 66));
}

Node arm(float side) { return part(sided(side, "arm"), "arm").at(side * 32, 46).rotation(side * 18); }

// The -94 cancels the arm's resting 18 degrees plus the 76 of the presenting pose, so the star
// stands upright in the raised paw, apart from the body's lean.
Node rightHand() {
  return node("right hand", image("star", "ui/star", {56, 56}).tint(kTransparent).at(12, -16).rotation(-94)).at(0, -18);
}

Node leg(float side) { return part(sided(side, "leg"), "leg").at(side * 17.5f, 25); }

// The shadow is a sibling of "figure", not a child, so it stays on the ground when the figure
// hops.
Node bear() {
  return node("People_Spine", part("shadow", "ground").at(0, 2),
      node("figure", leg(kLeft), leg(kRight),
          joint("body", {0, 16}, part("torso", "body"), head(), arm(kLeft), arm(kRight).add(rightHand()))),
      prop("left heart", "love").at(-78, 160).rotation(16), prop("right heart", "love").at(76, 170).rotation(-16),
      prop("left twinkle", "twinkle").at(-74, 170), prop("right twinkle", "twinkle").at(72, 184));
}

}  // namespace

Node peopleParent() { return node("PeopleParent", rigged(bear(), bearClips())).at(kFeet); }
