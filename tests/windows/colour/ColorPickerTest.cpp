// The colour picker and its popup in real windows, driven by messages: the
// popup's mouse, keys and ends, the notifications the parent receives, the
// colour dialog behind "More Colors...", the swatch's pixels and the size.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Handles_win.h"
#include "platform/InstanceHelpers_win.h"
#include "platform/WinText_win.h"
#include "platform/Window_win.h"
#include "tests/windows/ModalDriver.h"
#include "ui/controls/ColorDrawing_win.h"
#include "ui/controls/ColorGrid.h"
#include "ui/controls/ColorPicker_win.h"
#include "ui/controls/ColorPickerRules.h"
#include "ui/controls/NamedColors.h"
#include "ui/controls/VisualStyle.h"

namespace {

// COLORREF keeps red in its low byte (0x00BBGGRR), and the tests print colours as that plain
// number. The kRed below therefore prints as 0000FF, and RGB(10, 20, 30) prints as 1E140A.
constexpr UINT kPickerId = 1301;
const COLORREF kUnlisted = 0x00123456;
const COLORREF kFuchsia = 0x00FE00FE;  // cell 40
const COLORREF kRed = 0x000000FF;      // cell 61

// One recorded notification: the message, the colour from its wParam and the picker's id from its
// lParam.
struct CNotice {
    UINT nMessage;
    COLORREF crColor;
    LPARAM nId;
};

// Gives a notification a readable name for expected lists and failure texts. An unlisted message
// comes out as its decimal number, so it shows up as a mismatch instead of vanishing.
std::string Name(UINT nMessage)
{
    switch (nMessage) {
    case WM_PICKER_SELCHANGE: return "selchange";
    case WM_PICKER_DROPDOWN: return "dropdown";
    case WM_PICKER_CLOSEUP: return "closeup";
    case WM_PICKER_SELENDOK: return "selendok";
    case WM_PICKER_SELENDCANCEL: return "selendcancel";
    default: return std::to_string(nMessage);
    }
}

// The picker's parent: records every picker notification and any BN_CLICKED
// that reaches its own table.
class CPickerParent : public CWnd {
public:
    std::vector<CNotice> m_notices;
    int m_nClicks = 0;

