#include <gtest/gtest.h>

#include <string>

#include "platform/String.h"
#include "ui/controls/FontFilter.h"

namespace {

// Font types as the enumeration reports them: RASTER 1, DEVICE 2, TRUETYPE 4.
struct FontCase {
    const char* pszName;
    uint32_t nFontType;
    uint8_t nCharSet;
    const char16_t* pszFace;
    bool bListed;
};

const FontCase kFontCases[] = {
    {"TrueTypeWesternFace", 4, 0, u"Liberation Sans", true},
    {"TrueTypeOtherCharSets", 4, 204, u"Liberation Serif", true},     // Cyrillic
    {"TrueTypeEastAsianFace", 4, 128, u"MS Gothic", true},            // Shift-JIS
    {"TrueTypeDefaultCharSet", 4, 1, u"Tahoma", true},
    {"NameWithAtSignInsideIsListed", 4, 0, u"Mail@Font", true},
    {"SymbolCharSetRefused", 4, 2, u"Wingdings", false},
    {"SymbolCharSetRefusedWhateverTheName", 4, 2, u"OpenSymbol", false},
    {"RasterFontRefused", 1, 0, u"MS Sans Serif", false},
    {"VectorFontRefused", 0, 255, u"Modern", false},                  // no type bit: a vector font
    {"DeviceFontRefused", 2, 0, u"Courier", false},
    {"TrueTypeDeviceFontRefused", 6, 0, u"Arial", false},             // further bits set
    {"TrueTypeWithRasterBitRefused", 5, 0, u"Arial", false},
    {"VerticalVariantRefused", 4, 128, u"@MS Gothic", false},
    {"VerticalSymbolRefused", 4, 2, u"@Marlett", false},
    {"EmptyFaceRefused", 4, 0, u"", false},
    {"MissingFaceRefused", 4, 0, nullptr, false},
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.pszName; }

class FontFilterTest : public ::testing::TestWithParam<FontCase> {};

}  // namespace

TEST_P(FontFilterTest, ListsTrueTypeFacesThatAreNeitherSymbolNorVertical)
{
    const FontCase& c = GetParam();
    EXPECT_EQ(IsListedFontFace(c.nFontType, c.nCharSet, c.pszFace), c.bListed);
}

INSTANTIATE_TEST_SUITE_P(All, FontFilterTest, ::testing::ValuesIn(kFontCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(TypefaceFilter, FirstDescriptionOfEachFaceDecides)
{
    // A face enumerated once per character set it covers, as some systems do.
    struct Description {
        uint32_t nFontType;
        uint8_t nCharSet;
        const char16_t* pszFace;
        bool bAccepted;
    };
    const Description descriptions[] = {
        {4, 0, u"Liberation Sans", true},
        {4, 204, u"Liberation Sans", false},   // the same face again
        {4, 161, u"Liberation Sans", false},
        {4, 0, u"OpenSymbol", true},           // covers a Western set before its symbol set
        {4, 2, u"OpenSymbol", false},
        {4, 2, u"Marlett", false},             // symbol only
        {4, 0, u"Marlett", false},             // a later description cannot bring it back
        {1, 0, u"MS Sans Serif", false},
        {4, 0, u"liberation sans", true},      // face names are told apart exactly
        {4, 128, u"@MS Gothic", false},
        {4, 128, u"MS Gothic", true},
        {4, 0, nullptr, false},
    };
    CTypefaceFilter filter;
    for (const Description& d : descriptions)
        EXPECT_EQ(filter.Accept(d.nFontType, d.nCharSet, d.pszFace), d.bAccepted)
            << (d.pszFace ? CString(d.pszFace).ToUtf8() : "null") << " charset " << int(d.nCharSet);
}
