// The rows of an object's local data source ("CSV (local)", "MS Access Database (local)"),
// read when the page is generated. The page code reaches the readers only through this;
// datasource/LocalEventRows.cpp defines it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

// The rows of one source, read once and walked as often as needed: the event script walks
// them twice (its room, then its text).
class CLocalEventRows {
public:
    virtual ~CLocalEventRows() = default;
    // Calls visit for every row, in order; the text handed over is valid only during the call.
    virtual void ForEach(const std::function<void(std::u16string_view)>& visit) const = 0;
};

// The lines of a local CSV file as ReadCsvLines gives them, decoded one at a time as they are
// walked: a large file's lines are never all held at once. A file that cannot be read has none.
std::unique_ptr<CLocalEventRows> ReadCsvFileRows(const char16_t* pszFileName);
// The rows of a table of a local Access database as ReadAccessTable gives them.
std::unique_ptr<CLocalEventRows> ReadAccessTableRows(const char16_t* pszDatabase, const char16_t* pszTable);
