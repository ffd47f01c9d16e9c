#pragma once

// The engine's everyday vocabulary. Headers of single components (ui/widgets.h, physics/physics.h, ...) are included
// by the source files that use them; their names are declared here so that a header can hold a Ref to one.

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"

namespace engine {
class Body;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CircleCollider;
class ClipPlayer;
class Collider;
class Drawable;
class GifPlayer;
class Group;
class Image;
class InputField;
class Node;
class Particles;
class Polyline;
class ScrollView;
class Slider;
class SoundSource;
class Sprite;
class Text;
}  // namespace engine

using namespace engine;
