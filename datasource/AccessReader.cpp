#include "datasource/AccessReader.h"

int ReadAccessTable(const char16_t*, const char16_t*, CStringArray&) { return 0; }