    // "name colour" for each notification since the last call, lParam checked on the way.
    std::vector<std::string> Take()
    {
        std::vector<std::string> names;
        for (const CNotice& n : m_notices) {
            EXPECT_EQ(n.nId, static_cast<LPARAM>(kPickerId)) << Name(n.nMessage) << " carries the picker's id";
            char sz[16];
            ::wsprintfA(sz, "%06X", static_cast<unsigned>(n.crColor));
            names.push_back(Name(n.nMessage) + " " + sz);
        }
        m_notices.clear();
        return names;
    }

protected:
    // One handler serves the five notifications, because their parameters have the same layout.
    // The message number is not passed in, so it is read from m_current, the message being
    // handled.
    LRESULT OnPicker(WPARAM wParam, LPARAM lParam)
    {
        m_notices.push_back({m_current.nMsg, static_cast<COLORREF>(wParam), lParam});
        return 0;
    }
    // Reached when a BN_CLICKED gets as far as the parent's own table. The hover test expects the
    // count to stay 0, which means the picker handles its click itself.
    void OnPickerClicked() { ++m_nClicks; }
    DECLARE_MESSAGE_TABLE()
};

BEGIN_MESSAGE_TABLE(CPickerParent, CWnd)
    ON_WINDOW_MESSAGE(WM_PICKER_SELCHANGE, &CPickerParent::OnPicker)
    ON_WINDOW_MESSAGE(WM_PICKER_DROPDOWN, &CPickerParent::OnPicker)
    ON_WINDOW_MESSAGE(WM_PICKER_CLOSEUP, &CPickerParent::OnPicker)
    ON_WINDOW_MESSAGE(WM_PICKER_SELENDOK, &CPickerParent::OnPicker)
    ON_WINDOW_MESSAGE(WM_PICKER_SELENDCANCEL, &CPickerParent::OnPicker)
    ON_BUTTON_CLICKED(kPickerId, &CPickerParent::OnPickerClicked)
END_MESSAGE_TABLE()

using Names = std::vector<std::string>;

// Colours are compared as text so that a failure prints six hex digits instead of a decimal
// number. The width is a minimum: a set top byte prints too, so 0x7F336699 gives 7F336699 and is
// not mistaken for 336699.
std::string Hex(COLORREF cr)
{
    char sz[16];
    ::wsprintfA(sz, "%06X", static_cast<unsigned>(cr));
    return sz;
}

// Handles what is queued now and returns as soon as the queue is empty. It does not wait, so a
// test that depends on input still on its way has to loop or sleep around it.
void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// With ORDALEN_COLOUR_CLASSIC set (a run in a prefix of its own) the
// prefix's visual style is switched off before the first picker is made, so
// that the picker draws its classic arrow; otherwise the prefix carries the
// visual style Wine ships and the picker draws the themed one.
bool ClassicRun() { return ::GetEnvironmentVariableW(L"ORDALEN_COLOUR_CLASSIC", nullptr, 0) != 0; }

// Runs from each SetUp but acts once per process, and just in a classic run. The library reference
// is never given back, so UxTheme stays loaded from then on. The ASSERT leaves this function
// alone; SetUp carries on after it.
void SwitchThemingForTheRun()
{
    static bool s_bDone = false;
    if (s_bDone || !ClassicRun()) return;
    // Set before the attempt, so a failed lookup is reported by the first test and not repeated by
    // the later ones.
    s_bDone = true;
    HMODULE hTheme = ::LoadLibraryW(L"UxTheme.dll");
    auto pfnEnable = reinterpret_cast<HRESULT(WINAPI*)(BOOL)>(
        reinterpret_cast<void*>(::GetProcAddress(hTheme, "EnableTheming")));
    ASSERT_NE(pfnEnable, nullptr);
    pfnEnable(FALSE);
}

// Gives each test a visible parent window with a picker in it, plus the popup's geometry worked
// out for the current display. Tests open the popup with OpenPopup, act on it with messages, and
// compare what the parent recorded through Take.
class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the picker is created, since the switch is meant to be in place when
        // the first picker is made.
        SwitchThemingForTheRun();
        // A system colour index plus one, cast to a brush handle, is the Windows convention for a
        // class background. No brush is created, so there is none to delete.
        const wchar_t* pszClass = AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        ASSERT_TRUE(m_parent.CreateEx(0, pszClass, L"Picker Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      RECT{100, 100, 400, 300}, nullptr, 0));
        ASSERT_TRUE(m_picker.Create(WS_VISIBLE | WS_TABSTOP, RECT{20, 20, 120, 70}, &m_parent, kPickerId));
        // Lets the messages queued by creating and showing the windows be handled before a test
        // starts to record or read pixels.
        Pump();
        m_nMargin = ::GetSystemMetrics(SM_CXEDGE);
        HDC hDC = ::GetDC(nullptr);
        // The cell size depends on the screen's DPI, so it is computed here with the picker's own
        // rule. CellCentre would otherwise miss its cells on a scaled display.
        m_nCell = PopupCellSize(::GetDeviceCaps(hDC, LOGPIXELSX), m_nMargin);
        ::ReleaseDC(nullptr, hDC);
    }
    void TearDown() override
    {
        // A test that failed halfway may have left its popup open and holding the capture. Escape
        // ends it while the picker and parent still exist; destroying the parent first would pull
        // them away from under the popup.
        if (HWND hPopup = ::GetCapture()) ::SendMessageW(hPopup, WM_KEYDOWN, VK_ESCAPE, 0);
        m_parent.DestroyWindow();
        Pump();
    }

    // A click on the picker; the popup it opened (the window holding the capture).
    HWND OpenPopup()
    {
        ::SendMessageW(m_picker.m_hWnd, BM_CLICK, 0, 0);
        Pump();
        HWND hPopup = ::GetCapture();
        EXPECT_NE(hPopup, nullptr) << "no popup holds the mouse capture";
        EXPECT_NE(hPopup, m_picker.m_hWnd);
        return hPopup;
    }
    // Client coordinates of a cell's middle, packed as a mouse message's lParam. The grid has 14
    // columns: cell 40 is in column 40 % 14 = 12 of row 40 / 14 = 2. With a margin of 2 and cells
    // of 18 its centre is x = 2 + 12 * 18 + 9 = 227, y = 2 + 2 * 18 + 9 = 47.
    LPARAM CellCentre(int nIndex) const
    {
        return MAKELPARAM(m_nMargin + (nIndex % 14) * m_nCell + m_nCell / 2,
                          m_nMargin + (nIndex / 14) * m_nCell + m_nCell / 2);
    }
    // Sent straight to the popup, so the keyboard focus does not matter and the key's effects are
    // complete on return. For Enter on the more box that means the call lasts as long as the
    // colour dialog does.
    void Key(HWND hPopup, UINT nKey) { ::SendMessageW(hPopup, WM_KEYDOWN, nKey, 0); }

    CPickerParent m_parent;
    CColorPicker m_picker;
    // SetUp replaces this value and the next with those of the current display.
    int m_nMargin = 2;
    int m_nCell = 18;
};

}  // namespace

TEST_F(ColorPickerTest, HoverSendsTheCellsColourEnterAcceptsAndTheParentSeesEveryStepInOrder)
{
    // A colour outside the named ones, so a notification carrying it can be told from one that
    // carries a cell's colour.
    m_picker.SetColor(kUnlisted);
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    EXPECT_TRUE(m_picker.m_bPopupOpen);
    EXPECT_EQ(m_parent.Take(), (Names{"dropdown 123456"}));

    ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, CellCentre(40));
    // Hovering reports the cell under the mouse to the parent, while the picker's own colour waits
    // for the popup to be accepted.
    EXPECT_EQ(m_parent.Take(), (Names{"selchange FE00FE"}));
    EXPECT_EQ(Hex(m_picker.GetColor()), Hex(kUnlisted)) << "hovering changed the picker's colour";
    ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, CellCentre(40) + 1);  // the same cell: nothing new
    EXPECT_TRUE(m_parent.Take().empty());

    Key(hPopup, VK_RETURN);
    // The closing notification comes first and already carries the final colour; the one that
    // tells how the popup ended follows. The other tests rely on the same order.
    EXPECT_EQ(m_parent.Take(), (Names{"closeup FE00FE", "selendok FE00FE"}));
    EXPECT_EQ(Hex(m_picker.GetColor()), Hex(kFuchsia));
    EXPECT_FALSE(m_picker.m_bPopupOpen);
    EXPECT_FALSE(::IsWindow(hPopup)) << "the popup outlived its end";
    EXPECT_EQ(m_parent.m_nClicks, 0) << "the parent received BN_CLICKED from the picker";
}

