/*
 * Answers questions about the pointer, the turn and the launcher afresh at each call, without
 * keeping state. Apart from the pointer, they read mainscript::Instance unchecked, so they need a
 * running level.
 */
#include "aiming/aim_state.h"

#include "board/game_switches.h"
#include "board/grid.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "play/mainscript.h"

namespace aim {

Vec2 pointer() { return Camera::main()->screenToWorld(input::position()); }

bool suspended() {
  const mainscript& turn = *mainscript::Instance;
  return !MGameSwitch::GetGameLogicActiveStatue() || turn.DestoryCoring() || turn.GetRoundModeWinBanClick() ||
         turn.GetIsChangingBoost();
}

Ref<Object> launcherBubble() { return mainscript::Instance->GetBoxCatapult_Grid()->Busy(); }

std::optional<Color> launcherColor() {
  constexpr Vec2 kTrueColorPoint{0.6f, 0.6f};  // between the highlight and the shade
  const Ref<Object> bubble = launcherBubble();
  if (!bubble) return std::nullopt;
  const Picture& picture = bubble->get<Sprite>()->picture;
  // A bubble without a picture gives no colour either, so nullopt does not prove that the launcher
  // is empty.
  if (!picture) return std::nullopt;
  return picture->colorAt(kTrueColorPoint);
}

}  // namespace aim
