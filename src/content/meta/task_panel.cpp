/*
 * Builds the node tree of the tasks screen, where a level sprint and a daily task share one
 * section layout. Both sections use the same child names, so a lookup has to start from LineTask
 * or DayTask. Targets, progress and the countdown begin as empty texts, and the TaskSystem
 * component is attached last, over the finished tree.
 */
#include "content/meta/panels.h"
#include "content/meta/pieces.h"
#include "meta/task_system.h"

namespace meta {
namespace {

constexpr Vec2 kSectionSize{584, 316};
constexpr Vec2 kUpperSection{0, 150};
constexpr Vec2 kLowerSection{0, -204};
constexpr Vec2 kActionPlace{172, -84};
constexpr Vec2 kActionSize{188, 92};

// The columns fit side by side: the 96 wide icon ends at x -152, the 210 wide labels span -135 to
// 75, and the reward box begins at 88.
Node goal(std::string_view picture, std::string verb) {
  return node(
      "Task_schedule", node("taskTarget", ui::icon("type", picture, 96).at(-200, 0),
                           ui::label("Verb", std::move(verb), ui::leftAligned(ui::softInk(30)), 210).at(-30, 30),
                           ui::label("target", "", ui::leftAligned(ui::ink(58)), 210).at(-30, -22)))
      .at(0, 42);
}

Node rewardBox() {
  Node reward = prize("Reward", "ui/gift", "", 100);
  reward.child("Text").at(0, -38).inactive();
  reward.add(ui::badge("Image", "", 60).at(46, -30));
  return ui::inset("RewardAre", {168, 132}).at(kActionPlace.x, 44).add(reward);
}

// Play and Claim stand on the same spot and Claim starts inactive, so whoever shows one has to
// hide the other.
Node section(std::string name, std::string title, Node task) {
  return image(std::move(name), "meta/card", kSectionSize)
      .with<Group>()
      .add(plaque("TitleBG", "taskName", std::move(title), {350, 60}).at(0, 148), std::move(task), rewardBox(),
          ui::bar("Slider", {312, 40}).at(-98, -80),
          text("SliderText", "", ui::progress(ui::outlined(26))).at(-98, -79),
          ui::button("mButton_Play", ui::Tone::Blue, "Play", kActionSize).at(kActionPlace),
          ui::button("mButton_Clain", ui::Tone::Go, "Claim", kActionSize).at(kActionPlace).inactive());
}

// The cover has the section's full size, takes input and is added after the section's own parts.
// While active it therefore lies over the buttons and keeps taps from them.
Node claimedCover() {
  return image("Complete", "meta/card_sand", kSectionSize)
      .takesInput()
      .inactive()
      .add(plaque("Title", "Text", "Well done!", {350, 60}).at(0, 148),
          ui::swaying(ui::icon("Stamp", "meta/stamp", 150)).at(-165, -4),
          text("Note", "Next task in", ui::softInk(32)).at(80, 40),
          text("CountTime", "", ui::timer(ui::ink(58))).at(80, -24));
}

Node allDone() {
  return node("AllDone", ui::icon("Trophy", "ui/trophy", 170).at(0, 40),
      ui::label("Text", "Every level sprint is won!", ui::softInk(32), 520).at(0, -84))
      .at(kLowerSection)
      .inactive();
}

}  // namespace

Node taskPanel() {
  Node panel = ui::frame("Panel", {672, 850}, ui::ribbon("Title", "Tasks"),
      section("LineTask", "Level sprint", goal("meta/goal_flag", "Reach level")).at(kUpperSection),
      section("DayTask", "Daily task", goal("ui/gift", "Collect today")).at(kLowerSection).add(claimedCover()),
      allDone(), ui::closeButton("CloseButton"));
  return animated(dimmedScreen("TaskSystemPanel"), {entrance("TaskSystemAni", "Panel")}, Playback::OnRequest)
      .add(panel.with<Group>())
      .with<TaskSystem>();
}

}  // namespace meta