TEST_F(ColorPickerTest, ArrowKeysMoveTheHotCellAndEscapeRestoresTheInitialColour)
{
    m_picker.SetColor(kRed);
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    Key(hPopup, VK_DOWN);   // no hot cell: the more box, which reports the initial colour
    Key(hPopup, VK_DOWN);   // the more box: Black
    Key(hPopup, VK_RIGHT);  // Midnight Blue
    Key(hPopup, VK_UP);     // first row: the more box again
    Key(hPopup, VK_LEFT);   // the more box: Sea Shell
    Key(hPopup, VK_ESCAPE);
    // Five moves give five selchange entries, each with the colour of the new hot item. Escape
    // then reports the initial red in both closing entries, although Sea Shell was the last hot
    // cell.
    EXPECT_EQ(m_parent.Take(), (Names{"dropdown 0000FF", "selchange 0000FF", "selchange 000000", "selchange 701919",
                                      "selchange 0000FF", "selchange EEF5FF", "closeup 0000FF", "selendcancel 0000FF"}));
    EXPECT_EQ(Hex(m_picker.GetColor()), Hex(kRed));
    EXPECT_FALSE(::IsWindow(hPopup));
}

TEST_F(ColorPickerTest, EnterWithNoHotCellAcceptsTheInitialColour)
{
    m_picker.SetColor(kUnlisted);
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    // Space accepts just as Enter does. No item was made hot, so there is no selchange and the
    // initial colour comes back as the answer.
    Key(hPopup, VK_SPACE);
    EXPECT_EQ(m_parent.Take(), (Names{"dropdown 123456", "closeup 123456", "selendok 123456"}));
}

TEST_F(ColorPickerTest, AReleaseOutsideCancelsAndInsideEvenOnTheFrameAccepts)
{
    // The meaning of dx and dy depends on the case, and the index tests in the loop choose the
    // corner they count from. Reordering the rows therefore means changing those tests too.
    const struct {
        const char* pszName;
        int dx, dy;  // from the popup's top-left corner
        bool bAccepts;
    } kCases[] = {
        {"OnACell", 0, 0, true},  // replaced by the hot cell's centre below
        {"OnTheTopLeftFramePixel", 0, 0, true},
        {"OnTheMoreBoxMargin", 1, -2, true},  // from the bottom-right corner
        {"LeftOfThePopup", -5, 10, false},
        {"BelowThePopup", 10, 5, false},  // from the bottom-left corner
    };
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i) {
        const auto& c = kCases[i];
        m_picker.SetColor(kUnlisted);
        HWND hPopup = OpenPopup();
        ASSERT_NE(hPopup, nullptr) << c.pszName;
        ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, CellCentre(0));  // Black is hot
        RECT rc{};
        ::GetWindowRect(hPopup, &rc);
        POINT pt{rc.left + c.dx, rc.top + c.dy};
        if (i == 0) {
            // The cell centre is in client coordinates while the cursor is placed in screen
            // coordinates, so the point has to be converted.
            pt = POINT{PackedX(CellCentre(0)), PackedY(CellCentre(0))};
            ::ClientToScreen(hPopup, &pt);
        } else if (i == 2) {
            // The right and bottom edges of a window rectangle lie just outside it. Here dx is
            // subtracted and dy, which is negative, is added: right - 1 is the last pixel column
            // and bottom - 2 the last row but one.
            pt = POINT{rc.right - c.dx, rc.bottom + c.dy};
        } else if (i == 4) {
            pt = POINT{rc.left + c.dx, rc.bottom + c.dy};
        }
        // Drops the dropdown entry and the selchange for Black, leaving the ending alone to be
        // compared.
        m_parent.Take();
        ::SetCursorPos(pt.x, pt.y);
        // Posted, so that the message carries the cursor position.
        ::PostMessageW(hPopup, WM_LBUTTONUP, 0, 0);
        Pump();
        // Black is hot in each case and differs from the initial colour, so the two outcomes
        // cannot be confused. An accepted release reports the hot cell even when the point is on
        // the frame or the more box margin; a release outside reports the initial colour.
        const Names expected = c.bAccepts ? Names{"closeup 000000", "selendok 000000"}
                                          : Names{"closeup 123456", "selendcancel 123456"};
        EXPECT_EQ(m_parent.Take(), expected) << c.pszName;
        EXPECT_FALSE(::IsWindow(hPopup)) << c.pszName;
        EXPECT_FALSE(m_picker.m_bPopupOpen) << c.pszName;
    }
}

TEST_F(ColorPickerTest, MoreColorsRunsTheColourDialogWhoseAnswerDecides)
{
    // pszEnd is the last notification expected, and the closeup entry before it is built from the
    // same text. For OK the boxes 10, 20 and 30 are 0A, 14 and 1E in hex, which a COLORREF prints
    // with blue first as 1E140A.
    const struct {
        const char* pszName;
        int nButton;
        COLORREF crExpected;
        const char* pszEnd;
    } kCases[] = {
        {"OkSetsTheDialogsColour", IDOK, RGB(10, 20, 30), "selendok 1E140A"},
        {"CancelCancelsThePopup", IDCANCEL, kUnlisted, "selendcancel 123456"},
    };
    for (const auto& c : kCases) {
        m_picker.SetColor(kUnlisted);
        HWND hPopup = OpenPopup();
        ASSERT_NE(hPopup, nullptr) << c.pszName;
        // With no hot cell, Up goes to the more box, just as Down does in the arrow key test.
        // Enter on that box is what opens the dialog.
        Key(hPopup, VK_UP);  // the more box
        m_parent.Take();
        // The first function opens the dialog and stays inside the Enter key until it closes; the
        // second works the dialog in the meantime. Both capture the popup's handle by reference,
        // so it has to outlive the call.
        CModalDriver::Run(
            L"Color", [&] { Key(hPopup, VK_RETURN); return INT_PTR(0); },
            [&](CModalWindow& w) {
                EXPECT_TRUE(::IsWindow(hPopup)) << "the popup ended while its dialog runs";
                // The full dialog's red, green and blue boxes.
                ::SetDlgItemTextW(w.Handle(), 706, L"10");
                ::SetDlgItemTextW(w.Handle(), 707, L"20");
                ::SetDlgItemTextW(w.Handle(), 708, L"30");
                // Lets the dialog take in the three typed values before the button is clicked.
                w.Pump();
                w.Click(c.nButton, c.nButton == IDOK ? "OK" : "Cancel");
            });
        Pump();
        EXPECT_EQ(Hex(m_picker.GetColor()), Hex(c.crExpected)) << c.pszName;
        const std::string strEnd = c.pszEnd;
        // The closeup entry carries the same colour as the ending, so the colour is cut out of
        // pszEnd after its space: "selendok 1E140A" gives "closeup 1E140A".
        EXPECT_EQ(m_parent.Take(), (Names{"closeup " + strEnd.substr(strEnd.find(' ') + 1), strEnd})) << c.pszName;
        EXPECT_FALSE(::IsWindow(hPopup)) << c.pszName;
    }
}

