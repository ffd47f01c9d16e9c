#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/build/node.h"
#include "engine/build/spawn.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// Nodes with one of the engine's components already on them.
namespace engine {

Node camera(std::string name, float size, int order, LayerMask layers = kAllLayers);
// Over the view of the camera of that name; "" for none.
Node canvas(std::string name, std::string cameraName, int sortingOrder = 0, int sortingLayer = 0);

// In the world. "" for no picture yet.
Node sprite(std::string name, std::string_view picture);

// On a canvas: at the picture's own size and pivot, or in a rectangle (nine-sliced, or else fitted inside it).
Node image(std::string name, std::string_view picture);
Node image(std::string name, std::string_view picture, Vec2 size);
// A rectangle of one colour that takes input; give it a size or stretch it.
Node sheet(std::string name, Color color = kTransparent);

// Give it a size to have it wrapped or fitted.
Node text(std::string name, std::string content, const TextStyle& style);

Node particles(std::string name, Emission emission);

enum class Playback { OnRequest, Autoplay };

// Puts a ClipPlayer with these clips on the node.
Node animated(Node target, std::vector<Clip> clips, Playback playback = Playback::Autoplay);
Node rigged(Node target, std::vector<Clip> clips, Playback playback = Playback::Autoplay);

}  // namespace engine
