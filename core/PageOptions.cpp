#include "core/PageOptions.h"

#include "platform/NumberText.h"

namespace {

const char16_t* const kClockChoices[] = {u"", u"12", u"24", nullptr};

}  // namespace

const std::vector<COptionInfo>& PageOptionTable()
{
    static const std::vector<COptionInfo> kTable = {
        {"upcoming", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"limit", EOptionType::Number, u"0", 0, 100000, nullptr},
        {"empty", EOptionType::Text, u"", 0, 0, nullptr},
        {"description", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"colour", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"range", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"allday", EOptionType::Text, u"", 0, 0, nullptr},
        {"clock", EOptionType::Choice, u"", 0, 0, kClockChoices},
        {"zone", EOptionType::Text, u"", 0, 0, nullptr},
        // Minutes an iCalendar feed's events are kept before the server fetches it again; 0 keeps none.
        {"refresh", EOptionType::Number, u"15", 0, 10080, nullptr},
        // What visitors can do with the events: take one into their own calendar (a file or a
        // web calendar's form), subscribe to the whole list (server kinds), let search engines
        // read them, read the table by its caption, on a narrow screen as blocks, and search it.
        {"calendar", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"calendartext", EOptionType::Text, u"Add to calendar", 0, 0, nullptr},
        {"webcalendartext", EOptionType::Text, u"Add to web calendar", 0, 0, nullptr},
        {"subscribe", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"subscribetext", EOptionType::Text, u"Subscribe", 0, 0, nullptr},
        {"structured", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"caption", EOptionType::Text, u"", 0, 0, nullptr},
        // The object's width in pixels below which each event stands as a block; 0 never.
        {"stack", EOptionType::Number, u"0", 0, 10000, nullptr},
        {"search", EOptionType::Flag, u"0", 0, 1, nullptr},
        {"searchlabel", EOptionType::Text, u"Search", 0, 0, nullptr},
    };
    return kTable;
}

const COptionInfo* FindPageOption(std::string_view key)
{
    for (const COptionInfo& info : PageOptionTable())
        if (key == info.pszKey) return &info;
    return nullptr;
}

bool PageOptionValueFits(const COptionInfo& info, const CString& strValue)
{
    switch (info.eType) {
    case EOptionType::Flag: return strValue == u"0" || strValue == u"1";
    case EOptionType::Number: {
        long long n = 0;
        return ParseInteger(strValue.View(), info.nMin, info.nMax, NUMBER_DIGITS_ONLY, n);
    }
    case EOptionType::Text:
        // A lone surrogate has no UTF-8 form: the pair would hold U+FFFD in its place.
        for (size_t i = 0; i < strValue.View().size(); ++i) {
            const char16_t ch = strValue.View()[i];
            if (ch >= 0xDC00 && ch <= 0xDFFF) return false;
            if (ch >= 0xD800 && ch <= 0xDBFF) {
                if (i + 1 == strValue.View().size() || strValue.View()[i + 1] < 0xDC00 || strValue.View()[i + 1] > 0xDFFF)
                    return false;
                ++i;
            }
        }
        return true;
    case EOptionType::Choice:
        for (const char16_t* const* pp = info.ppszChoices; pp && *pp; ++pp)
            if (strValue == *pp) return true;
        return false;
    }
    return false;
}

