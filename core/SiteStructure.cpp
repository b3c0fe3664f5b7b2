// The host's site tree.
#include "core/Extension.h"

void CTessaroExtension::SetSiteStructure(const char16_t* pszText)
{
    m_siteStructure.Parse(pszText);
}
