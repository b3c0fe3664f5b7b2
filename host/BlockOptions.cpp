#include "host/BlockOptions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/PageOptions.h"
#include "host/CommandLine.h"
#include "platform/NumberText.h"

namespace {

const char kPrefix[] = "options.";
const size_t kPrefixLength = sizeof(kPrefix) - 1;

std::string Quoted(const char16_t* psz) { return "\"" + CString(psz).ToUtf8() + "\""; }

// What an option takes: "a flag, 0 or 1", "a whole number from 0 to 100000", "any text",
// "one of "", "12" or "24"".
std::string WhatItTakes(const COptionInfo& info)
{
    switch (info.eType) {
    case EOptionType::Flag: return "a flag, 0 or 1";
    case EOptionType::Number: return "a whole number from " + std::to_string(info.nMin) + " to " + std::to_string(info.nMax);
    case EOptionType::Text: return "any text";
    case EOptionType::Choice: {
        std::string strList = "one of ";
        for (const char16_t* const* pp = info.ppszChoices; pp && *pp; ++pp) {
            if (pp != info.ppszChoices) strList += pp[1] ? ", " : " or ";
            strList += Quoted(*pp);
        }
        return strList;
    }
    }
    return std::string();
}

// A text's default in quotes, so that one of several words reads as one value.
std::string DefaultText(const COptionInfo& info)
{
    if (info.eType == EOptionType::Text && CString(info.pszDefault).IsEmpty()) return "empty";
    if (info.eType == EOptionType::Choice || info.eType == EOptionType::Text) return Quoted(info.pszDefault);
    return CString(info.pszDefault).ToUtf8();
}

}  // namespace

std::string ShowOptions(const CSettings& settings)
{
    const CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    if (options.IsForeign()) return std::string();
    std::string out;
    for (const CPageOptions::CPair& pair : options.Pairs()) {
        // A piece without "=" is no pair; a key this version cannot read shows as it stands.
        const int nEquals = pair.strRaw.Find(u'=');
        if (nEquals < 0) continue;
        const std::string strKey = pair.strKey.empty() ? TerminalText(pair.strRaw.Left(nEquals)) : pair.strKey;
        out += kPrefix + strKey + "=" + TerminalText(pair.strValue) + "\n";
    }
    return out;
}

bool IsOptionAssignment(const std::string& strAssignment) { return strAssignment.compare(0, kPrefixLength, kPrefix) == 0; }

bool ApplyOptionAssignment(CSettings& settings, const std::string& strAssignment, std::string& rError)
{
    size_t i = kPrefixLength;
    while (i < strAssignment.size() && (std::isalnum(static_cast<unsigned char>(strAssignment[i])) || strAssignment[i] == '_')) ++i;
    const std::string strKey = strAssignment.substr(kPrefixLength, i - kPrefixLength);
    const std::string strName = kPrefix + strKey;
    const COptionInfo* pInfo = FindPageOption(strKey);
    if (!pInfo) {
        rError = "unknown page option '" + strName + "' (ordalen-block set --help lists the options)";
        return false;
    }
    if (strAssignment.compare(i, 1, "=") != 0) {
        rError = strName + " holds one value: write " + strName + "=VALUE";
        return false;
    }
    CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    if (options.IsForeign()) {
        rError = strName + ": m_strExtra holds a text that is not page options (it does not begin with '" +
                 CString(kPageOptionsMarker).ToUtf8() + "'), which is kept as it stands and takes no option";
        return false;
    }
    CString strValue = CString::FromUtf8(strAssignment.substr(i + 1));
    if (!PageOptionValueFits(*pInfo, strValue)) {
        rError = strName + ": '" + TerminalText(strValue) + "' does not fit: write " + WhatItTakes(*pInfo);
        return false;
    }
    long long n = 0;
    if (pInfo->eType == EOptionType::Number && ParseInteger(strValue.View(), pInfo->nMin, pInfo->nMax, NUMBER_DIGITS_ONLY, n))
        strValue = CString::FromUtf8(std::to_string(n));
    options.Set(strKey, strValue);
    settings.m_strExtra = options.Write();
    return true;
}

std::string DescribeOptions()
{
    // The names in a column of at least 20, as wide as the longest name and a blank.
    size_t nWidth = 20;
    for (const COptionInfo& info : PageOptionTable()) nWidth = std::max(nWidth, kPrefixLength + std::strlen(info.pszKey));
    std::string out;
    for (const COptionInfo& info : PageOptionTable()) {
        std::string strName = kPrefix + std::string(info.pszKey);
        strName.resize(nWidth, ' ');
        out += "  " + strName + " " + WhatItTakes(info) + "; default " + DefaultText(info) + "\n";
    }
    return out;
}
