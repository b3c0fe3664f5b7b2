// The colour picker's rules without windows: its notification values, its
// size and arrow square, the swatch, the popup's selection state and what the
// picker tells its parent for each notification of the popup.
#pragma once

#include <cstdint>

#include "platform/WinTypes.h"
#include "ui/controls/ColorGrid.h"

// Notifications, all sent (never posted). The popup sends them to the picker
// with lParam 0; the picker to its parent with lParam = its control id.
enum : unsigned int {
    WM_PICKER_SELCHANGE = 0x0400 + 1001,     // the hot cell's colour (the initial one for the more box)
    WM_PICKER_DROPDOWN = 0x0400 + 1002,      // to the parent once the popup exists: the picker's colour
    WM_PICKER_CLOSEUP = 0x0400 + 1003,       // to the parent before each end notification
    WM_PICKER_SELENDOK = 0x0400 + 1004,      // an accepted end: the chosen colour
    WM_PICKER_SELENDCANCEL = 0x0400 + 1005,  // a cancelled end: the popup's initial colour
};

// A picker holding this value shows no colour: its swatch is button face.
constexpr uint32_t PICKER_NO_COLOR = 0xFF000000;

// The system metrics the picker's size comes from.
struct CPickerMetrics {
    int nEdgeX;   // SM_CXEDGE
    int nEdgeY;   // SM_CYEDGE
    int nThumbX;  // SM_CXHTHUMB
    int nThumbY;  // SM_CYVTHUMB
};

// The side of the square drop-down arrow: the larger thumb, at least five edges.
int PickerArrowSide(const CPickerMetrics& metrics);
// The control's width (never less than nCurrentWidth) and height (the arrow plus two edges).
void PickerSize(const CPickerMetrics& metrics, int nCurrentWidth, int& nWidth, int& nHeight);
// The arrow square at the right of a client area nWidth x nHeight, inside the edges.
RECT PickerArrowRect(const CPickerMetrics& metrics, int nWidth, int nHeight);
// The swatch: the item inset by 3, short of the arrow on the right, one pixel lower at the bottom.
RECT PickerSwatchRect(const RECT& rcItem, const RECT& rcArrow);
// True when the swatch shows button face instead of the colour.
bool PickerShowsButtonFace(bool bEnabled, uint32_t crValue);
// The colour the swatch is filled with: button face as PickerShowsButtonFace says, else the
// colour of the value's low 24 bits (0x00BBGGRR). A brush takes a value with a top byte as
// something else than a colour (a palette entry, or nothing: black), while the value itself
// keeps its bits.
uint32_t PickerSwatchColor(bool bEnabled, uint32_t crValue, uint32_t crButtonFace);

// What the picker does with one notification of its popup.
struct CPickerRelay {
    bool bClosesPopup;   // the picker returns to its closed state
    bool bStoresColor;   // the picker's colour becomes the notification's colour
    int nNotices;        // messages to the parent, in order, each with the colour
    unsigned int nNotice[2];
};
// Nothing at all for a message that is none of the popup's three.
CPickerRelay RelayPopupNotification(unsigned int nMessage);

// How a popup ends.
enum class EPopupEnd { Accept, Cancel };

// The popup's choice: the hot cell, the initial cell and the colour an end reports.
class CPopupChoice {
public:
    // The initial cell is the colour's cell in the table, else the more box.
    explicit CPopupChoice(uint32_t crInitial);

    // Makes nCell (a cell or CELL_MORE) hot; returns the colour the selection
    // change reports: the cell's, or the initial colour for the more box,
    // which leaves the current colour alone.
    uint32_t Select(int nCell);
    // Escape: the current colour goes back to the initial one.
    void Restore() { m_crCurrent = m_crInitial; }
    // True when this end first runs the colour dialog (accepting the more box).
    bool RunsColorDialog(EPopupEnd eEnd) const { return eEnd == EPopupEnd::Accept && m_nHotCell == CELL_MORE; }
    // The dialog's answer: OK takes its colour and keeps accepting; else the end is a cancel.
    EPopupEnd AfterColorDialog(EPopupEnd eEnd, bool bOk, uint32_t crChosen);
    // The colour the end notification carries; a cancel restores the initial colour first.
    uint32_t EndColor(EPopupEnd eEnd);
    // The notification of an end.
    static unsigned int EndMessage(EPopupEnd eEnd)
    {
        return eEnd == EPopupEnd::Accept ? WM_PICKER_SELENDOK : WM_PICKER_SELENDCANCEL;
    }

    int m_nHotCell;
    int m_nInitialCell;
    uint32_t m_crInitial;
    uint32_t m_crCurrent;
};