namespace {

int HexDigit(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return -1;
}

bool IsUnreserved(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
           b == '_' || b == '~';
}

// A key as the pairs hold it: lower-case letters and digits; anything else makes the pair
// one this version does not read (it is kept all the same).
std::string KeyText(std::u16string_view sv)
{
    std::string key;
    for (char16_t ch : sv) {
        if (!((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9'))) return std::string();
        key += static_cast<char>(ch);
    }
    return key;
}

}  // namespace

std::string PercentEncode(const CString& strText)
{
    static const char kHex[] = "0123456789ABCDEF";
    const std::string utf8 = strText.ToUtf8();
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        unsigned char b = static_cast<unsigned char>(c);
        if (IsUnreserved(b)) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

CString PercentDecode(std::string_view encoded)
{
    std::string bytes;
    bytes.reserve(encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        int hi = encoded[i] == '%' && encoded.size() - i > 2 ? HexDigit(static_cast<unsigned char>(encoded[i + 1])) : -1;
        int lo = hi >= 0 ? HexDigit(static_cast<unsigned char>(encoded[i + 2])) : -1;
        if (lo >= 0) {
            bytes += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    return CString::FromUtf8(bytes);
}

CPageOptions CPageOptions::Parse(const CString& strExtra)
{
    CPageOptions options;
    options.m_strOriginal = strExtra;
    std::u16string_view sv = strExtra.View();
    if (sv.empty()) return options;
    if (sv.substr(0, kPageOptionsMarker.size()) != kPageOptionsMarker) {
        options.m_bForeign = true;
        return options;
    }
    sv.remove_prefix(kPageOptionsMarker.size());
    size_t nStart = 0;
    while (nStart <= sv.size()) {
        size_t nEnd = sv.find(u'&', nStart);
        if (nEnd == std::u16string_view::npos) nEnd = sv.size();
        std::u16string_view piece = sv.substr(nStart, nEnd - nStart);
        CPair pair;
        pair.strRaw = CString(piece);
        size_t nEquals = piece.find(u'=');
        if (nEquals != std::u16string_view::npos) {
            pair.strKey = KeyText(piece.substr(0, nEquals));
            // The value as bytes: the pairs hold ASCII; any other unit is taken as its UTF-8.
            pair.strValue = PercentDecode(CString(piece.substr(nEquals + 1)).ToUtf8());
        }
        if (!(piece.empty() && nEnd == sv.size() && options.m_pairs.empty())) options.m_pairs.push_back(pair);
        nStart = nEnd + 1;
    }
    return options;
}

CString CPageOptions::Write() const
{
    if (!m_bChanged || m_bForeign) return m_strOriginal;
    // Only empty pieces left ("ordalen:1?limit=5&" without its limit) hold nothing: written as
    // the marker alone they would read back as no pair at all, and be written as nothing next time.
    bool bEmpty = true;
    for (const CPair& pair : m_pairs) bEmpty = bEmpty && pair.strRaw.IsEmpty();
    if (bEmpty) return CString();
    CString s(kPageOptionsMarker);
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        if (i > 0) s += u'&';
        s += m_pairs[i].strRaw;
    }
    return s;
}

const CPageOptions::CPair* CPageOptions::Find(std::string_view key) const
{
    if (key.empty()) return nullptr;
    for (const CPair& pair : m_pairs)
        if (pair.strKey == key) return &pair;
    return nullptr;
}

CString CPageOptions::Text(std::string_view key) const
{
    const COptionInfo* pInfo = FindPageOption(key);
    if (!pInfo) return CString();
    const CPair* pPair = m_bForeign ? nullptr : Find(key);
    if (pPair && PageOptionValueFits(*pInfo, pPair->strValue)) return pPair->strValue;
    return CString(pInfo->pszDefault);
}

int CPageOptions::Number(std::string_view key) const
{
    long long n = 0;
    if (!ParseInteger(Text(key).View(), INT32_MIN, INT32_MAX, NUMBER_SIGNED, n)) return 0;
    return static_cast<int>(n);
}

bool CPageOptions::AllDefault() const
{
    for (const COptionInfo& info : PageOptionTable())
        if (Text(info.pszKey) != info.pszDefault) return false;
    return true;
}

bool CPageOptions::Set(std::string_view key, const CString& strValue)
{
    const COptionInfo* pInfo = FindPageOption(key);
    if (!pInfo || m_bForeign || !PageOptionValueFits(*pInfo, strValue)) return false;
    const bool bDefault = strValue == pInfo->pszDefault;
    bool bFirst = true;
    for (size_t i = 0; i < m_pairs.size();) {
        if (m_pairs[i].strKey != key) {
            ++i;
            continue;
        }
        if (bFirst && !bDefault) {
            m_pairs[i].strValue = strValue;
            m_pairs[i].strRaw = CString::FromUtf8(std::string(key) + "=" + PercentEncode(strValue));
            bFirst = false;
            ++i;
        } else {
            // A default leaves no pair; a second pair of the key would read as nothing.
            m_pairs.erase(m_pairs.begin() + static_cast<long>(i));
        }
    }
    if (bFirst && !bDefault)
        m_pairs.push_back(CPair{std::string(key), strValue, CString::FromUtf8(std::string(key) + "=" + PercentEncode(strValue))});
    m_bChanged = true;
    return true;
}
