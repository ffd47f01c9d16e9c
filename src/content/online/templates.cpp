#include "content/content.h"

void registerOnlineTemplates() {}
