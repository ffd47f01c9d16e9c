#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Node;

// A copy of the template at that path, named after its root with "(Clone)", its placement taken as local to the
// parent. A missing template is a fault.
Ref<Object> spawn(std::string_view templatePath, Ref<Object> parent = {});

// A fresh copy of an object that came from a template or scene: as it was described, but with the name (plus
// "(Clone)"), active flag and local placement that the original has now.
Ref<Object> spawnCopy(const Object& original, Ref<Object> parent = {});

// The tree described, under its own name.
Ref<Object> assemble(Node description, Ref<Object> parent = {});

namespace templates {

// The function runs once, when the template is first used.
void add(std::string path, std::function<Node()> describe);
std::vector<std::string> allPaths();

}  // namespace templates

namespace scenes {

// The function runs at every load. Creation, start and frame callbacks run in the order of its tree.
void add(std::string name, std::function<std::vector<Node>()> describe);

}  // namespace scenes
}  // namespace engine
