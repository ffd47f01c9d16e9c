#include "content/content.h"

void registerPlayTemplates() {}
