/*
 * Builds the object that holds the sound effects, and gives nodes a looping tune. Effects are
 * looked up by name when the bank is set up and then kept in its fields.
 */
#include "content/shell/sound_bank.h"

#include "shell/sound_base.h"

namespace {

constexpr int kComboSteps = 6;
constexpr int kSwishes = 2;

Sound bankClip(std::string_view name) { return findSound(fmt::format("Sounds/Bank/{}", name)); }

std::vector<Sound> bankClips(std::string_view name, int count) {
  std::vector<Sound> clips;
  // Numbers start at 1, not 0: six clips named "combo" are combo1 to combo6.
  for (int number = 1; number <= count; ++number) clips.push_back(bankClip(fmt::format("{}{}", name, number)));
  return clips;
}

}  // namespace

Node soundBank() {
  return node("SoundBase").with<SoundSource>().with<SoundBase>([](SoundBase& bank) {
    bank.click = bankClip("click");
    bank.coins = bankClip("coins");
    bank.bug = bankClip("bug");
    bank.spark = bankClip("spark");
    bank.hit = bankClip("hit");
    bank.aplauds = bankClip("aplauds");
    bank.gameOver = bankClip("gameOver");
    bank.combo = bankClips("combo", kComboSteps);
    bank.swish = bankClips("swish", kSwishes);
  });
}

// The enumerator's own name ends the path, so renaming one changes which sound is looked up. This
// sets the clip and loop but starts nothing.
Node withTune(Node target, AudioEnum tune) {
  return target.with<SoundSource>([tune](SoundSource& source) {
    source.clip = findSound("Sounds/Sound/" + enumName(tune));
    source.loop = true;
  });
}

Node music(std::string name, AudioEnum tune) { return withTune(node(std::move(name)), tune); }
