// The two reusable controls the event editor binds: the colour picker on
// control 147 and the URL history combo on control 5033. Stand-ins until the
// real controls join the build: the colour is held as a value (its control
// is never shown), the URL box is a plain combo box without a history.
#pragma once

#include "platform/Controls_win.h"
#include "platform/Window_win.h"

// Holds the colour exchanged with control 147.
class CEventColorPicker : public CWnd {
public:
    COLORREF GetColor() const { return m_crValue; }
    void SetColor(COLORREF cr) { m_crValue = cr; }

private:
    COLORREF m_crValue = 0;
};

// The colour of control 147 exchanged with a colour value; never fails.
void ExchangeEventColor(CDataExchange* pDX, int nId, CEventColorPicker& rPicker, COLORREF& rValue);

// The URL combo; this stand-in remembers nothing.
class CEventUrlCombo : public CComboBox {
public:
    // Fills the list from the history stored under the section; false when it cannot be opened.
    bool LoadHistory(const char16_t* pszSection);
    // Adds the box's text to the history; the item's index, or -1 when nothing was added.
    int AddToHistory();
};
