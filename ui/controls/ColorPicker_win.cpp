#include "ui/controls/ColorPicker_win.h"

#include "platform/Handles_win.h"
#include "platform/InstanceHelpers_win.h"
#include "ui/controls/ColorDrawing_win.h"
#include "ui/controls/ColorPopup_win.h"

static_assert(WM_PICKER_SELCHANGE == WM_USER + 1001 && WM_PICKER_SELENDCANCEL == WM_USER + 1005,
              "the picker's notifications follow WM_USER");

namespace {

CPickerMetrics SystemPickerMetrics()
{
    return CPickerMetrics{::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE),
                          ::GetSystemMetrics(SM_CXHTHUMB), ::GetSystemMetrics(SM_CYVTHUMB)};
}

}  // namespace

BEGIN_MESSAGE_TABLE(CColorPicker, CButton)
    ON_WINDOW_MESSAGE(WM_CREATE, &CColorPicker::OnCreate)
    ON_WINDOW_MESSAGE(WM_PICKER_SELENDOK, &CColorPicker::OnPopupSelEndOk)
    ON_WINDOW_MESSAGE(WM_PICKER_SELENDCANCEL, &CColorPicker::OnPopupSelEndCancel)
    ON_WINDOW_MESSAGE(WM_PICKER_SELCHANGE, &CColorPicker::OnPopupSelChange)
END_MESSAGE_TABLE()

CColorPicker::CColorPicker()
    : m_bPopupOpen(FALSE), m_crValue(::GetSysColor(COLOR_BTNFACE)), m_rcArrow{0, 0, 0, 0},
      m_strMoreText(u"More Colors...")
{
}

CColorPicker::~CColorPicker() = default;

const CRuntimeClass* CColorPicker::GetRuntimeClass() const
{
    static const CRuntimeClass s_class{"CColorPicker"};
    return &s_class;
}

CColorPicker* CColorPicker::CreateObject() { return new CColorPicker; }

bool CColorPicker::Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nId)
{
    // WM_CREATE sizes the new window; PreSubclassWindow runs too early for that.
    m_bCreating = true;
    bool bCreated = CreateEx(0, L"BUTTON", L"", dwStyle | WS_CHILD | BS_OWNERDRAW, rc,
                             pParent ? pParent->GetSafeHwnd() : nullptr, nId);
    m_bCreating = false;
    return bCreated;
}

