// Default settings of a new object: the stored-settings table gives them.
#include "core/Extension.h"

#include "core/StoredSettings.h"

const char16_t* const kSampleEvents[3] = {
    u"FIRST EVENT|2023-02-01|12:30 PM|2023-02-28|2:00 PM|#99CCCC||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
    u"SECOND EVENT|2023-02-12|2:30 PM|2023-02-01|4:00 PM|#666699||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
    u"THIRD EVENT|2023-02-27|2:30 PM|2023-02-01|4:00 PM|#666699||Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
};

namespace {

void ApplyDefault(int& n, int nDefault) { n = nDefault; }
void ApplyDefault(CString& str, const char16_t* pszDefault) { str = pszDefault; }
void ApplyDefault(CString&, CNoDefault) {}
void ApplyDefault(CStringArray& events, CSampleEventsDefault)
{
    for (const char16_t* pszEvent : kSampleEvents) events.Add(CString(pszEvent));
}
// Filed by SetDefaults once the font size is set.
void ApplyDefault(CMapStringToString&, CBreakpointEntryDefault) {}

}  // namespace

// Leaves the data source texts, the host's values and the other breakpoint
// entries alone, and appends the samples without emptying the event list.
void CTessaroExtension::SetDefaults()
{
    VisitStoredSettings(*this, [](const char*, auto& member, EStoredType, const auto& def) { ApplyDefault(member, def); });
    StoreBreakpointData();
}
