#include "content/content.h"

void registerSpecialsTemplates() {}
