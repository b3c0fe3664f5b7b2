#include "ui/DisplayPageRules.h"

#include <cstdlib>

#include "core/TextFunctions.h"
#include "platform/NumberText.h"
#include "resources/resource.h"
#include "ui/TimeZoneNames.h"

namespace {

// The captions of the clock's choices "", "12" and "24".
const char16_t* const kClockCaptions[] = {u"As typed", u"12-hour (2:30 PM)", u"24-hour (14:30)", nullptr};

int ItemCount(const char16_t* const* ppszItems)
{
    int n = 0;
    while (ppszItems && ppszItems[n]) ++n;
    return n;
}

}  // namespace

const std::vector<CDisplayControl>& DisplayControls()
{
    static const std::vector<CDisplayControl> kControls = {
        {"upcoming", IDC_DISPLAY_UPCOMING, 0, nullptr},
        {"limit", IDC_DISPLAY_LIMIT, IDC_DISPLAY_LIMIT_SPIN, nullptr},
        {"empty", IDC_DISPLAY_EMPTY, 0, nullptr},
        {"description", IDC_DISPLAY_DESCRIPTION, 0, nullptr},
        {"colour", IDC_DISPLAY_COLOUR, 0, nullptr},
        {"range", IDC_DISPLAY_RANGE, 0, nullptr},
        {"allday", IDC_DISPLAY_ALLDAY, 0, nullptr},
        {"clock", IDC_DISPLAY_CLOCK, 0, kClockCaptions},
        {"zone", IDC_DISPLAY_ZONE, 0, kTimeZoneNames},
    };
    return kControls;
}

const COptionInfo& OptionOf(const CDisplayControl& control)
{
    const COptionInfo* pInfo = FindPageOption(control.pszKey);
    // A row whose key the table lacks is a mistake in the rows above, which the tests catch.
    if (!pInfo) std::abort();
    return *pInfo;
}

EDisplayControlKind ControlKind(const CDisplayControl& control)
{
    switch (OptionOf(control).eType) {
    case EOptionType::Flag: return EDisplayControlKind::CheckBox;
    case EOptionType::Number: return EDisplayControlKind::NumberBox;
    case EOptionType::Choice: return EDisplayControlKind::ChoiceList;
    case EOptionType::Text: break;
    }
    return control.ppszItems ? EDisplayControlKind::TextWithList : EDisplayControlKind::TextBox;
}

std::vector<CString> ControlItems(const CDisplayControl& control)
{
    std::vector<CString> items;
    for (int i = 0, n = ItemCount(control.ppszItems); i < n; ++i) items.emplace_back(control.ppszItems[i]);
    return items;
}

std::vector<CString> ShownValues(const CPageOptions& options) { return ShownValues(options, DisplayControls()); }

std::vector<CString> ShownValues(const CPageOptions& options, const std::vector<CDisplayControl>& controls)
{
    std::vector<CString> values;
    for (const CDisplayControl& control : controls) {
        switch (ControlKind(control)) {
        case EDisplayControlKind::CheckBox: values.emplace_back(options.Flag(control.pszKey) ? u"1" : u"0"); break;
        case EDisplayControlKind::NumberBox: values.push_back(FormatInt(options.Number(control.pszKey))); break;
        default: values.push_back(options.Text(control.pszKey)); break;
        }
    }
    return values;
}

int ChoiceIndex(const CDisplayControl& control, const CString& strValue)
{
    const COptionInfo& info = OptionOf(control);
    for (int i = 0; info.ppszChoices && info.ppszChoices[i]; ++i)
        if (strValue == info.ppszChoices[i]) return i;
    for (int i = 0; info.ppszChoices && info.ppszChoices[i]; ++i)
        if (CString(info.pszDefault) == info.ppszChoices[i]) return i;
    return -1;
}

CString ChoiceValue(const CDisplayControl& control, int nIndex)
{
    const COptionInfo& info = OptionOf(control);
    const int nCount = ItemCount(info.ppszChoices);
    return CString(nIndex >= 0 && nIndex < nCount ? info.ppszChoices[nIndex] : info.pszDefault);
}

CString RefusalOf(const CDisplayControl& control, const CString& strValue)
{
    if (ControlKind(control) != EDisplayControlKind::NumberBox) return CString();
    const COptionInfo& info = OptionOf(control);
    int n = 0;
    if (ParseWholeNumber(strValue, n) && n >= info.nMin && n <= info.nMax) return CString();
    return u"Enter a whole number from " + FormatInt(info.nMin) + u" to " + FormatInt(info.nMax) + u".";
}

bool IsChanged(const CDisplayControl& control, const CString& strShown, const CString& strNow)
{
    if (ControlKind(control) == EDisplayControlKind::NumberBox) {
        int nShown = 0, nNow = 0;
        if (ParseWholeNumber(strShown, nShown) && ParseWholeNumber(strNow, nNow)) return nShown != nNow;
    }
    return strShown != strNow;
}

CString ExtraTextAfterEditing(const CString& strExtra, const std::vector<CString>& shown,
                              const std::vector<CString>& now)
{
    return ExtraTextAfterEditing(strExtra, DisplayControls(), shown, now);
}

CString ExtraTextAfterEditing(const CString& strExtra, const std::vector<CDisplayControl>& controls,
                              const std::vector<CString>& shown, const std::vector<CString>& now)
{
    CPageOptions options = CPageOptions::Parse(strExtra);
    if (options.IsForeign()) return strExtra;
    bool bChanged = false;
    for (size_t i = 0; i < controls.size() && i < shown.size() && i < now.size(); ++i) {
        const CDisplayControl& control = controls[i];
        if (!IsChanged(control, shown[i], now[i])) continue;
        CString strValue = now[i];
        int n = 0;
        if (ControlKind(control) == EDisplayControlKind::NumberBox && ParseWholeNumber(strValue, n))
            strValue = FormatInt(n);
        // A value the option does not take (which the page refuses before) changes nothing.
        bChanged = options.Set(control.pszKey, strValue) || bChanged;
    }
    return bChanged ? options.Write() : strExtra;
}
