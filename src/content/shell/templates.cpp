#include "content/content.h"

void registerShellTemplates() {}
