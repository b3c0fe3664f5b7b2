// The General page's events list over many events: a virtual list that opens at once, keeps
// moving, adding, editing and deleting rows, fits its columns to a bounded number of rows, and
// keeps its hidden End Date and Color columns shut.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>

#include "module/DialogExports.h"
#include "module/Extension.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"

namespace {

const char kList[] = "events list";

CString Record(int n)
{
    const std::string str = "Event " + std::to_string(n) + "|2024-01-01|10:00|||#C0C0C0|https://example.org/" +
                            std::to_string(n) + "|notes " + std::to_string(n);
    return CString::FromUtf8(str);
}

void FillEvents(CTessaroExtension& object, int nCount)
{
    object.m_settings.m_nDataSource = 5;
    object.m_settings.m_events.RemoveAll();
    object.m_settings.m_events.Reserve(nCount);
    for (int i = 0; i < nCount; ++i) object.m_settings.m_events.Add(Record(i));
}

// The object's sheet, as the host opens it (1 OK, 2 cancelled), and in rnOpenMs the time from
// the start to the sheet painted once.
int RunSheet(CTessaroExtension& object, const CModalDriver::Script& script, DWORD* pnOpenMs = nullptr)
{
    const DWORD dwStart = ::GetTickCount();
    return static_cast<int>(CModalDriver::Run(
        CWindowMatch::Sheet(L"Ordalen"), [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; },
        [&](CModalWindow& sheet) {
            ::RedrawWindow(sheet.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (pnOpenMs) *pnOpenMs = ::GetTickCount() - dwStart;
            script(sheet);
        },
        120000));
}

HWND List(CModalWindow& page) { return page.Control(IDC_GENERAL_EVENTS, kList); }

CString CellText(HWND hList, int nRow, int nColumn)
{
    wchar_t sz[512] = {0};
    ListView_GetItemText(hList, nRow, nColumn, sz, 512);
    return FromWinText(sz);
}

int ColumnWidth(HWND hList, int nColumn) { return ListView_GetColumnWidth(hList, nColumn); }

// What the list takes for a cell showing the text: its width in the list's font and the margins.
int CellWidth(HWND hList, const wchar_t* pszText)
{
    return static_cast<int>(::SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(pszText))) + 12;
}

void InEventEditor(const std::function<void()>& fnOpen, const CModalDriver::Script& script)
{
    CModalDriver::Run(L"Event", [&] { fnOpen(); return INT_PTR{0}; }, script);
}

void SetTitle(CModalWindow& editor, const wchar_t* pszTitle)
{
    ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), pszTitle);
    editor.Click(IDOK, "OK");
}

// The header's notification of column nColumn to the list, as the header sends it; its result.
LRESULT HeaderNotify(HWND hList, UINT nCode, int nColumn)
{
    HWND hHeader = ListView_GetHeader(hList);
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = 80;
    NMHEADERW nm{};
    nm.hdr.hwndFrom = hHeader;
    nm.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hHeader));
    nm.hdr.code = nCode;
    nm.iItem = nColumn;
    nm.iButton = 0;
    nm.pitem = &item;
    return ::SendMessageW(hList, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

}  // namespace

