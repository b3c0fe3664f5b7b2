// The Style page's colour and font family controls behind one seam: plain
// controls of the dialog layer until the colour picker and the font name
// combo join the build. The colour is held as a value; the family list holds
// the template's empty entry only.
#pragma once

#include "platform/Controls_win.h"

class CStyleColorPicker : public CButton {
public:
    COLORREF GetColor() const { return m_crValue; }
    void SetColor(COLORREF cr) { m_crValue = cr; }

private:
    COLORREF m_crValue = 0;
};

// The colour of picker nId (bound before) exchanged with a colour value
// 0x00BBGGRR; never fails, and does nothing for a control that is no picker.
inline void ExchangeStyleColor(CDataExchange* pDX, int nId, int& rValue)
{
    auto* pPicker = dynamic_cast<CStyleColorPicker*>(CWnd::FromHandlePermanent(pDX->PrepareCtrl(nId)));
    if (!pPicker) return;
    if (pDX->m_bSaveAndValidate) rValue = static_cast<int>(pPicker->GetColor());
    else pPicker->SetColor(static_cast<COLORREF>(rValue));
}

class CStyleFontCombo : public CComboBox {};
