/*
 * Turns Node descriptions into live objects: the objects are laid out, their set-up steps run, and
 * then they are brought to life. Templates keep their blueprint after first use, while scenes are
 * described afresh at each load; both go through the Assembler, as do copies and single
 * descriptions. Each object made here holds a shared pointer into its description, which spawnCopy
 * builds from. Asking for a scene just notes its name, and steps::loadRequestedScene does the work
 * later.
 */
#include "engine/build/spawn.h"

#include <map>

#include "engine/build/node.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/steps.h"

namespace engine {

// Makes objects from descriptions, in the three passes that Node promises.
class Assembler {
 public:
  using Blueprint = std::shared_ptr<const Node>;

  static const Blueprint& blueprintOf(const Object& object) { return object.blueprint_; }

  // May be called several times before setUp, as a scene does for its roots, so that the later
  // passes cover all the trees together.
  Object& lay(const Blueprint& blueprint, std::string name, Object* parent) {
    tops_.push_back(&layTree(blueprint, std::move(name), parent, 0));
    return *tops_.back();
  }

  // Runs after everything is laid, so a step can refer to objects that come later in the tree.
  // Each step is contained by itself: if one throws, the next still runs.
  void setUp() const {
    for (Object* object : made_) {
      for (const auto& step : object->blueprint_->setUps_) faults::contain(object->name_, [&] { step(*object); });
    }
  }

  void bringToLife() const {
    // The flags are cleared on all objects before any refresh, because Lifecycle::refresh treats
    // an object under assembly as absent. A callback in the first tree therefore finds the other
    // trees ready too.
    for (Object* object : made_) object->assembling_ = false;
    for (Object* top : tops_) Lifecycle::refreshTree(*top);
  }

 private:
  Object& layTree(const Blueprint& blueprint, std::string name, Object* parent, int inheritedLayer) {
    const Node& node = *blueprint;
    Object& object = Lifecycle::createObject(std::move(name), parent);
    made_.push_back(&object);
    object.blueprint_ = blueprint;
    // Set before components are added, so that a refresh during assembly triggers no onCreate or
    // onEnable.
    object.assembling_ = true;
    object.active_ = node.active_;
    object.activeInTree_ &= node.active_;
    if (node.tag_) object.tag_ = *node.tag_;
    // A node without a layer takes its parent's: under a parent on layer 3 it gets 3, while a top
    // node without one gets 0.
    object.layer(node.layer_.value_or(inheritedLayer));
    object.anchoredPosition_ = node.position_;
    object.scale_ = node.scale_;
    object.localRotation_ = node.rotation_;
    object.layout_ = node.layout_;
    for (const auto add : node.components_) add(object);
    // The child's pointer shares ownership of the whole description but points at the child node.
    // Nothing is copied, and the description lives as long as any object made from it.
    for (const Node& child : node.children_) layTree(Blueprint(blueprint, &child), child.name_, &object, object.layer_);
    return object;
  }

  std::vector<Object*> tops_;
  std::vector<Object*> made_;
};

namespace {

struct Template {
  std::function<Node()> describe;
  Assembler::Blueprint blueprint;
};

std::map<std::string, Template, std::less<>> knownTemplates;
std::map<std::string, std::function<std::vector<Node>()>> knownScenes;
std::string activeScene;
int sceneLoads = 0;
std::optional<std::string> requestedScene;

Ref<Object> make(const Assembler::Blueprint& blueprint, std::string name, const Ref<Object>& parent) {
  Assembler assembler;
  Object& object = assembler.lay(blueprint, std::move(name), parent.get());
  assembler.setUp();
  assembler.bringToLife();
  return object;
}

}  // namespace

Ref<Object> spawn(std::string_view templatePath, Ref<Object> parent) {
  const auto entry = knownTemplates.find(templatePath);
  if (entry == knownTemplates.end()) throw Fault("there is no template \"" + std::string(templatePath) + "\"");
  Template& known = entry->second;
  // If the description throws, the blueprint stays null and the next spawn tries again.
  if (!known.blueprint) known.blueprint = std::make_shared<const Node>(known.describe());
  return make(known.blueprint, known.blueprint->name() + "(Clone)", parent);
}

Ref<Object> spawnCopy(const Object& original, Ref<Object> parent) {
  if (!Assembler::blueprintOf(original)) throw Fault(original.path() + " was not made from a description");
  Assembler assembler;
  Object& copy = assembler.lay(Assembler::blueprintOf(original), original.name() + "(Clone)", parent.get());
  assembler.setUp();
  // The original's present state is applied after the set-up steps, which could otherwise
  // overwrite it, and before bringToLife, so that onCreate and onEnable already see it.
  copy.active(original.active());
  copy.layout(original.layout());
  copy.anchoredPosition(original.anchoredPosition());
  copy.localRotation(original.localRotation());
  copy.scale(original.scale());
  assembler.bringToLife();
  return copy;
}

Ref<Object> assemble(Node description, Ref<Object> parent) {
  const auto blueprint = std::make_shared<const Node>(std::move(description));
  return make(blueprint, blueprint->name(), parent);
}

namespace templates {

void add(std::string path, std::function<Node()> describe) {
  // Adding a path again replaces the function and drops the stored blueprint. Objects already made
  // keep the old description through their own pointers.
  knownTemplates[std::move(path)] = {std::move(describe), nullptr};
}

std::vector<std::string> allPaths() {
  std::vector<std::string> paths;
  paths.reserve(knownTemplates.size());
  for (const auto& [path, known] : knownTemplates) paths.push_back(path);
  return paths;
}

}  // namespace templates

namespace scenes {

void add(std::string name, std::function<std::vector<Node>()> describe) {
  knownScenes[std::move(name)] = std::move(describe);
}

void load(std::string name) {
  if (!knownScenes.contains(name)) throw Fault("there is no scene \"" + name + "\"");
  // A second request before the load replaces the first.
  requestedScene = std::move(name);
}

const std::string& activeName() { return activeScene; }

int loads() { return sceneLoads; }

}  // namespace scenes

void steps::loadRequestedScene() {
  if (!requestedScene) return;
  // The request is cleared before any callback runs, so a load asked for while this scene is being
  // removed or built stays noted for the next call.
  const std::string name = *std::exchange(requestedScene, std::nullopt);
  Lifecycle::removeScene();
  activeScene = name;
  ++sceneLoads;

  // By now the old scene has been removed and the new name and count are set, so a description
  // that throws leaves the new scene without its objects.
  faults::contain("a scene's description", [&] {
    Assembler assembler;
    for (Node& root : knownScenes.at(name)()) {
      const auto blueprint = std::make_shared<const Node>(std::move(root));
      assembler.lay(blueprint, blueprint->name(), nullptr);
    }
    assembler.setUp();
    assembler.bringToLife();
  });
}

}  // namespace engine
