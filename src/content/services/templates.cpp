#include "content/content.h"

void registerServicesTemplates() {}
