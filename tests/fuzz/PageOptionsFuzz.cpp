// libFuzzer target: the page options of any extra text (core/PageOptions.h), read and written
// again. The input's first byte chooses how its text is read (bit 0: UTF-16 code units, little-
// endian pairs; else UTF-8, decoded as the block tool decodes its arguments); the second which
// option is written back at its own value; the third which key the free assignment sets (below
// twice the table's size an option of the table, else the key the input spells). The rest is the
// extra text, then, after the bytes FF FF, an assignment KEY=VALUE, its key as bytes and its
// value read as the text is.
//
// Reading never crashes and every option reads as a value that fits it (all at their defaults
// exactly when AllDefault says so); reading and writing back unchanged gives the text itself;
// writing a parsed text again keeps every option's value and every pair this version does not
// know, in order, and writing that text once more gives the same text; an assignment is refused (nothing changes) exactly when the key is unknown, the
// text is not ours or the value does not fit, and otherwise reads back as the value set, with
// every other option and every unknown pair as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/PageOptions.h"

namespace {

void Check(bool bCondition)
{
    if (!bCondition) __builtin_trap();
}

CString TextOf(std::string_view bytes, bool bUtf16)
{
    if (!bUtf16) return CString::FromUtf8(bytes);
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return CString(std::move(units));
}

// Every option's value as the options read it, in the table's order.
std::vector<CString> Values(const CPageOptions& options)
{
    std::vector<CString> values;
    for (const COptionInfo& info : PageOptionTable()) values.push_back(options.Text(info.pszKey));
    return values;
}

// The pairs this version does not know, as they stand, in order.
std::vector<CString> UnknownPairs(const CPageOptions& options)
{
    std::vector<CString> pairs;
    for (const CPageOptions::CPair& pair : options.Pairs())
        if (!FindPageOption(pair.strKey)) pairs.push_back(pair.strRaw);
    return pairs;
}

// The unknown pairs of the text written are those of the text read, in order; a text written
// as nothing drops only empty pieces ("&&"), which hold nothing.
void CheckUnknownPairsKept(const CPageOptions& read, const CString& strWritten)
{
    const std::vector<CString> before = UnknownPairs(read);
    if (strWritten.IsEmpty()) {
        for (const CString& strRaw : before) Check(strRaw.IsEmpty());
        return;
    }
    Check(UnknownPairs(CPageOptions::Parse(strWritten)) == before);
}

// The text written after the option is set to the value it reads as: the pairs are joined again.
CString Rewritten(const CString& strExtra, const COptionInfo& info)
{
    CPageOptions options = CPageOptions::Parse(strExtra);
    Check(options.Set(info.pszKey, options.Text(info.pszKey)) == !options.IsForeign());
    return options.Write();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 3) return 0;
    const bool bUtf16 = (pData[0] & 1) != 0;
    const std::vector<COptionInfo>& table = PageOptionTable();
    const COptionInfo& rewritten = table[pData[1] % table.size()];
    const std::string_view rest(reinterpret_cast<const char*>(pData + 3), nSize - 3);
    const size_t nSplit = rest.find("\xFF\xFF");
    const CString strExtra = TextOf(rest.substr(0, nSplit), bUtf16);

    // Reading.
    const CPageOptions options = CPageOptions::Parse(strExtra);
    const bool bForeign = !strExtra.IsEmpty() && strExtra.View().substr(0, kPageOptionsMarker.size()) != kPageOptionsMarker;
    Check(options.IsForeign() == bForeign);
    const std::vector<CString> values = Values(options);
    bool bAllDefault = true;
    for (size_t i = 0; i < table.size(); ++i) {
        Check(PageOptionValueFits(table[i], values[i]));
        bAllDefault = bAllDefault && values[i] == table[i].pszDefault;
        if (table[i].eType == EOptionType::Number) {
            const int n = options.Number(table[i].pszKey);
            Check(n >= table[i].nMin && n <= table[i].nMax);
        }
    }
    Check(options.AllDefault() == bAllDefault);
    Check(options.Write() == strExtra);

    // Writing the parsed text again, and once more.
    const CString strWritten = Rewritten(strExtra, rewritten);
    if (bForeign) Check(strWritten == strExtra);
    const CPageOptions written = CPageOptions::Parse(strWritten);
    Check(Values(written) == values);
    CheckUnknownPairsKept(options, strWritten);
    Check(Rewritten(strWritten, rewritten) == strWritten);

    // A free assignment.
    if (nSplit == std::string_view::npos) return 0;
    const std::string_view assignment = rest.substr(nSplit + 2);
    const size_t nEquals = assignment.find('=');
    std::string strKey(assignment.substr(0, nEquals));
    if (pData[2] < 2 * table.size()) strKey = table[pData[2] % table.size()].pszKey;
    const CString strValue = nEquals == std::string_view::npos ? CString() : TextOf(assignment.substr(nEquals + 1), bUtf16);
    const COptionInfo* pInfo = FindPageOption(strKey);
    CPageOptions assigned = CPageOptions::Parse(strExtra);
    const bool bTaken = assigned.Set(strKey, strValue);
    Check(bTaken == (pInfo && !bForeign && PageOptionValueFits(*pInfo, strValue)));
    if (!bTaken) {
        Check(assigned.Write() == strExtra);
        return 0;
    }
    const CString strAssigned = assigned.Write();
    const std::vector<CString> after = Values(CPageOptions::Parse(strAssigned));
    for (size_t i = 0; i < table.size(); ++i) Check(after[i] == (&table[i] == pInfo ? strValue : values[i]));
    CheckUnknownPairsKept(options, strAssigned);
    return 0;
}
