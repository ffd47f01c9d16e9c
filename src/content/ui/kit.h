#pragma once

// Everything that a panel is made of.
//
//   ui::modal("Farewell", ui::frame("Panel", {600, 520},
//       ui::ribbon("Title", "Quit level?"),
//       ui::closeButton("CloseBtn"),
//       ui::button("Btn_No", ui::Tone::Go, "Play on").at(0, -160)));

#include "content/ui/buttons.h"
#include "content/ui/decorations.h"
#include "content/ui/frames.h"
#include "content/ui/gauges.h"
#include "content/ui/speech.h"
#include "content/ui/style.h"
