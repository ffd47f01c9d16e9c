#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

// How the bear stands at one moment, as differences from standing at ease. Lengths are pixels and angles degrees.
// Left and right are the player's; the launcher is on the right.
struct BearPose {
  float hop = 0;
  float stretch = 1;  // taller and thinner above 1
  float lean = 0;     // to the left
  float kick = 0;     // legs apart
  float nod = 0;      // the head, upwards
  float tilt = 0;     // the head, to the left
  float gazeX = 0;    // the face within the head
  float gazeY = 0;
  float leftArm = 0;  // raised outwards; below 0 across the apron
  float rightArm = 0;
  float earDroop = 0;
  float hatLift = 0;
  float hatTilt = 0;
  float browLift = 0;
  float browWorry = 0;
  const char* eyes = "open";
  const char* mouth = "smile";
};

struct BearKey {
  float time;
  BearPose pose;
  engine::Ease ease = engine::Ease::InOutSine;
};

// A clip of the bear's rig that runs through the poses, and blinks at those times.
engine::Clip bearClip(std::string name, const std::vector<BearKey>& keys, const std::vector<float>& blinks = {});

// The thirteen clips; the first is the idle loop.
std::vector<engine::Clip> bearClips();
