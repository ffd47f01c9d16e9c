#include "content/content.h"

void registerAimingTemplates() {}
