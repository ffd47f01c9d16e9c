/*
 * Builds a card with two buttons over a dark backdrop and passes the player's choice to a
 * callback. ask assembles the canvas and gives QuestionDialog its accept button and callback; the
 * component then claims input, connects both buttons and watches the back key. Each way of
 * answering ends in close, which removes the dialog.
 */
#include "kits/question_dialog.h"

#include "engine/animation/tween.h"
#include "engine/build/pieces.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace kits::dialog {
namespace {

using namespace engine;

constexpr int kSortingOrder = 30000;
constexpr float kOpeningSeconds = 0.25f;

Node choice(std::string name, std::string title, Color face, Color ink) {
  return image(std::move(name), "ui/rounded", {520, 92})
      .tint(face)
      .takesInput()
      .add(line("Text", std::move(title), 32, ink).size(470, 0))
      .with<Button>();
}

Node card(const Question& question) {
  return image("Card", "ui/rounded", {600, 760})
      .takesInput()
      .add(image("Header", "ui/rounded", {568, 104}).tint(question.brand).at(0, 312),
          image("Logo", question.logo, {64, 64}).at(-220, 312),
          line("Title", question.title, 40, kWhite).size(420, 0).at(40, 312), question.body,
          choice(question.acceptName, question.acceptTitle, question.brand, kWhite).at(0, -198),
          choice("Cancel", "Cancel", rgb(0xe6ebef), kPlainInk).at(0, -304));
}

class QuestionDialog final : public Component {
 public:
  Ref<Button> accept;
  std::function<void(bool)> answered;

 private:
  void onCreate() override {
    object().keepAcrossScenes();
    input::claimFor(object());
    accept->clicked.connect([this] { close(true); });
    object().at<Button>("Card/Cancel")->clicked.connect([this] { close(false); });
    // ask builds the card at a scale of 0.85, and it grows to 1 here.
    tween::scale(object().at("Card"), 1, kOpeningSeconds).ease(Ease::OutBack);
  }

  void onFrame() override {
    if (input::claimedKeyReleased(kBackKey)) close(false);
  }

  void close(bool accepted) {
    // A button and the back key may both arrive before the object is gone; this lets only the
    // first one answer.
    if (object().removing()) return;
    // Removal precedes the callback, so the dialog is already on its way out if the callback opens
    // another.
    object().remove();
    answered(accepted);
  }
};

}  // namespace

Node line(std::string name, std::string words, float size, Color color) {
  return text(std::move(name), std::move(words), {.size = size, .color = color, .typeface = Typeface::ExtraBold})
      .size(500, 0);
}

Ref<Object> ask(Question question, std::function<void(bool)> answered) {
  return assemble(canvas(question.name, "", kSortingOrder)
                      .add(sheet("Backdrop", kBlack.withAlpha(0.7f)).stretch(), card(question).scale(0.85f))
                      .with<QuestionDialog>([answered, acceptName = question.acceptName](QuestionDialog& dialog) {
                        // onCreate uses accept at once, so it has to be set here first. The path
                        // varies with the question: "Card/Continue" for a login, "Card/Buy" for
                        // the store.
                        dialog.accept = dialog.object().at<Button>("Card/" + acceptName);
                        dialog.answered = answered;
                      }));
}

}  // namespace kits::dialog