TEST_F(ColorPickerTest, LosingActivationWhileTheDialogRunsCancelsAtOnceAndEndsWhenItCloses)
{
    m_picker.SetColor(kUnlisted);
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, CellCentre(3));
    // Nine presses go down the column from cell 3 to cell 3 + 9 * 14 = 129 in the last row; the
    // tenth leaves the grid.
    for (int nRow = 0; nRow < 10; ++nRow) Key(hPopup, VK_DOWN);  // past the last row: the more box
    m_parent.Take();
    CModalDriver::Run(
        L"Color", [&] { Key(hPopup, VK_RETURN); return INT_PTR(0); },
        [&](CModalWindow& w) {
            ::SendMessageW(hPopup, WM_ACTIVATEAPP, FALSE, 0);
            // The parent hears the cancellation while the dialog is still open. The popup's window
            // must live on, because the dialog was started from its key handling and returns
            // there.
            EXPECT_EQ(m_parent.Take(), (Names{"closeup 123456", "selendcancel 123456"}));
            EXPECT_TRUE(::IsWindow(hPopup)) << "the popup went while its dialog runs";
            ::SetDlgItemTextW(w.Handle(), 706, L"1");
            ::SetDlgItemTextW(w.Handle(), 707, L"2");
            ::SetDlgItemTextW(w.Handle(), 708, L"3");
            w.Pump();
            w.Click(IDOK, "OK");
        });
    Pump();
    // Closing the dialog with OK yields a second pair of endings for the same popup, now with the
    // dialog's colour: 1, 2 and 3 print as 030201. A parent therefore has to cope with an ending
    // after it has already heard a cancel.
    EXPECT_EQ(m_parent.Take(), (Names{"closeup 030201", "selendok 030201"}));
    EXPECT_FALSE(::IsWindow(hPopup));
}