TEST(EventListTest, AHundredThousandEventsOpenAtOnceAndEveryListActionWorks)
{
    const int kCount = 100000;
    CTessaroExtension object;
    FillEvents(object, kCount);
    DWORD dwOpenMs = 0;
    int nResult = RunSheet(
        object,
        [&](CModalWindow& sheet) {
            CModalWindow general = sheet.Page();
            HWND hList = List(general);
            ASSERT_EQ(ListView_GetItemCount(hList), kCount);
            EXPECT_EQ(CellText(hList, kCount - 1, 0), u"Event 99999");
            EXPECT_EQ(CellText(hList, kCount - 1, 6), u"https://example.org/99999");
            EXPECT_EQ(ColumnWidth(hList, 3), 0);
            EXPECT_EQ(ColumnWidth(hList, 5), 0);
            // The last row one up; then edited, the first deleted and one added.
            general.ListSelect(IDC_GENERAL_EVENTS, kList, kCount - 1);
            general.Click(IDC_GENERAL_MOVE_UP, "Move Up");
            EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), kCount - 2);
            EXPECT_EQ(CellText(hList, kCount - 2, 0), u"Event 99999");
            InEventEditor([&] { general.Click(IDC_GENERAL_EDIT, "Edit..."); },
                          [](CModalWindow& editor) { SetTitle(editor, L"Edited"); });
            EXPECT_EQ(CellText(hList, kCount - 2, 0), u"Edited");
            general.ListSelect(IDC_GENERAL_EVENTS, kList, 0);
            general.Click(IDC_GENERAL_DELETE, "Delete");
            EXPECT_EQ(ListView_GetItemCount(hList), kCount - 1);
            EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), -1) << "the deleted row's selection went with it";
            EXPECT_EQ(CellText(hList, 0, 0), u"Event 1");
            InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                          [](CModalWindow& editor) { SetTitle(editor, L"Added"); });
            EXPECT_EQ(ListView_GetItemCount(hList), kCount);
            EXPECT_EQ(CellText(hList, kCount - 1, 0), u"Added");
            sheet.Click(IDOK, "OK");
        },
        &dwOpenMs);
    EXPECT_EQ(nResult, 1);
    // Far below the minutes a list of rows inserted one by one took; the target is 2 s.
    EXPECT_LT(dwOpenMs, 20000u) << "the sheet took " << dwOpenMs << " ms to open";
    std::printf("a sheet over %d events opened in %lu ms\n", kCount, static_cast<unsigned long>(dwOpenMs));
    const CStringArray& events = object.m_settings.m_events;
    ASSERT_EQ(events.GetSize(), kCount);
    EXPECT_EQ(events[0], Record(1));
    EXPECT_EQ(events[kCount - 4], Record(kCount - 3));
    EXPECT_EQ(events[kCount - 3], u"Edited|2024-01-01|10:00|||#C0C0C0|https://example.org/99999|notes 99999");
    EXPECT_EQ(events[kCount - 2], Record(kCount - 2));
    EXPECT_EQ(events[kCount - 1], u"Added|||||#C0C0C0|");
}

TEST(EventListTest, ColumnsFitARowAddedOrEditedAndABoundedNumberOfOthers)
{
    CTessaroExtension object;
    FillEvents(object, 5000);
    for (int i = 0; i < 5000; ++i) object.m_settings.m_events[i] = u"Ordinary event|2024-01-01";
    // A row the list does not measure when it opens: not among the first 500, nor among the
    // 500 spread over the other 4,500 (every ninth from row 500), nor in view.
    const wchar_t kLong[] = L"An event whose name is much longer than any other in the list";
    object.m_settings.m_events[3001] = u"An event whose name is much longer than any other in the list|2024-01-01";
    int nResult = RunSheet(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        HWND hList = List(general);
        const int nOpened = ColumnWidth(hList, 0);
        EXPECT_EQ(nOpened, CellWidth(hList, L"Ordinary event")) << "the widest of the rows measured";
        InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                      [&](CModalWindow& editor) { SetTitle(editor, kLong); });
        EXPECT_EQ(ColumnWidth(hList, 0), CellWidth(hList, kLong)) << "fitted to the added row";
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 5000);
        InEventEditor([&] { general.Click(IDC_GENERAL_EDIT, "Edit..."); },
                      [&](CModalWindow& editor) { SetTitle(editor, L"Short"); });
        EXPECT_EQ(ColumnWidth(hList, 0), nOpened) << "fitted again after the edit";
        // In view, row 3001 counts: a double click on a divider fits the columns.
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 3001);
        HeaderNotify(hList, HDN_DIVIDERDBLCLICKW, 0);
        EXPECT_EQ(ColumnWidth(hList, 0), CellWidth(hList, kLong));
        EXPECT_EQ(ColumnWidth(hList, 3), 0);
        EXPECT_EQ(ColumnWidth(hList, 5), 0);
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

