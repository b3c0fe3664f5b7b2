#include "platform/ExtensionModule.h"

// A shared object carries no resource section; every module "holds" them.
bool ModuleHasResource(HINSTANCE hModule, int, int) { return hModule != nullptr; }
