// The page options an object keeps in its extra text (m_strExtra), which the block stores and
// nothing else reads: "ordalen:1?" and key=value pairs joined by "&", each value percent-encoded
// UTF-8 ("ordalen:1?upcoming=1&limit=5&empty=No%20events%20planned").
//
// An extra text that does not begin with the marker is not ours: it is kept as it stands and no
// option is read from it or written into it. Pairs this version does not know are kept, in their
// order, when the options are written again, so that a later version's options survive this one.
#pragma once

#include <string_view>
#include <vector>

#include "platform/String.h"

// How an option's value is read and what it may hold.
enum class EOptionType {
    Flag,    // "0" or "1"
    Number,  // a whole number within the option's range
    Text,    // any text
    Choice,  // one of the option's listed texts
};

// One option of the table: its key, its type, its default (as it is written) and its range or
// choices. Values that do not fit read as the default.
struct COptionInfo {
    const char* pszKey;
    EOptionType eType;
    const char16_t* pszDefault;
    int nMin;                       // Number: the smallest value
    int nMax;                       // Number: the largest value
    const char16_t* const* ppszChoices;  // Choice: the values allowed, null-terminated
};

// Every option this version knows, in the order the Display page and the tools list them.
const std::vector<COptionInfo>& PageOptionTable();
// The option with that key; null for a key this version does not know.
const COptionInfo* FindPageOption(std::string_view key);

// The marker and version that begin an extra text holding options.
constexpr std::u16string_view kPageOptionsMarker = u"ordalen:1?";

class CPageOptions {
public:
    // The options of an extra text: none for the empty text; IsForeign for a text that does not
    // begin with the marker (its options read as their defaults and can not be set).
    static CPageOptions Parse(const CString& strExtra);

    // The extra text again: unchanged when nothing was set (a foreign text always); otherwise
    // the marker and every pair, known or not, in order, each untouched one as it stood; the
    // empty text when no pair is left, or only empty ones ("&&").
    CString Write() const;

    bool IsForeign() const { return m_bForeign; }

    // The option's value as its type reads it, or its default when it is missing or does not fit.
    CString Text(std::string_view key) const;
    int Number(std::string_view key) const;
    bool Flag(std::string_view key) const { return Number(key) != 0; }
    // True when every known option is at its default: the page is written as without options.
    bool AllDefault() const;

    // Sets a known option; false (nothing changed) for an unknown key, a foreign text or a value
    // that does not fit the option. Its default removes the pair.
    bool Set(std::string_view key, const CString& strValue);

    // One pair as the text holds it: its key and decoded value, and its text as it stood.
    struct CPair {
        std::string strKey;
        CString strValue;
        CString strRaw;
    };
    const std::vector<CPair>& Pairs() const { return m_pairs; }

private:
    // The first pair with the key, or null.
    const CPair* Find(std::string_view key) const;

    CString m_strOriginal;
    bool m_bForeign = false;
    bool m_bChanged = false;
    std::vector<CPair> m_pairs;
};

// True when the value fits the option (its type, range or choices); a text fits unless it holds
// a lone surrogate, which no pair can hold.
bool PageOptionValueFits(const COptionInfo& info, const CString& strValue);

// Percent-encoding of UTF-8 text as the pairs hold it: letters, digits and "-._~" as they are,
// every other byte as "%XX" (upper-case digits). Decoding takes "%xx" in either case and leaves a
// "%" that does not begin two hexadecimal digits as it stands; bytes that are no UTF-8 read as
// U+FFFD.
std::string PercentEncode(const CString& strText);
CString PercentDecode(std::string_view encoded);