TEST(EventListTest, TheHiddenColumnsCannotBeDraggedOrFittedOpen)
{
    CTessaroExtension object;
    FillEvents(object, 20);
    int nResult = RunSheet(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        HWND hList = List(general);
        HWND hHeader = ListView_GetHeader(hList);
        auto expectShut = [&](const char* pszAfter) {
            EXPECT_EQ(ColumnWidth(hList, 3), 0) << "End Date after " << pszAfter;
            EXPECT_EQ(ColumnWidth(hList, 5), 0) << "Color after " << pszAfter;
        };
        for (int nColumn : {3, 5}) {
            EXPECT_EQ(HeaderNotify(hList, HDN_BEGINTRACKW, nColumn), TRUE) << "a drag of column " << nColumn;
            EXPECT_EQ(HeaderNotify(hList, HDN_ITEMCHANGINGW, nColumn), TRUE) << "a width for column " << nColumn;
            HeaderNotify(hList, HDN_DIVIDERDBLCLICKW, nColumn);
            expectShut("a double click on its divider");
        }
        EXPECT_EQ(HeaderNotify(hList, HDN_BEGINTRACKW, 2), FALSE) << "the shown columns can be dragged";
        // The mouse on the dividers the hidden columns share with the columns before them.
        for (int nColumn : {3, 5}) {
            for (int dx : {-2, 0, 1, 3}) {
                RECT rc{};
                Header_GetItemRect(hHeader, nColumn, &rc);
                const POINT pt{rc.left + dx, (rc.top + rc.bottom) / 2};
                CModalWindow::MouseDown(hHeader, pt);
                CModalWindow::MouseMove(hHeader, POINT{pt.x + 40, pt.y});
                CModalWindow::MouseMove(hHeader, POINT{pt.x + 80, pt.y});
                CModalWindow::MouseUp(hHeader, POINT{pt.x + 80, pt.y});
                general.Pump();
                expectShut("a drag");
                ::PostMessageW(hHeader, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
                CModalWindow::MouseUp(hHeader, pt);
                general.Pump();
                expectShut("a double click");
            }
        }
        ::SetFocus(hList);
        general.CtrlKey(VK_ADD);
        expectShut("Ctrl+Plus");
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

TEST(EventListTest, TypingATitlesFirstLettersSelectsItsRow)
{
    CTessaroExtension object;
    FillEvents(object, 0);
    for (const char16_t* psz : {u"Alpha|2024-01-01", u"Beta|2024-01-02", u"Gamma|2024-01-03", u"gala|2024-01-04"})
        object.m_settings.m_events.Add(psz);
    int nResult = RunSheet(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        ::SetFocus(List(general));
        general.Type(u"gal");
        EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), 3) << "the title beginning so, in any letter case";
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

TEST(EventListTest, ScreenshotOfTheGeneralPageWithManyEvents)
{
    CTessaroExtension object;
    FillEvents(object, 100000);
    int nResult = RunSheet(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 54321);
        sheet.Screenshot("general-many-events");
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

// Not run by the tests (a benchmark): the time from the sheet's start to its first paint over
// 10,000, 100,000 and 1,000,000 events (tests/bench/sheet-open-bench.sh runs it).
TEST(EventListTest, DISABLED_OpenTimes)
{
    for (int nCount : {10000, 100000, 1000000}) {
        CTessaroExtension object;
        FillEvents(object, nCount);
        DWORD dwOpenMs = 0;
        RunSheet(object, [](CModalWindow& sheet) { sheet.Cancel(); }, &dwOpenMs);
        std::printf("open-time events=%d ms=%lu\n", nCount, static_cast<unsigned long>(dwOpenMs));
    }
}
