#include "content/content.h"

void registerProgressTemplates() {}
