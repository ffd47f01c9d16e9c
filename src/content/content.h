#pragma once

// Makes the three scenes and every template known to the engine.
void registerContent();

// Each folder of content lists its own templates, in its templates.cpp.
void registerBoardTemplates();
void registerPlayTemplates();
void registerSpecialsTemplates();
void registerAimingTemplates();
void registerProgressTemplates();
void registerShellTemplates();
void registerOnlineTemplates();
void registerMetaTemplates();
void registerServicesTemplates();
