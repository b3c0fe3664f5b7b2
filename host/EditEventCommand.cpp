// ordalen-host edit-event: the event editor on one record, for a person to try.
#include <cstdio>

#include "module/Extension.h"
#include "host/Commands.h"
#include "host/EventRecord.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/SiteText.h"
#include "platform/String.h"
#include "module/DialogExports.h"

const char kEditEventHelp[] =
    "usage: ordalen-host edit-event [--site FILE] [RECORD]\n"
    "Runs the event editor on one event, as the General page's Edit... does, and\n"
    "after OK prints the event as a record. Cancel prints nothing and exits with 1.\n"
    "  RECORD       title|date|start|end date|end|colour|url|description, the colour\n"
    "               as the General page reads it: the hexadecimal digits after its\n"
    "               first '#' as RRGGBB (#336699, ' #336699 ', #abc); missing fields\n"
    "               are empty and a missing colour is #C0C0C0 (default: the empty\n"
    "               record, a new event). The editor leaves the description alone\n"
    "               and the printed record keeps it\n"
    "  --site FILE  the site's folders and pages (read as the site command reads\n"
    "               it), for links to pages of the project\n"
    "The URL box remembers the addresses accepted with OK, under this host's own\n"
    "settings, from one run to the next.\n"
    "Exit codes: 0 OK and the record printed, 1 cancelled or the work failed (FILE\n"
    "not read, the editor not shown), 2 the command line or RECORD was wrong (more\n"
    "than eight fields, a colour without '#').\n"
    "Needs a windowing system: the native build says so and exits with 1.\n"
    "Example: ordalen-host edit-event 'Concert|2024-05-01|19:30||21:00|#336699|./concert.html'\n";

namespace {

const char kWho[] = "ordalen-host edit-event";

using PFN_OrdalenEditEvent = decltype(&OrdalenEditEvent);

}  // namespace

int RunEditEvent(CModuleLoader& module, const std::vector<std::string>& args)
{
    std::string strSite;
    std::string strRecord;
    bool bHaveRecord = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--site") {
            if (i + 1 >= args.size()) return PrintError(kWho, "--site needs a value", EXIT_USAGE);
            strSite = args[++i];
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
        } else if (bHaveRecord) {
            return PrintError(kWho, "one record only (see --help)", EXIT_USAGE);
        } else {
            strRecord = a;
            bHaveRecord = true;
        }
    }
    CEventRecord record;
    std::string strError;
    if (!ParseEventRecord(CString::FromUtf8(strRecord), record, strError))
        return PrintError(kWho, strError, EXIT_USAGE);
    std::string strSiteBytes, strReason;
    if (!strSite.empty() && !ReadWholeFile(strSite, strSiteBytes, &strReason))
        return PrintError(kWho, "cannot read '" + strSite + "': " + strReason, EXIT_FAILED);
#ifndef _WIN32
    (void)module;
    return NoWindowingSystem(kWho);
#else
    auto pfnEditEvent = reinterpret_cast<PFN_OrdalenEditEvent>(module.FindExport("OrdalenEditEvent"));
    if (!pfnEditEvent) return PrintError(kWho, "the module does not export OrdalenEditEvent", EXIT_FAILED);
    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    if (!strSite.empty()) pObject->SetSiteStructure(DecodeTextFile(strSiteBytes));

    CString* const apField[EVENT_FIELD_COUNT] = {&record.strTitle,   &record.strStartDate, &record.strStartTime,
                                                 &record.strEndDate, &record.strEndTime,   &record.strUrl};
    const unsigned int nCapacity = 8192;
    std::vector<std::u16string> buffers(EVENT_FIELD_COUNT, std::u16string(nCapacity, u'\0'));
    OrdalenEventFields fields{};
    for (int i = 0; i < EVENT_FIELD_COUNT; ++i) {
        apField[i]->Str().copy(&buffers[i][0], nCapacity - 1);  // the zeros after it end the text
        fields.apszText[i] = buffers[i].data();
    }
    fields.nCapacity = nCapacity;
    fields.crColor = record.crColor;
    int nResult = pfnEditEvent(pObject.get(), nullptr, &fields);
    pObject.reset();
    if (nResult == 2) return EXIT_FAILED;
    if (nResult != 1) return PrintError(kWho, "the editor could not be shown", EXIT_FAILED);
    for (int i = 0; i < EVENT_FIELD_COUNT; ++i) *apField[i] = CString(fields.apszText[i]);
    record.crColor = fields.crColor;
    std::printf("%s\n", TerminalText(FormatEventRecord(record)).c_str());
    return EXIT_DONE;
#endif
}