// A person's click through the system's input queue, at a point of the screen.
void RealClickAt(POINT pt)
{
    ::SetCursorPos(pt.x, pt.y);
    // The events carry no movement, so they happen where the cursor stands, which is why it is
    // placed first. SendInput returns once they are queued; the windows see the click when
    // messages are pumped later. Unlike a sent message, this input respects disabled windows.
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

// The result is in screen coordinates, as RealClickAt needs.
POINT CentreOf(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

TEST_F(ColorPickerTest, TheColourDialogIsModalToThePickersWindowSoNoSecondPopupOpens)
{
    m_picker.SetColor(kUnlisted);
    // A person's click opens the popup (so such clicks do reach the picker).
    RealClickAt(CentreOf(m_picker.m_hWnd));
    // The click comes through the input queue: the popup it opens takes the mouse (up to 5 seconds).
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < 5000; ::Sleep(10)) {
        Pump();
        // A pressed button captures the mouse itself, so a capture held by the picker does not yet
        // mean that the popup is open. The loop waits for a different window.
        if (::GetCapture() && ::GetCapture() != m_picker.m_hWnd) break;
    }
    HWND hPopup = ::GetCapture();
    ASSERT_NE(hPopup, nullptr) << "a click on the picker opened no popup within 5 seconds";
    ASSERT_NE(hPopup, m_picker.m_hWnd);
    Key(hPopup, VK_UP);  // the more box
    // The selchange comes from the more box and carries the initial colour. The real cursor still
    // rests over the picker, and had that made a cell hot, another selchange would stand between
    // these two entries.
    EXPECT_EQ(m_parent.Take(), (Names{"dropdown 123456", "selchange 123456"}))
        << "the cursor over the picker, above the popup, made a cell hot";
    CModalDriver::Run(
        L"Color", [&] { Key(hPopup, VK_RETURN); return INT_PTR(0); },
        [&](CModalWindow& w) {
            // The owner has to be the top-level window, not the popup or the picker: a modal
            // dialog disables its owner, and disabling the parent shuts off the picker inside it
            // too.
            EXPECT_EQ(::GetWindow(w.Handle(), GW_OWNER), m_parent.m_hWnd) << "owned by the picker's top-level window";
            EXPECT_FALSE(::IsWindowEnabled(m_parent.m_hWnd)) << "the window holding the picker stays enabled";
            EXPECT_FALSE(::IsWindowEnabled(hPopup)) << "the popup takes input while its dialog runs";
            // Out of the way of the picker and the popup, then a person's clicks on both.
            ::SetWindowPos(w.Handle(), nullptr, 560, 360, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            w.Pump();
            RealClickAt(CentreOf(m_picker.m_hWnd));
            w.Pump();
            RECT rcPopup{};
            ::GetWindowRect(hPopup, &rcPopup);
            // Four pixels above the popup's lower edge, halfway across. If the popup took this
            // click it would act on the more box.
            RealClickAt(POINT{(rcPopup.left + rcPopup.right) / 2, rcPopup.bottom - 4});  // its more box
            w.Pump();
            ::Sleep(200);
            // Pumped once more after the pause, so that a click arriving late still has the chance
            // to show up in the checks below.
            w.Pump();
            EXPECT_TRUE(m_parent.Take().empty()) << "a click reached the picker or the popup during the dialog";
            // A picker that took the click would have opened a popup, which would now hold the
            // capture.
            EXPECT_EQ(::GetCapture(), nullptr) << "a second popup took the mouse";
            EXPECT_TRUE(::IsWindow(hPopup));
            EXPECT_TRUE(::IsWindowVisible(w.Handle()));
            w.Click(IDCANCEL, "Cancel");
        });
    Pump();
    EXPECT_EQ(m_parent.Take(), (Names{"closeup 123456", "selendcancel 123456"}));
    EXPECT_TRUE(::IsWindowEnabled(m_parent.m_hWnd)) << "the picker's window is enabled again";
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_FALSE(m_picker.m_bPopupOpen);
}

TEST_F(ColorPickerTest, DisabledOrNoColourPickersDrawAButtonFaceSwatch)
{
    // The button face colour is read from the system at run time, so the expected values follow
    // the user's colour scheme. Red is used for the first two cases, which shows that being
    // disabled is what hides it.
    const struct {
        const char* pszName;
        COLORREF crValue;
        bool bEnabled;
        COLORREF crExpected;
    } kCases[] = {
        {"EnabledShowsItsColour", kRed, true, kRed},
        {"DisabledShowsButtonFace", kRed, false, ::GetSysColor(COLOR_BTNFACE)},
        {"NoColourShowsButtonFace", PICKER_NO_COLOR, true, ::GetSysColor(COLOR_BTNFACE)},
    };
    for (const auto& c : kCases) {
        m_picker.EnableWindow(c.bEnabled);
        m_picker.SetColor(c.crValue);
        // The pixel is read from the window itself, so the repaint must have been carried out
        // first.
        Pump();
        RECT rcClient{};
        m_picker.GetClientRect(&rcClient);
        const RECT rcSwatch = PickerSwatchRect(rcClient, m_picker.m_rcArrow);
        HDC hDC = ::GetDC(m_picker.m_hWnd);
        // The middle of the swatch is far from its border and from the arrow, so the pixel shows
        // the fill colour alone.
        const COLORREF crPixel = ::GetPixel(hDC, (rcSwatch.left + rcSwatch.right) / 2, (rcSwatch.top + rcSwatch.bottom) / 2);
        ::ReleaseDC(m_picker.m_hWnd, hDC);
        EXPECT_EQ(Hex(crPixel), Hex(c.crExpected)) << c.pszName;
    }
}

TEST_F(ColorPickerTest, AColourWithItsTopByteSetIsDrawnAsItsLowBitsAndKeepsEveryBit)
{
    // A brush would take these as a palette index, a palette colour, or nothing (black).
    for (COLORREF crValue : {0x01336699u, 0x02336699u, 0x7F336699u, 0xFE336699u}) {
        SCOPED_TRACE(Hex(crValue));
        COLORREF crMember = crValue;
        CDataExchange load(&m_parent, false);
        // An exchange built with false loads the member into the control, and one built with true
        // saves it back. The colour goes in this way so that the top byte is tested through both
        // directions.
        DDX_ColorPicker(&load, kPickerId, crMember);
        Pump();
        RECT rcClient{};
        m_picker.GetClientRect(&rcClient);
        const RECT rcSwatch = PickerSwatchRect(rcClient, m_picker.m_rcArrow);
        HDC hDC = ::GetDC(m_picker.m_hWnd);
        const COLORREF crPixel = ::GetPixel(hDC, (rcSwatch.left + rcSwatch.right) / 2, (rcSwatch.top + rcSwatch.bottom) / 2);
        ::ReleaseDC(m_picker.m_hWnd, hDC);
        // The drawing drops the top byte, so the four values look the same; the stored colour
        // keeps it, which the save below checks.
        EXPECT_EQ(Hex(crPixel), Hex(0x336699));
        // A popup left with Escape hands the colour back whole, and so does the exchange.
        HWND hPopup = OpenPopup();
        ASSERT_NE(hPopup, nullptr);
        Key(hPopup, VK_ESCAPE);
        m_parent.Take();
        // Cleared first, so that a save which did nothing could not pass on the value left from
        // loading.
        crMember = 0;
        CDataExchange save(&m_parent, true);
        DDX_ColorPicker(&save, kPickerId, crMember);
        EXPECT_EQ(Hex(crMember), Hex(crValue));
    }
}

TEST_F(ColorPickerTest, HeightBecomesTheArrowSidePlusTwoEdgesAndTheWidthNeverShrinks)
{
    const CPickerMetrics metrics{::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE),
                                 ::GetSystemMetrics(SM_CXHTHUMB), ::GetSystemMetrics(SM_CYVTHUMB)};
    // The side comes from the same rule the picker uses, fed with the system's current sizes, so
    // the test has no fixed pixel numbers of its own.
    const int a = PickerArrowSide(metrics);
    RECT rc{};
    m_picker.GetWindowRect(&rc);  // created 100 x 50
    // The requested height of 50 gives way to the arrow's side plus an edge above and below. The
    // requested width is kept, as 100 is wide enough.
    EXPECT_EQ(rc.bottom - rc.top, a + 2 * metrics.nEdgeY);
    EXPECT_EQ(rc.right - rc.left, 100);

    // Attached to an existing push button, as dialogs do: narrower than the arrow needs.
    HWND hButton = ::CreateWindowExW(0, L"BUTTON", L"caption", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 30, 90, 10, 40,
                                     m_parent.m_hWnd, reinterpret_cast<HMENU>(1302), nullptr, nullptr);
    CColorPicker attached;
    ASSERT_TRUE(attached.SubclassWindow(hButton));
    ::GetWindowRect(hButton, &rc);
    ::MapWindowPoints(nullptr, m_parent.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.bottom - rc.top, a + 2 * metrics.nEdgeY);
    // The button was 10 wide, below the minimum of twice the arrow side plus edge, so it was
    // widened. The position must stay as it was, since a dialog's layout depends on it.
    EXPECT_EQ(rc.right - rc.left, 2 * (a + metrics.nEdgeX));
    EXPECT_EQ(rc.left, 30) << "the picker moved";
    EXPECT_EQ(rc.top, 90) << "the picker moved";
    // The button was created as a plain push button; attaching has to change its type to
    // owner-drawn, or the system would go on painting it.
    EXPECT_EQ(::GetWindowLongW(hButton, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(attached.m_rcArrow.right - attached.m_rcArrow.left, a);
    EXPECT_EQ(attached.m_rcArrow.bottom - attached.m_rcArrow.top, a);
    // Detached before the window is destroyed, so the local object no longer holds the button's
    // handle when the handle dies.
    attached.UnsubclassWindow();
    ::DestroyWindow(hButton);
}

namespace {

// The pixels of a rectangle of a window's client area, as 0x00RRGGBB.
std::vector<uint32_t> ReadPixels(HWND hWnd, const RECT& rc)
{
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    // A negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // one and pixel (x, y) is at y * cx + x. At 32 bits a row needs no padding.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hWindowDC = ::GetDC(hWnd);
    HDC hMemory = ::CreateCompatibleDC(hWindowDC);
    HBITMAP hBitmap = ::CreateDIBSection(hWindowDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, cx, cy, hWindowDC, rc.left, rc.top, SRCCOPY);
    ::GdiFlush();
    // Copied out while the bitmap exists, because deleting it frees the memory behind pBits. GDI
    // may batch drawing, hence the flush before this read.
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(pBits), static_cast<const uint32_t*>(pBits) + cx * cy);
    // The fourth byte has no defined meaning in this format, so it is cleared; otherwise equal
    // colours could compare as different.
    for (uint32_t& px : pixels) px &= 0x00FFFFFF;
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(hWnd, hWindowDC);
    return pixels;
}

// What the arrow square should show: drawn on a window of its own over the
// background the picker had, through the theme library or the frame control.
std::vector<uint32_t> ExpectedArrow(HWND hPicker, const RECT& rcArrow, bool bThemed, bool bPressed, bool bDisabled)
{
    const int cx = rcArrow.right - rcArrow.left, cy = rcArrow.bottom - rcArrow.top;
    // Taken from the arrow square as it looks now and laid under the reference drawing. Pixels
    // that the drawing leaves untouched or partly transparent then have the same ground as in the
    // picker.
    const std::vector<uint32_t> background = ReadPixels(hPicker, rcArrow);
    HWND hCanvas = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, nullptr,
                                     nullptr, nullptr, nullptr);
    HDC hDC = ::GetDC(hCanvas);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            const uint32_t px = background[static_cast<size_t>(y * cx + x)];
            ::SetPixel(hDC, x, y, RGB(px >> 16 & 0xFF, px >> 8 & 0xFF, px & 0xFF));
        }
    const RECT rc{0, 0, cx, cy};
    if (bThemed) {
        // Adds no reference, so the library must already be loaded. The calling test keeps it so
        // with its CVisualStyle object, which lives through the comparison.
        HMODULE hTheme = ::GetModuleHandleW(L"UxTheme.dll");
        auto pfnOpen = reinterpret_cast<HANDLE(WINAPI*)(HWND, LPCWSTR)>(
            reinterpret_cast<void*>(::GetProcAddress(hTheme, "OpenThemeData")));
        auto pfnDraw = reinterpret_cast<HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*)>(
            reinterpret_cast<void*>(::GetProcAddress(hTheme, "DrawThemeBackground")));
        auto pfnClose = reinterpret_cast<HRESULT(WINAPI*)(HANDLE)>(
            reinterpret_cast<void*>(::GetProcAddress(hTheme, "CloseThemeData")));
        HANDLE h = pfnOpen ? pfnOpen(hCanvas, L"COMBOBOX") : nullptr;
        EXPECT_NE(h, nullptr) << "no combo box theme";
        if (h) {
            // The state is 3 for a pressed arrow and 1 otherwise. A disabled picker is expected to
            // show the same themed arrow as an enabled one; bDisabled matters to the classic
            // drawing alone.
            pfnDraw(h, hDC, 1, bPressed ? 3 : 1, &rc, &rc);
            pfnClose(h);
        }
    } else {
        // DrawFrameControl takes a rectangle it may change, so it gets a copy.
        RECT rcFrame = rc;
        ::DrawFrameControl(hDC, &rcFrame, DFC_SCROLL,
                           DFCS_SCROLLDOWN | (bPressed ? DFCS_PUSHED : 0) | (bDisabled ? DFCS_INACTIVE : 0));
    }
    ::ReleaseDC(hCanvas, hDC);
    std::vector<uint32_t> pixels = ReadPixels(hCanvas, rc);
    ::DestroyWindow(hCanvas);
    return pixels;
}

}  // namespace

