#include "ui/controls/FontFilter.h"

bool IsListedFontFace(uint32_t nFontType, uint8_t nCharSet, const char16_t* pszFaceName)
{
    if (nFontType != FONT_TYPE_TRUETYPE) return false;
    if (nCharSet == FONT_CHARSET_SYMBOL) return false;
    // A face without a name could not be chosen from the list by its text.
    if (!pszFaceName || pszFaceName[0] == u'\0') return false;
    return pszFaceName[0] != u'@';
}

bool CTypefaceFilter::Accept(uint32_t nFontType, uint8_t nCharSet, const char16_t* pszFaceName)
{
    if (!pszFaceName) return false;
    if (!m_seen.insert(pszFaceName).second) return false;
    return IsListedFontFace(nFontType, nCharSet, pszFaceName);
}
