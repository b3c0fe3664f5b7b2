// Default settings of a new object.
#include "core/Extension.h"

#include "core/DataSourceKind.h"

namespace {

const char16_t* const kSampleEvents[] = {
    u"FIRST EVENT|2023-02-01|12:30 PM|2023-02-28|2:00 PM|#99CCCC||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
    u"SECOND EVENT|2023-02-12|2:30 PM|2023-02-01|4:00 PM|#666699||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
    u"THIRD EVENT|2023-02-27|2:30 PM|2023-02-01|4:00 PM|#666699||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
};

}  // namespace

// Leaves the data source texts, the host's values and the other breakpoint
// entries alone, and appends the samples without emptying the event list.
void CTessaroExtension::SetDefaults()
{
    m_nID = 0;
    m_nFontSize = 10;
    m_strFontName = u"Arial";

    m_nDayFontSize = 26;
    m_crBorder = 0xDDDDDD;
    m_nExtra1 = 0;
    m_nBorderWidth = 1;
    m_bOverflowHidden = 0;
    m_nDataSource = DS_NONE;
    m_strSeparator = u";";

    m_strMonthNames = u"January,February,March,April,May,June,July,August,September,October,November,December";
    m_strDayNames = u"Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday";
    m_strDateHeader = u"Date";
    m_strTimeHeader = u"Time";
    m_strEventHeader = u"Event";

    m_crText = 0;
    m_crBackground = 0xFFFFFF;
    m_nDateColumnWidth = 175;
    m_nTimeColumnWidth = 150;
    m_nPadding = 8;
    m_nExtra2 = 10;
    m_nDisplayMode = 1;

    for (const char16_t* pszEvent : kSampleEvents) m_events.Add(CString(pszEvent));

    StoreBreakpointData();
}
