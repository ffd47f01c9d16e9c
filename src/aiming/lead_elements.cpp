#include "aiming/lead_panel.h"

// TODO: the overlays that show each special bubble; until they exist the tutorial passes at once.
void AddElement_Lead(LeadPanel& panel, int /*openintLevel*/) { panel.MarkStepDone(0); }