void CColorPicker::SetColor(COLORREF crColor)
{
    m_crValue = crColor;
    if (m_hWnd && ::IsWindow(m_hWnd)) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CColorPicker::PreSubclassWindow()
{
    ModifyStyle(0, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    if (!m_bCreating) AdjustSize();
}

LRESULT CColorPicker::OnCreate(WPARAM, LPARAM)
{
    if (Default() == -1) return -1;
    AdjustSize();
    return 0;
}

void CColorPicker::AdjustSize()
{
    const CPickerMetrics metrics = SystemPickerMetrics();
    RECT rc{};
    GetWindowRect(&rc);
    // The position stays where it is in the parent's client area.
    if (HWND hParent = GetParent()) ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    int nWidth = 0, nHeight = 0;
    PickerSize(metrics, rc.right - rc.left, nWidth, nHeight);
    MoveWindow(RECT{rc.left, rc.top, rc.left + nWidth, rc.top + nHeight}, true);
    RECT rcClient{};
    GetClientRect(&rcClient);
    m_rcArrow = PickerArrowRect(metrics, rcClient.right, rcClient.bottom);
}

bool CColorPicker::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (nMsg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        OnClicked();
        *pResult = 0;
        return true;  // handled here: the parent's own handlers never see the click
    }
    return CButton::OnChildNotify(nMsg, wParam, lParam, pResult);
}

BOOL CColorPicker::OnClicked()
{
    m_bPopupOpen = TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    auto* pPopup = new CColorPopup(POINT{rc.left, rc.bottom}, m_crValue, this, m_strMoreText);
    if (pPopup->Failed()) {
        // No popup will ever report an end: back to the closed state at once,
        // so that the next click opens a popup again.
        delete pPopup;
        m_bPopupOpen = FALSE;
        Invalidate(true);
    }
    if (GetParent()) SendToParent(WM_PICKER_DROPDOWN, m_crValue);
    return TRUE;
}

LRESULT CColorPicker::OnPopupSelEndOk(WPARAM wParam, LPARAM)
{
    return Relay(WM_PICKER_SELENDOK, static_cast<COLORREF>(wParam));
}

LRESULT CColorPicker::OnPopupSelEndCancel(WPARAM wParam, LPARAM)
{
    return Relay(WM_PICKER_SELENDCANCEL, static_cast<COLORREF>(wParam));
}

LRESULT CColorPicker::OnPopupSelChange(WPARAM wParam, LPARAM)
{
    return Relay(WM_PICKER_SELCHANGE, static_cast<COLORREF>(wParam));
}

LRESULT CColorPicker::Relay(UINT nMessage, COLORREF crColor)
{
    const CPickerRelay relay = RelayPopupNotification(nMessage);
    if (relay.bClosesPopup) m_bPopupOpen = FALSE;
    if (relay.bStoresColor) SetColor(crColor);
    for (int i = 0; i < relay.nNotices; ++i) SendToParent(relay.nNotice[i], crColor);
    return 1;
}

void CColorPicker::SendToParent(UINT nMessage, COLORREF crColor)
{
    HWND hParent = GetParent();
    if (hParent) ::SendMessageW(hParent, nMessage, crColor, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CColorPicker::DrawArrow(HDC hDC, bool bSelected, bool bDisabled)
{
    if (m_theme.IsAppThemed()) {
        // The combo box theme's drop-down button, drawn pressed while the popup is open.
        const int kDropDownButton = 1, kButtonNormal = 1, kButtonPressed = 3;
        if (m_theme.Open(AfxGetMainWindow(), u"COMBOBOX")) {
            m_theme.PaintBackground(hDC, kDropDownButton, bSelected ? kButtonPressed : kButtonNormal, &m_rcArrow,
                                    &m_rcArrow);
            m_theme.Close(true);  // kept open for the next paint
        }
        return;
    }
    UINT nState = DFCS_SCROLLDOWN | (bSelected ? DFCS_PUSHED : 0) | (bDisabled ? DFCS_INACTIVE : 0);
    ::DrawFrameControl(hDC, &m_rcArrow, DFC_SCROLL, nState);
}

void CColorPicker::DrawItem(DRAWITEMSTRUCT* pDrawItem)
{
    HDC hDC = pDrawItem->hDC;
    const RECT rc = pDrawItem->rcItem;
    UINT nState = pDrawItem->itemState;
    if (m_bPopupOpen) nState |= ODS_SELECTED;
    const bool bDisabled = (nState & ODS_DISABLED) != 0;

    DrawArrow(hDC, (nState & ODS_SELECTED) != 0, bDisabled);
    FrameOnePixel(hDC, rc, ::GetSysColor(COLOR_BTNSHADOW));

    RECT rcSwatch = PickerSwatchRect(rc, m_rcArrow);
    const COLORREF crFill = PickerSwatchColor(!bDisabled, m_crValue, ::GetSysColor(COLOR_BTNFACE));
    {
        CScopedBrush brush(::CreateSolidBrush(crFill));
        CSelectObjectScope selectBrush(hDC, brush.Get());
        CSelectObjectScope selectPen(hDC, ::GetStockObject(NULL_PEN));
        ::Rectangle(hDC, rcSwatch.left, rcSwatch.top, rcSwatch.right, rcSwatch.bottom);
    }
    if (nState & ODS_FOCUS) {
        ::InflateRect(&rcSwatch, -1, -1);
        ::DrawFocusRect(hDC, &rcSwatch);
    }
}

void DDX_ColorPicker(CDataExchange* pDX, int nIdc, COLORREF& crColor)
{
    HWND hWnd = pDX->PrepareCtrl(nIdc);
    auto* pPicker = dynamic_cast<CColorPicker*>(CWnd::FromHandlePermanent(hWnd));
    if (!pPicker) return;
    if (pDX->m_bSaveAndValidate) crColor = pPicker->GetColor();
    else pPicker->SetColor(crColor);
}

void DDX_ColorPicker(CDataExchange* pDX, int nIdc, int& crColor)
{
    COLORREF cr = static_cast<COLORREF>(crColor);
    DDX_ColorPicker(pDX, nIdc, cr);
    crColor = static_cast<int>(cr);
}
