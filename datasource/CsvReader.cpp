#include "datasource/CsvReader.h"

int ReadCsvLines(const char16_t*, CStringArray&) { return 0; }
