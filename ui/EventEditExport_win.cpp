// Runs the event editor on one event's fields for the test host.
#include "ui/EventEditExport.h"

#include "core/Extension.h"
#include "core/ModuleExports.h"
#include "ui/EventDialog_win.h"

int OrdalenEditEvent(CTessaroExtension* pObject, HWND hParent, OrdalenEventFields* pFields)
{
    if (!pObject || !pFields) return -1;
    CEventDialog dlg(hParent);
    CString* const apField[EVENT_FIELD_COUNT] = {&dlg.m_strTitle,   &dlg.m_strStartDate, &dlg.m_strStartTime,
                                                 &dlg.m_strEndDate, &dlg.m_strEndTime,   &dlg.m_strUrl};
    for (int i = 0; i < EVENT_FIELD_COUNT; ++i) *apField[i] = pFields->apszText[i];
    dlg.m_pSiteStructure = &pObject->m_siteStructure;
    dlg.m_crColor = static_cast<COLORREF>(pFields->crColor);
    INT_PTR nResult = dlg.DoModal();
    if (nResult == -1) return -1;
    if (nResult != IDOK) return 2;
    for (int i = 0; i < EVENT_FIELD_COUNT; ++i)
        CopyTextTruncated(*apField[i], pFields->apszText[i], pFields->nCapacity);
    pFields->crColor = static_cast<int>(dlg.m_crColor);
    return 1;
}