TEST_F(ColorPickerTest, ArrowIsTheThemesDropDownButtonOrTheClassicScrollArrow)
{
    CVisualStyle probe;
    const bool bThemed = probe.IsAppThemed() != 0;
    // Checks that the run really has the look it was set up for; without this, the classic run
    // could pass by comparing the themed arrow twice.
    EXPECT_EQ(bThemed, !ClassicRun()) << (ClassicRun() ? "theming was switched off for this run"
                                                       : "the prefix carries Wine's own visual style");
    const struct {
        const char* pszName;
        bool bOpen, bEnabled;
    } kCases[] = {
        {"Closed", false, true},
        {"OpenIsPressed", true, true},
        {"Disabled", false, false},
    };
    for (const auto& c : kCases) {
        m_picker.EnableWindow(c.bEnabled);
        HWND hPopup = c.bOpen ? OpenPopup() : nullptr;
        // Paints at once instead of waiting for the next paint message, so the pixels read below
        // belong to this case's state.
        m_picker.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        Pump();
        const RECT rcArrow = m_picker.m_rcArrow;
        const std::vector<uint32_t> actual = ReadPixels(m_picker.m_hWnd, rcArrow);
        const std::vector<uint32_t> expected =
            ExpectedArrow(m_picker.m_hWnd, rcArrow, bThemed, c.bOpen, !c.bEnabled);
        size_t nDiffer = 0;
        // Counts the differing pixels, as a comparison is 1 when it is true. Both lists come from
        // rectangles of the same size, so they share their indexes.
        for (size_t i = 0; i < actual.size(); ++i) nDiffer += actual[i] != expected[i];
        EXPECT_EQ(nDiffer, 0u) << c.pszName << ": pixels of the arrow differ from the "
                               << (bThemed ? "theme's drop-down button" : "classic scroll arrow");
        // The popup must be gone before the next case, which disables the picker and expects an
        // arrow that is not pressed.
        if (hPopup) Key(hPopup, VK_ESCAPE);
    }
    m_picker.EnableWindow(true);
}

