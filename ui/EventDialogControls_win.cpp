#include "ui/EventDialogControls_win.h"

void ExchangeEventColor(CDataExchange* pDX, int nId, CEventColorPicker& rPicker, COLORREF& rValue)
{
    pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) rValue = rPicker.GetColor();
    else rPicker.SetColor(rValue);
}

bool CEventUrlCombo::LoadHistory(const char16_t*) { return false; }

int CEventUrlCombo::AddToHistory() { return -1; }
