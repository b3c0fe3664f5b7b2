#include "host/SettingDescriptions.h"

#include <cstring>

namespace {

struct CSettingDescription {
    const char* pszName;
    const char* pszDescription;
};

// In block order, as core/StoredSettings.h lists them; the names of the property sheet's
// boxes where it has one.
const CSettingDescription kDescriptions[] = {
    {"m_nID", "the object's number, given by the editor"},
    {"m_nDataSource", "Data source: where the events come from (see below)"},
    {"m_strDataFile", "Filename: the data file (CSV or Access database)"},
    {"m_strSeparator", "Separator: the CSV file's field separator"},
    {"m_strMySqlDatabase", "MySQL database"},
    {"m_strMySqlPassword", "MySQL password"},
    {"m_strMySqlServer", "MySQL server"},
    {"m_strMySqlTable", "MySQL table"},
    {"m_strMySqlUser", "MySQL username"},
    {"m_strDataUrl", "the online data's address (CSV, JSON, iCalendar)"},
    {"m_nFontSize", "Font size, in points"},
    {"m_strFontName", "Font family"},
    {"m_strMonthNames", "Month names, January to December, by commas"},
    {"m_strDayNames", "Day names, Sunday to Saturday, by commas"},
    {"m_strDateHeader", "Date: the date column's heading"},
    {"m_strTimeHeader", "Time: the time column's heading"},
    {"m_strEventHeader", "Event: the event column's heading"},
    {"m_crBorder", "Border color"},
    {"m_nDayFontSize", "Font size - day: the day of the month, in points"},
    {"m_nExtra1", "kept in the block, unused"},
    {"m_nBorderWidth", "Border width"},
    {"m_bOverflowHidden", "hide what overflows the object: 1, or not: 0"},
    {"m_strTableName", "Table: the Access database's table"},
    {"m_strExtra", "the page options (the Display and Visitors pages)"},
    {"m_strMySqlFilter", "MySQL filter: the query's WHERE condition"},
    {"m_nDisplayMode", "Full width: 0 false, 1 true"},
    {"m_crBackground", "Background color"},
    {"m_crText", "Text color"},
    {"m_nPadding", "Padding: of the table's cells, in pixels"},
    {"m_nExtra2", "kept in the block, unused"},
    {"m_nDateColumnWidth", "Date column width, in pixels"},
    {"m_nTimeColumnWidth", "Time column width, in pixels"},
    {"m_events", "the event list of the data source \"(none)\""},
    {"m_breakpointData", "the font size for each responsive breakpoint"},
};

}  // namespace

const char* StoredSettingDescription(const char* pszName)
{
    for (const CSettingDescription& d : kDescriptions)
        if (std::strcmp(d.pszName, pszName) == 0) return d.pszDescription;
    return nullptr;
}