namespace {

// A non-zero answer to HCBT_CREATEWND makes the window creation fail. Child windows pass, as do
// top-level windows without the popup style; other hook codes go on to the next hook.
LRESULT CALLBACK RefusePopups(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTW* pCreate = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        if ((pCreate->style & WS_POPUP) && !(pCreate->style & WS_CHILD)) return 1;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

TEST_F(ColorPickerTest, APopupThatCannotBeCreatedLeavesThePickerClosedAndTheParentStillHearsTheDropDown)
{
    m_picker.SetColor(kRed);
    // Limited to this thread, which is why no module handle is needed. It is removed right after
    // the click, so the second half of the test can open a popup normally.
    HHOOK hHook = ::SetWindowsHookExW(WH_CBT, &RefusePopups, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    ::SendMessageW(m_picker.m_hWnd, BM_CLICK, 0, 0);
    Pump();
    ::UnhookWindowsHookEx(hHook);
    EXPECT_FALSE(m_picker.m_bPopupOpen);
    EXPECT_EQ(::GetCapture(), nullptr);
    // The dropdown notification is sent even though no window came up, and no closing entry
    // follows it. A parent must not count on the two being paired.
    EXPECT_EQ(m_parent.Take(), (Names{"dropdown 0000FF"}));

    HWND hPopup = OpenPopup();  // the next click opens one
    ASSERT_NE(hPopup, nullptr);
    EXPECT_TRUE(m_picker.m_bPopupOpen);
    Key(hPopup, VK_ESCAPE);
}

TEST_F(ColorPickerTest, PopupStaysOnTheScreenAtTheRightAndBottomEdges)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    // Leaves less than 160 pixels to the right of the picker and less than 90 below the parent's
    // top. Fourteen cells of 18 already take 252, so the popup cannot open at its usual place
    // below the picker.
    m_parent.SetWindowPos(nullptr, cxScreen - 160, cyScreen - 90, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    RECT rcPopup{}, rcPicker{};
    ::GetWindowRect(hPopup, &rcPopup);
    m_picker.GetWindowRect(&rcPicker);
    EXPECT_EQ(rcPopup.right, cxScreen) << "moved left to end at the screen's right edge";
    // At the bottom the popup moves to the other side of the picker instead of being pushed up
    // over it, so the picker stays visible.
    EXPECT_EQ(rcPopup.bottom, rcPicker.top) << "moved above the picker";
    Key(hPopup, VK_ESCAPE);
}

TEST(ColorPickerObject, StartsClosedWithButtonFaceAndTheMoreCaption)
{
    // The object is built through its runtime class factory and has no window. The test owns it
    // and deletes it at the end.
    CColorPicker* pPicker = CColorPicker::CreateObject();
    ASSERT_NE(pPicker, nullptr);
    EXPECT_STREQ(pPicker->GetRuntimeClass()->m_lpszClassName, "CColorPicker");
    EXPECT_EQ(Hex(pPicker->GetColor()), Hex(::GetSysColor(COLOR_BTNFACE)));
    EXPECT_FALSE(pPicker->m_bPopupOpen);
    EXPECT_EQ(pPicker->m_strMoreText, u"More Colors...");
    pPicker->SetColor(kRed);  // no window yet: stored only
    EXPECT_EQ(Hex(pPicker->GetColor()), Hex(kRed));
    delete pPicker;
}

namespace {

// The pair carries the owner to look for in its first half and receives the tooltip in its second.
// Checking the owner skips tooltips of other windows on the thread; FALSE ends the enumeration at
// the first match.
BOOL CALLBACK FindToolTip(HWND hWnd, LPARAM lParam)
{
    auto* pFound = reinterpret_cast<std::pair<HWND, HWND>*>(lParam);
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    if (::lstrcmpiW(szClass, TOOLTIPS_CLASSW) == 0 && ::GetWindow(hWnd, GW_OWNER) == pFound->first) {
        pFound->second = hWnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

TEST_F(ColorPickerTest, EveryCellHasATooltipWithItsColoursName)
{
    HWND hPopup = OpenPopup();
    ASSERT_NE(hPopup, nullptr);
    std::pair<HWND, HWND> found{hPopup, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindToolTip, reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found.second, nullptr) << "the popup has no tooltip control";
    ASSERT_EQ(::SendMessageW(found.second, TTM_GETTOOLCOUNT, 0, 0), NAMED_COLOR_COUNT);
    // The first and last cells and two between. Cell 123 is in column 11 of row 8, and cell 139 in
    // column 13 of row 9, so both the remainder and the division are put to the test.
    for (int i : {0, 40, 123, 139}) {
        wchar_t szText[80] = {};
        TTTOOLINFOW ti{};
        // The control checks the structure's size before it fills it in, and it copies the text
        // into the caller's buffer, so both are set before the message is sent.
        ti.cbSize = sizeof(ti);
        ti.lpszText = szText;
        ASSERT_TRUE(::SendMessageW(found.second, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&ti)));
        EXPECT_EQ(FromWinText(szText), CString(s_namedColors[i].pszName)) << "tool " << i;
        // The tools share one id, so a cell's tool is identified by its rectangle and its place in
        // the list.
        EXPECT_EQ(ti.uId, 1u) << "tool " << i;
        EXPECT_EQ(ti.rect.left, m_nMargin + (i % 14) * m_nCell) << "tool " << i;
        EXPECT_EQ(ti.rect.top, m_nMargin + (i / 14) * m_nCell) << "tool " << i;
        EXPECT_EQ(ti.rect.right - ti.rect.left, m_nCell) << "tool " << i;
    }
    Key(hPopup, VK_ESCAPE);
}

TEST_F(ColorPickerTest, DataExchangeLoadsAndSavesTheColour)
{
    COLORREF crMember = kFuchsia;
    CDataExchange load(&m_parent, false);
    DDX_ColorPicker(&load, kPickerId, crMember);
    EXPECT_EQ(Hex(m_picker.GetColor()), Hex(kFuchsia));
    // Changed after loading, so the save has to read the control and cannot pass by leaving the
    // member as it was.
    m_picker.SetColor(kRed);
    CDataExchange save(&m_parent, true);
    DDX_ColorPicker(&save, kPickerId, crMember);
    EXPECT_EQ(Hex(crMember), Hex(kRed));
    // An id without a picker object is left alone.
    COLORREF crOther = kUnlisted;
    // No control has this id, and the member must come back unchanged instead of being filled with
    // a default.
    DDX_ColorPicker(&save, 4242, crOther);
    EXPECT_EQ(crOther, kUnlisted);
}

TEST(VisualStyleLibrary, FindsTheThemeLibraryAndReleasesOnlyWhatItLoaded)
{
    // Holding a reference makes the library already loaded for the first half, so the style object
    // has to borrow it and leave it loaded when it ends.
    CScopedModule held(::LoadLibraryW(L"UxTheme.dll"));
    ASSERT_TRUE(held);
    {
        CVisualStyle style;
        EXPECT_EQ(style.m_hModule, held.Get());
        EXPECT_FALSE(style.m_bFreeModule) << "the library was already loaded";
        EXPECT_NE(style.m_pfnOpenThemeData, nullptr);
        EXPECT_NE(style.m_pfnCloseThemeData, nullptr);
        EXPECT_NE(style.m_pfnDrawThemeBackground, nullptr);
        EXPECT_NE(style.m_pfnIsAppThemed, nullptr);
    }
    held.Reset();
    // The second half needs the library to be out of the process. Something else may still hold
    // it, such as the theming switch of a classic run, and then this part is skipped.
    if (!::GetModuleHandleW(L"UxTheme.dll")) {
        {
            CVisualStyle style;
            EXPECT_TRUE(style.m_bFreeModule);
            EXPECT_NE(::GetModuleHandleW(L"UxTheme.dll"), nullptr);
        }
        // The inner scope has ended the style object by now, and its destructor must have released
        // the reference it took.
        EXPECT_EQ(::GetModuleHandleW(L"UxTheme.dll"), nullptr) << "the library it loaded stayed loaded";
    }
}

TEST(VisualStyleLibrary, OpensTheComboBoxThemeOnceForRepeatedPaints)
{
    CVisualStyle style;
    const wchar_t* pszClass = AfxRegisterWndClass(0);
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, pszClass, L"Theme Test", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    // Without a visual style there is no theme to open, so the rest could not succeed.
    if (!style.IsAppThemed()) GTEST_SKIP() << "this prefix carries no visual style";
    THEME_HANDLE hTheme = style.Open(window.m_hWnd, u"COMBOBOX");
    ASSERT_NE(hTheme, nullptr);
    // The class name matches regardless of case, and a second Open hands back the handle it
    // already has, so repeated paints do not open the theme again.
    EXPECT_EQ(style.Open(window.m_hWnd, u"ComboBox"), hTheme);
    HDC hDC = ::GetDC(window.m_hWnd);
    RECT rc{0, 0, 17, 17};
    EXPECT_EQ(style.PaintBackground(hDC, 1, 1, &rc, &rc), 0);
    ::ReleaseDC(window.m_hWnd, hDC);
    EXPECT_EQ(style.Close(true), 0);
    // Close(true) reports success but keeps the handle for the next paint; Close(false) really
    // lets it go and clears the member.
    EXPECT_EQ(style.m_hTheme, hTheme);
    EXPECT_EQ(style.Close(false), 0);
    EXPECT_EQ(style.m_hTheme, nullptr);
    window.DestroyWindow();
}
