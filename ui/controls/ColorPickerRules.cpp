#include "ui/controls/ColorPickerRules.h"

#include <algorithm>

#include "ui/controls/ColorGrid.h"
#include "ui/controls/NamedColors.h"

int PickerArrowSide(const CPickerMetrics& metrics)
{
    const int nArrowWidth = std::max(metrics.nThumbX, 5 * metrics.nEdgeX);
    const int nArrowHeight = std::max(metrics.nThumbY, 5 * metrics.nEdgeY);
    return std::max(nArrowWidth, nArrowHeight);
}

void PickerSize(const CPickerMetrics& metrics, int nCurrentWidth, int& nWidth, int& nHeight)
{
    const int a = PickerArrowSide(metrics);
    nWidth = std::max(nCurrentWidth, 2 * (a + metrics.nEdgeX));
    nHeight = a + 2 * metrics.nEdgeY;
}

RECT PickerArrowRect(const CPickerMetrics& metrics, int nWidth, int nHeight)
{
    const int a = PickerArrowSide(metrics);
    return RECT{nWidth - a - metrics.nEdgeX, metrics.nEdgeY, nWidth - metrics.nEdgeX, nHeight - metrics.nEdgeY};
}

RECT PickerSwatchRect(const RECT& rcItem, const RECT& rcArrow)
{
    RECT rc{rcItem.left + 3, rcItem.top + 3, rcItem.right - 3, rcItem.bottom - 3};
    rc.right -= rcArrow.right - rcArrow.left;
    rc.bottom += 1;
    return rc;
}

bool PickerShowsButtonFace(bool bEnabled, uint32_t crValue) { return !bEnabled || crValue == PICKER_NO_COLOR; }

uint32_t PickerSwatchColor(bool bEnabled, uint32_t crValue, uint32_t crButtonFace)
{
    return PickerShowsButtonFace(bEnabled, crValue) ? crButtonFace : crValue & 0x00FFFFFFu;
}

CPickerRelay RelayPopupNotification(unsigned int nMessage)
{
    switch (nMessage) {
    case WM_PICKER_SELENDOK: return {true, true, 2, {WM_PICKER_CLOSEUP, WM_PICKER_SELENDOK}};
    case WM_PICKER_SELENDCANCEL: return {true, true, 2, {WM_PICKER_CLOSEUP, WM_PICKER_SELENDCANCEL}};
    case WM_PICKER_SELCHANGE: return {false, false, 1, {WM_PICKER_SELCHANGE, 0}};
    default: return {false, false, 0, {0, 0}};
    }
}

CPopupChoice::CPopupChoice(uint32_t crInitial)
    : m_nHotCell(CELL_NONE),
      m_nInitialCell(LocateNamedColor(crInitial)),
      m_crInitial(crInitial),
      m_crCurrent(crInitial)
{
}

uint32_t CPopupChoice::Select(int nCell)
{
    m_nHotCell = nCell;
    if (nCell == CELL_MORE) return m_crInitial;
    if (nCell >= 0 && nCell < NAMED_COLOR_COUNT) m_crCurrent = s_namedColors[nCell].crColor;
    return m_crCurrent;
}

EPopupEnd CPopupChoice::AfterColorDialog(EPopupEnd eEnd, bool bOk, uint32_t crChosen)
{
    if (!bOk) return EPopupEnd::Cancel;
    m_crCurrent = crChosen;
    return eEnd;
}

uint32_t CPopupChoice::EndColor(EPopupEnd eEnd)
{
    if (eEnd == EPopupEnd::Cancel) m_crCurrent = m_crInitial;
    return m_crCurrent;
}
