// Which enumerated fonts the font name list offers: plain logic over the
// three facts the enumeration reports, so that it can be tried without GDI.
#pragma once

#include <cstdint>
#include <set>
#include <string>

// The font type and character set values the enumeration reports.
constexpr uint32_t FONT_TYPE_TRUETYPE = 4;  // TRUETYPE_FONTTYPE
constexpr uint8_t FONT_CHARSET_SYMBOL = 2;  // SYMBOL_CHARSET

// True for a TrueType face (the type exactly 4: raster, vector, device fonts
// and a type with further bits are refused) that is not a symbol font and is
// not the vertical-writing variant whose name starts with "@". A null or
// empty face name is refused.
bool IsListedFontFace(uint32_t nFontType, uint8_t nCharSet, const char16_t* pszFaceName);

// The list takes one description per typeface. Some systems enumerate a face
// once for every character set it covers; the first description of a face
// name decides for the face, and later ones are refused whatever they say.
class CTypefaceFilter {
public:
    // True when this is the first description of the face and it passes IsListedFontFace.
    bool Accept(uint32_t nFontType, uint8_t nCharSet, const char16_t* pszFaceName);

private:
    std::set<std::u16string> m_seen;
};
