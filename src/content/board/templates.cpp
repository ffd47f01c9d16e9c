#include "content/content.h"

void registerBoardTemplates() {}
