#include "ui/VisitorsPageRules.h"

#include <string_view>

#include "core/DataSourceKind.h"
#include "resources/resource.h"

namespace {

// A control that takes input only while a flag of the page is checked, or only for the kinds
// the web server reads, or both.
struct CDependency {
    const char* pszKey;
    const char* pszFlagKey;  // null: no flag
    bool bServerOnly;
};

const CDependency kDependencies[] = {
    {"calendartext", "calendar", false}, {"webcalendartext", "calendar", false}, {"subscribe", nullptr, true},
    {"subscribetext", "subscribe", true}, {"searchlabel", "search", false},
};

}  // namespace

const std::vector<CDisplayControl>& VisitorsControls()
{
    static const std::vector<CDisplayControl> kControls = {
        {"calendar", IDC_VISITORS_CALENDAR, 0, nullptr},
        {"calendartext", IDC_VISITORS_CALENDAR_TEXT, 0, nullptr},
        {"webcalendartext", IDC_VISITORS_WEB_CALENDAR_TEXT, 0, nullptr},
        {"subscribe", IDC_VISITORS_SUBSCRIBE, 0, nullptr},
        {"subscribetext", IDC_VISITORS_SUBSCRIBE_TEXT, 0, nullptr},
        {"structured", IDC_VISITORS_STRUCTURED, 0, nullptr},
        {"caption", IDC_VISITORS_CAPTION, 0, nullptr},
        {"stack", IDC_VISITORS_STACK, IDC_VISITORS_STACK_SPIN, nullptr},
        {"search", IDC_VISITORS_SEARCH, 0, nullptr},
        {"searchlabel", IDC_VISITORS_SEARCH_LABEL, 0, nullptr},
    };
    return kControls;
}

std::vector<bool> VisitorsControlsEnabled(const std::vector<CString>& values, int nDataSource)
{
    const std::vector<CDisplayControl>& controls = VisitorsControls();
    auto isChecked = [&](std::string_view key) {
        for (size_t i = 0; i < controls.size(); ++i)
            if (key == controls[i].pszKey) return i < values.size() && values[i] == u"1";
        return false;
    };
    std::vector<bool> enabled(controls.size(), true);
    for (size_t i = 0; i < controls.size(); ++i) {
        for (const CDependency& dependency : kDependencies) {
            if (std::string_view(dependency.pszKey) != controls[i].pszKey) continue;
            if (dependency.bServerOnly && !IsServerSideKind(nDataSource)) enabled[i] = false;
            if (dependency.pszFlagKey && !isChecked(dependency.pszFlagKey)) enabled[i] = false;
        }
    }
    return enabled;
}
