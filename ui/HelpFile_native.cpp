// Without a windowing system there is no shell to open the manual with.
#include "ui/HelpFile.h"

void OpenHelpFile() {}
