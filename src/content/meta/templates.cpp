#include "content/content.h"

void registerMetaTemplates() {}
