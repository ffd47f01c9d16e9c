#include "content/services/pieces.h"

#include "content/ui/kit.h"
#include "engine/ui/canvas.h"
#include "services/ads_events.h"
#include "services/tools_root.h"
#include "services/video_button_guard.h"

Node toolsRoot() { return node("SDKManager").with<TalvernTools::SDKManager>().with<AdsEvents>(); }

// The trigger keeps a press from reaching a button that the guard is a child of.
Node videoGuard(Vec2 size) {
  return image("LoadingArea", ui::tonedPicture("button", ui::Tone::Grey), size)
      .takesInput()
      .with<PressTrigger>()
      .with<Group>()
      .with<AutoShowLoading>()
      .add(ui::spinner("Spinner", std::min(size.x, size.y) * 0.55f).at(0, ui::kButtonFaceY));
}
