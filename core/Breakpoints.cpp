// The base font size kept per responsive breakpoint.
#include "core/Extension.h"
#include "core/TextFunctions.h"

void CTessaroExtension::StoreBreakpointData()
{
    m_breakpointData.SetAt(FormatInt(m_nBreakpoint), FormatInt(m_nFontSize));
}

// An index without an entry keeps the current font size.
void CTessaroExtension::LoadBreakpointData(int nBreakpoint, int)
{
    m_nBreakpoint = nBreakpoint;
    CString strValue;
    if (!m_breakpointData.Lookup(FormatInt(nBreakpoint), strValue)) return;
    m_nFontSize = TextToInt(ExtractField(strValue, 0, u'|'));
}

CString CTessaroExtension::GetBreakPointCSS(int, int, int, int) { return CString(); }
