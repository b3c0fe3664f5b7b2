#include "host/BlockEdit.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/DataSourceKind.h"
#include "core/StoredSettings.h"
#include "core/TextFunctions.h"
#include "host/BlockOptions.h"
#include "host/CommandLine.h"
#include "host/SettingDescriptions.h"
#include "platform/NumberText.h"

namespace {

// ---- showing

std::string ShowText(const CString& str) { return TerminalText(str); }

std::string ShowColor(int cr)
{
    unsigned int u = static_cast<unsigned int>(cr);
    char buf[16];
    if (u >> 24) std::snprintf(buf, sizeof(buf), "0x%08X", u);  // not a plain colour: keep every bit
    else std::snprintf(buf, sizeof(buf), "#%02X%02X%02X", u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
    return buf;
}

void Show(std::string& out, const char* pszName, const int& n, EStoredType type)
{
    out += pszName;
    out += '=';
    out += type == EStoredType::Color ? ShowColor(n) : std::to_string(n);
    out += '\n';
}

void Show(std::string& out, const char* pszName, const CString& str, EStoredType)
{
    out += pszName;
    out += '=' + ShowText(str) + '\n';
}

void Show(std::string& out, const char* pszName, const CStringArray& list, EStoredType)
{
    int n = list.GetSize();
    out += std::string(pszName) + " (" + std::to_string(n) + (n == 1 ? " record)\n" : " records)\n");
    for (int i = 0; i < n; ++i) out += std::string(pszName) + '[' + std::to_string(i) + "]=" + ShowText(list[i]) + '\n';
}

void Show(std::string& out, const char* pszName, const CMapStringToString& map, EStoredType)
{
    int n = map.GetCount();
    out += std::string(pszName) + " (" + std::to_string(n) + (n == 1 ? " entry)\n" : " entries)\n");
    for (const auto& entry : map)
        out += std::string(pszName) + '[' + ShowText(entry.first) + "]=" + ShowText(entry.second) + '\n';
}

// ---- parsing values

// Decimal with an optional sign, or hexadecimal after "0x"; nothing else around it.
bool ParseNumber(const std::string& s, long long nMin, long long nMax, long long& rValue)
{
    return ParseInteger(CString::FromUtf8(s).View(), nMin, nMax, NUMBER_HEX_PREFIX, rValue);
}

// "#RRGGBB", or a number holding 0x00BBGGRR (up to 0xFFFFFFFF, taken as its 32 bits).
bool ParseColorValue(const std::string& s, int& rValue)
{
    if (!s.empty() && s[0] == '#') return ParseColor(CString::FromUtf8(s).View(), rValue);
    long long n;
    if (!ParseNumber(s, INT32_MIN, UINT32_MAX, n)) return false;
    rValue = static_cast<int>(static_cast<unsigned int>(n));
    return true;
}

// ---- assignments

enum class EOp { Set, Append, Remove, SetElement };

struct CAssignment {
    std::string m_strName;
    EOp m_op = EOp::Set;
    std::string m_strKey;    // SetElement: the index or key
    std::string m_strValue;
};

bool ParseAssignment(const std::string& s, CAssignment& a, std::string& rError)
{
    size_t i = 0;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
    a.m_strName = s.substr(0, i);
    std::string rest = s.substr(i);
    if (!a.m_strName.empty() && rest.compare(0, 1, "[") == 0) {
        size_t nClose = rest.find(']');
        if (nClose != std::string::npos && rest.compare(nClose, 2, "]=") == 0) {
            a.m_op = EOp::SetElement;
            a.m_strKey = rest.substr(1, nClose - 1);
            a.m_strValue = rest.substr(nClose + 2);
            return true;
        }
    } else if (!a.m_strName.empty() && (rest.compare(0, 2, "+=") == 0 || rest.compare(0, 2, "-=") == 0)) {
        a.m_op = rest[0] == '+' ? EOp::Append : EOp::Remove;
        a.m_strValue = rest.substr(2);
        return true;
    } else if (!a.m_strName.empty() && rest.compare(0, 1, "=") == 0) {
        a.m_strValue = rest.substr(1);
        return true;
    }
    rError = "'" + s + "' is not an assignment: write NAME=VALUE (see ordalen-block set --help)";
    return false;
}

bool OnlySet(const CAssignment& a, std::string& rError)
{
    if (a.m_op == EOp::Set) return true;
    rError = a.m_strName + " holds one value: write " + a.m_strName + "=VALUE";
    return false;
}

// "0 CSV (local), 1 CSV (online), ... or 6 iCalendar (online)": every kind with its label.
std::string DataSourceKindList()
{
    std::string strList;
    for (int i = 0; i < kDataSourceKindCount; ++i) {
        if (i > 0) strList += i + 1 < kDataSourceKindCount ? ", " : " or ";
        strList += std::to_string(i) + " " + CString(kDataSourceLabels[i]).ToUtf8();
    }
    return strList;
}

bool Apply(int& n, EStoredType type, const CAssignment& a, std::string& rError)
{
    if (!OnlySet(a, rError)) return false;
    const std::string& v = a.m_strValue;
    long long nValue;
    if (type == EStoredType::Color) {
        int cr;
        if (ParseColorValue(v, cr)) { n = cr; return true; }
        rError = a.m_strName + ": '" + v + "' is not a colour: write #RRGGBB or a number";
    } else if (type == EStoredType::Flag) {
        if (v == "0" || v == "1") { n = v[0] - '0'; return true; }
        rError = a.m_strName + ": '" + v + "' is not a flag: write 0 or 1";
    } else if (type == EStoredType::Kind) {
        // A block may hold any number (a damaged one, or one of a later version); the tool
        // writes only the kinds this version knows.
        if (ParseNumber(v, 0, kDataSourceKindCount - 1, nValue)) { n = static_cast<int>(nValue); return true; }
        rError = a.m_strName + ": '" + v + "' is not a data source kind: write " + DataSourceKindList();
    } else {
        if (ParseNumber(v, INT32_MIN, INT32_MAX, nValue)) { n = static_cast<int>(nValue); return true; }
        rError = a.m_strName + ": '" + v + "' is not a whole number from -2147483648 to 2147483647";
    }
    return false;
}

bool Apply(CString& str, EStoredType, const CAssignment& a, std::string& rError)
{
    if (!OnlySet(a, rError)) return false;
    str = CString::FromUtf8(a.m_strValue);
    return true;
}

bool ParseIndex(const std::string& s, int nCount, int& rIndex)
{
    long long n;
    if (!ParseInteger(CString::FromUtf8(s).View(), 0, nCount - 1LL, NUMBER_DIGITS_ONLY, n)) return false;
    rIndex = static_cast<int>(n);
    return true;
}

bool Apply(CStringArray& list, EStoredType, const CAssignment& a, std::string& rError)
{
    CString strValue = CString::FromUtf8(a.m_strValue);
    int nIndex = 0;
    switch (a.m_op) {
    case EOp::Set:
        list.RemoveAll();
        if (!a.m_strValue.empty()) list.Add(strValue);
        return true;
    case EOp::Append:
        list.Add(strValue);
        return true;
    case EOp::SetElement:
    case EOp::Remove: {
        const std::string& strIndex = a.m_op == EOp::Remove ? a.m_strValue : a.m_strKey;
        if (!ParseIndex(strIndex, list.GetSize(), nIndex)) {
            rError = a.m_strName + ": '" + strIndex + "' is not a record number (the list holds " +
                     std::to_string(list.GetSize()) + " records, numbered from 0)";
            return false;
        }
        if (a.m_op == EOp::Remove) list.RemoveAt(nIndex);
        else list.SetAt(nIndex, strValue);
        return true;
    }
    }
    return false;
}

bool Apply(CMapStringToString& map, EStoredType, const CAssignment& a, std::string& rError)
{
    CString strKey = CString::FromUtf8(a.m_op == EOp::Remove ? a.m_strValue : a.m_strKey);
    switch (a.m_op) {
    case EOp::Set:
        if (!a.m_strValue.empty()) break;
        map.RemoveAll();
        return true;
    case EOp::SetElement:
        map.SetAt(strKey, CString::FromUtf8(a.m_strValue));
        return true;
    case EOp::Remove:
        if (map.RemoveKey(strKey)) return true;
        rError = a.m_strName + ": there is no entry with the key '" + a.m_strValue + "'";
        return false;
    case EOp::Append:
        break;
    }
    rError = a.m_strName + ": write " + a.m_strName + "[KEY]=VALUE, " + a.m_strName + "-=KEY or " + a.m_strName + "=";
    return false;
}

// The kind's word in the help's column; DescribeSettingKinds says what each takes.
const char* TypeName(EStoredType type)
{
    switch (type) {
    case EStoredType::Int: return "number";
    case EStoredType::Color: return "colour";
    case EStoredType::Flag: return "flag";
    case EStoredType::Kind: return "kind";
    case EStoredType::Text: return "text";
    case EStoredType::TextList: return "list";
    case EStoredType::TextMap: return "table";
    }
    return "";
}

}  // namespace

std::string ShowSettings(const CSettings& settings)
{
    std::string out;
    VisitStoredSettings(settings, [&out](const char* pszName, const auto& member, EStoredType type) {
        Show(out, pszName, member, type);
    });
    return out + ShowOptions(settings);
}

bool ApplyAssignment(CSettings& settings, const std::string& strAssignment, std::string& rError)
{
    if (IsOptionAssignment(strAssignment)) return ApplyOptionAssignment(settings, strAssignment, rError);
    CAssignment a;
    if (!ParseAssignment(strAssignment, a, rError)) return false;
    bool bFound = false, bOk = false;
    VisitStoredSettings(settings, [&](const char* pszName, auto& member, EStoredType type) {
        if (bFound || a.m_strName != pszName) return;
        bFound = true;
        bOk = Apply(member, type, a, rError);
    });
    if (bFound) return bOk;
    for (const char* pszHost : {"m_rect", "m_siteStructure", "m_publishFolders", "m_nBreakpoint"}) {
        if (a.m_strName == pszHost) {
            rError = a.m_strName + " is not stored in the block: the host sets it";
            return false;
        }
    }
    rError = "unknown setting '" + a.m_strName + "' (ordalen-block set --help lists the stored settings)";
    return false;
}

std::string DescribeSettings(const CSettings& newSettings)
{
    std::string out;
    VisitStoredSettings(newSettings, [&out](const char* pszName, const auto& member, EStoredType type) {
        const char* pszDescription = StoredSettingDescription(pszName);
        char buf[160];
        std::snprintf(buf, sizeof(buf), "  %-18s %-6s  %s\n", pszName, TypeName(type), pszDescription ? pszDescription : "");
        out += buf;
        (void)member;
    });
    return out;
}

std::string DescribeSettingKinds()
{
    return "  number  a whole number from -2147483648 to 2147483647\n"
           "  colour  #RRGGBB, or a number (decimal or 0x hexadecimal) laid out 0x00BBGGRR\n"
           "  flag    0 or 1\n"
           "  kind    a data source kind, one of those below\n"
           "  text    any text\n"
           "  list    event records (see the m_events assignments above)\n"
           "  table   breakpoint index to font size (see the m_breakpointData assignments)\n";
}

std::string DescribeDataSourceKinds()
{
    std::string out;
    for (int i = 0; i < kDataSourceKindCount; ++i)
        out += "  " + std::to_string(i) + "  " + CString(kDataSourceLabels[i]).ToUtf8() + "\n";
    return out;
}
