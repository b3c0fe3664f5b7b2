// The property sheet in its real modal loop: the General and Style pages over
// an object's settings, driven by window messages as a person's clicks send them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Extension.h"
#include "core/ModuleState.h"
#include "platform/Archive.h"
#include "platform/Database.h"
#include "platform/File.h"
#include "platform/Shell_win.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "ui/PropertiesExport.h"
#include "ui/controls/ColorPickerRules.h"

namespace {

const char kList[] = "events list";

// The object's block as the host stores it, and the object back from one.
std::string Block(CTessaroExtension& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    const unsigned char* p = file.GetBuffer();
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(file.GetLength())) : std::string();
}

void Load(CTessaroExtension& object, const std::string& strBytes)
{
    CMemFile file(strBytes.data(), strBytes.size());
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    ar.Close();
}

std::string ReadTestData(const char* pszName)
{
    std::string strBytes;
    std::string strPath = std::string(ORDALEN_TEST_DATA) + "/" + pszName;
    if (FILE* f = std::fopen(strPath.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) strBytes.append(buf, n);
        std::fclose(f);
    }
    return strBytes;
}

CString AccessDatabase(const char* pszName)
{
    return CString::FromUtf8(std::string(ORDALEN_TEST_DATA) + "/access/" + pszName);
}

// The page showing in the sheet, as a window of its own for the driver.
CModalWindow Page(CModalWindow& sheet)
{
    return CModalWindow(reinterpret_cast<HWND>(::SendMessageW(sheet.Handle(), PSM_GETCURRENTPAGEHWND, 0, 0)));
}

// Ends the sheet with its OK or Cancel button (0: the way Escape does). The sheet's own loop takes it
// down only after the script returns; a sheet that accepted the button has no
// current page any more and is hidden here so that the driver sees it ended.
void Finish(CModalWindow& sheet, int nButton)
{
    if (nButton) sheet.Click(nButton, nButton == IDOK ? "OK" : "Cancel");
    else sheet.Cancel();
    HWND hPage = reinterpret_cast<HWND>(::SendMessageW(sheet.Handle(), PSM_GETCURRENTPAGEHWND, 0, 0));
    // Cancel always ends it.
    if (!hPage || nButton != IDOK) ::ShowWindow(sheet.Handle(), SW_HIDE);
}

// A click on tab nPage: the page left saves its controls (and may refuse).
void SelectTab(CModalWindow& sheet, int nPage)
{
    ::SendMessageW(sheet.Handle(), PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    sheet.Pump();
}

// A person's choice of entry nIndex in a drop-down list: the owner hears CBN_SELCHANGE.
void ChooseEntry(CModalWindow& page, int nId, const char* pszName, int nIndex)
{
    HWND hCombo = page.Control(nId, pszName);
    ::SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    ::SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
    page.Pump();
}

int ComboSelection(CModalWindow& page, int nId, const char* pszName)
{
    return static_cast<int>(::SendMessageW(page.Control(nId, pszName), CB_GETCURSEL, 0, 0));
}

std::vector<CString> ComboEntries(CModalWindow& page, int nId, const char* pszName)
{
    HWND hCombo = page.Control(nId, pszName);
    std::vector<CString> entries;
    int nCount = static_cast<int>(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        wchar_t sz[512] = {0};
        ::SendMessageW(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        entries.push_back(FromWinText(sz));
    }
    return entries;
}

int RowCount(CModalWindow& page)
{
    return static_cast<int>(::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_GETITEMCOUNT, 0, 0));
}

CString Cell(CModalWindow& page, int nRow, int nColumn)
{
    wchar_t sz[1024] = {0};
    LVITEMW item{};
    item.iSubItem = nColumn;
    item.pszText = sz;
    item.cchTextMax = 1024;
    ::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_GETITEMTEXTW, static_cast<WPARAM>(nRow),
                   reinterpret_cast<LPARAM>(&item));
    return FromWinText(sz);
}

// The seven cells of a row joined by "|", as a record of seven fields.
CString RowText(CModalWindow& page, int nRow)
{
    CString str = Cell(page, nRow, 0);
    for (int c = 1; c < 7; ++c) str += u"|" + Cell(page, nRow, c);
    return str;
}

int ColumnWidth(CModalWindow& page, int nColumn)
{
    return static_cast<int>(
        ::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nColumn), 0));
}

// A click on a row: it becomes the selected and focused one.
void SelectRow(CModalWindow& page, int nRow)
{
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_SETITEMSTATE, static_cast<WPARAM>(nRow),
                   reinterpret_cast<LPARAM>(&item));
    page.Pump();
}

int SelectedRow(CModalWindow& page)
{
    return static_cast<int>(::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_GETNEXTITEM,
                                           static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// The notification a double click on a row sends to the page.
LRESULT DoubleClickRow(CModalWindow& page, int nRow)
{
    NMITEMACTIVATE nm{};
    nm.hdr.hwndFrom = page.Control(IDC_GENERAL_EVENTS, kList);
    nm.hdr.idFrom = IDC_GENERAL_EVENTS;
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = nRow;
    return ::SendMessageW(page.Handle(), WM_NOTIFY, IDC_GENERAL_EVENTS, reinterpret_cast<LPARAM>(&nm));
}

// Runs the event editor that the action opens, with the script on it.
void InEventEditor(const std::function<void()>& fnOpen, const CModalDriver::Script& script)
{
    CModalDriver::Run(L"Event", [&] { fnOpen(); return INT_PTR{0}; }, script);
}

// Every path the shell was asked to open.
std::vector<CString>& OpenedDocuments()
{
    static std::vector<CString> s_paths;
    return s_paths;
}

bool RecordOpen(const CString& strPath)
{
    OpenedDocuments().push_back(strPath);
    return true;
}

// The message box a refused exchange shows over the sheet: its texts, then Enter.
HWND g_hSheet = nullptr;
CString g_strBoxText;

BOOL CALLBACK CollectStaticText(HWND hChild, LPARAM)
{
    wchar_t szClass[32] = {0};
    ::GetClassNameW(hChild, szClass, 32);
    if (lstrcmpiW(szClass, L"Static") == 0) {
        wchar_t sz[512] = {0};
        ::GetWindowTextW(hChild, sz, 512);
        g_strBoxText += FromWinText(sz);
    }
    return TRUE;
}

BOOL CALLBACK FindMessageBox(HWND hWnd, LPARAM lParam)
{
    wchar_t szCaption[64] = {0};
    ::GetWindowTextW(hWnd, szCaption, 64);
    if (hWnd != g_hSheet && ::IsWindowVisible(hWnd) && lstrcmpW(szCaption, L"Ordalen") == 0) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hBox = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&hBox));
    if (!hBox) return;
    ::EnumChildWindows(hBox, CollectStaticText, 0);
    ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
}

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenedDocuments().clear();
        m_pfnOldOpen = SetShellOpenHandler(RecordOpen);
        m_pfnOldReporter = SetDatabaseErrorReporter(RecordDatabaseError);
        DatabaseErrors().clear();
    }
    void TearDown() override
    {
        SetShellOpenHandler(m_pfnOldOpen);
        SetDatabaseErrorReporter(m_pfnOldReporter);
    }

    // The object's sheet, as the host opens it; 1 OK, 2 cancelled.
    int Run(CTessaroExtension& object, const CModalDriver::Script& script)
    {
        return static_cast<int>(
            CModalDriver::Run(L"Ordalen", [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; }, script));
    }

    // An object restored from the block with every stored setting changed.
    static void LoadEdited(CTessaroExtension& object) { Load(object, ReadTestData("edited-object.block")); }

    static std::vector<CString>& DatabaseErrors()
    {
        static std::vector<CString> s_errors;
        return s_errors;
    }
    static void RecordDatabaseError(const CString& strMessage, unsigned int) { DatabaseErrors().push_back(strMessage); }

private:
    PFN_ShellOpenDocument m_pfnOldOpen = nullptr;
    PFN_DatabaseErrorReporter m_pfnOldReporter = nullptr;
};

}  // namespace

TEST_F(PropertySheetTest, OkWithoutChangesWritesEverySettingBackAndStoresTheBreakpointOnce)
{
    for (bool bVisitStyle : {false, true}) {
        SCOPED_TRACE(bVisitStyle ? "Style page visited" : "Style page never shown");
        CTessaroExtension object;
        LoadEdited(object);
        object.LoadBreakpointData(7, 0);
        CTessaroExtension expected;
        LoadEdited(expected);
        expected.LoadBreakpointData(7, 0);
        expected.StoreBreakpointData();
        // Records of fewer than seven fields come back with seven.
        ASSERT_EQ(expected.m_events.GetSize(), 4);
        ASSERT_EQ(expected.m_events[0], u"ONLY TITLE");
        expected.m_events[0] = u"ONLY TITLE||||||";
        ASSERT_EQ(expected.m_events[3], u"");
        expected.m_events[3] = u"||||||";
        ASSERT_NE(Block(object), Block(expected)) << "the breakpoint entry must be new";
        int nResult = Run(object, [&](CModalWindow& sheet) {
            // The stored font is not installed and both sizes are off the list.
            if (bVisitStyle) {
                SelectTab(sheet, 1);
                CModalWindow style = Page(sheet);
                EXPECT_EQ(ComboSelection(style, IDC_STYLE_FONT_SIZE, "font size"), -1);
                EXPECT_EQ(ComboSelection(style, IDC_STYLE_DAY_FONT_SIZE, "day font size"), -1);
                style.ExpectText(IDC_STYLE_TIME_WIDTH, "time column width", u"65535");
                style.ExpectText(IDC_STYLE_BORDER_WIDTH, "border width", u"-1");
            }
            Finish(sheet, IDOK);
        });
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Block(object), Block(expected));
    }
}

TEST_F(PropertySheetTest, CancelChangesNothingEvenAfterTheTableListReselected)
{
    CTessaroExtension object;
    object.m_nDataSource = 3;
    object.m_strDataFile = AccessDatabase("events.mdb");
    object.m_strTableName = u"No such table";
    object.LoadBreakpointData(3, 0);
    const std::string strBefore = Block(object);
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = Page(sheet);
        // Opening the page listed the tables and selected the first for the missing name.
        EXPECT_EQ(ComboSelection(general, IDC_GENERAL_TABLE, "table"), 0);
        general.ExpectText(IDC_GENERAL_TABLE, "table", u"Events");
        ChooseEntry(general, IDC_GENERAL_TABLE, "table", 2);
        general.ExpectText(IDC_GENERAL_TABLE, "table", u"Empty");
        SelectTab(sheet, 1);
        Finish(sheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, 2);
    EXPECT_EQ(Block(object), strBefore);
    EXPECT_TRUE(DatabaseErrors().empty());
}

TEST_F(PropertySheetTest, AccessTablesAreListedAgainAfterAChangeOfKindAndTheSelectionIsStored)
{
    struct CCase {
        const char* pszName;
        const char16_t* pszStored;
        const char16_t* pszSelected;
    };
    const CCase cases[] = {
        {"missing name selects the first", u"Calendar", u"Events"},
        {"empty name selects the first", u"", u"Events"},
        {"stored name kept", u"My Events", u"My Events"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTessaroExtension object;
        object.m_nDataSource = 3;
        object.m_strDataFile = AccessDatabase("events.mdb");
        object.m_strTableName = c.pszStored;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            CModalWindow general = Page(sheet);
            const std::vector<CString> tables{u"Events", u"Typed", u"Empty", u"My Events"};
            EXPECT_EQ(ComboEntries(general, IDC_GENERAL_TABLE, "table"), tables);
            general.ExpectVisible(IDC_GENERAL_TABLE, "table", true);
            ChooseEntry(general, IDC_GENERAL_DATA_SOURCE, "data source", 5);
            general.ExpectVisible(IDC_GENERAL_TABLE, "table", false);
            general.ExpectVisible(IDC_GENERAL_EVENTS, kList, true);
            // The list is refilled from the file name as it stands now.
            ::SendMessageW(general.Control(IDC_GENERAL_TABLE, "table"), CB_RESETCONTENT, 0, 0);
            ChooseEntry(general, IDC_GENERAL_DATA_SOURCE, "data source", 3);
            EXPECT_EQ(ComboEntries(general, IDC_GENERAL_TABLE, "table"), tables);
            general.ExpectText(IDC_GENERAL_TABLE, "table", c.pszSelected);
            Finish(sheet, IDOK);
        });
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(object.m_strTableName, c.pszSelected);
        EXPECT_EQ(object.m_nDataSource, 3);
    }
}

TEST_F(PropertySheetTest, EachKindShowsItsOwnControlsWithoutOverlapAndTypedTextSurvives)
{
    CTessaroExtension object;
    object.m_nDataSource = 0;
    object.m_strDataFile = u"C:\\data\\events.csv";
    // Every control the kinds share the box with; a shown set never overlaps itself.
    const int anIds[] = {IDC_GENERAL_DATA_FILE,          IDC_GENERAL_FILE_LABEL,          IDC_GENERAL_BROWSE,
                         IDC_GENERAL_MYSQL_SERVER_LABEL, IDC_GENERAL_MYSQL_SERVER,        IDC_GENERAL_MYSQL_DATABASE_LABEL,
                         IDC_GENERAL_MYSQL_DATABASE,     IDC_GENERAL_MYSQL_USER_LABEL,    IDC_GENERAL_MYSQL_USER,
                         IDC_GENERAL_MYSQL_PASSWORD_LABEL, IDC_GENERAL_MYSQL_PASSWORD,    IDC_GENERAL_MYSQL_TABLE_LABEL,
                         IDC_GENERAL_MYSQL_TABLE,        IDC_GENERAL_MYSQL_FILTER_LABEL,  IDC_GENERAL_MYSQL_FILTER,
                         IDC_GENERAL_DATA_URL,           IDC_GENERAL_SEPARATOR,           IDC_GENERAL_SEPARATOR_LABEL,
                         IDC_GENERAL_TABLE,              IDC_GENERAL_TABLE_LABEL,         IDC_GENERAL_EVENTS,
                         IDC_GENERAL_ADD,                IDC_GENERAL_EDIT,                IDC_GENERAL_DELETE,
                         IDC_GENERAL_MOVE_UP,            IDC_GENERAL_MOVE_DOWN};
    const char* const apszShots[] = {"general-csv-local", "general-csv-online", "general-mysql",
                                     "general-access",    "general-json",       "general-none"};
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = Page(sheet);
        EXPECT_EQ(ComboEntries(general, IDC_GENERAL_DATA_SOURCE, "data source"),
                  (std::vector<CString>{u"CSV (local)", u"CSV (online)", u"MySQL (online)",
                                        u"MS Access Database (local)", u"JSON (online)", u"(none)"}));
        EXPECT_EQ(ComboEntries(general, IDC_GENERAL_FULL_WIDTH, "full width"),
                  (std::vector<CString>{u"false", u"true"}));
        ::SetWindowTextW(general.Control(IDC_GENERAL_SEPARATOR, "separator"), L";");
        for (int nKind = 0; nKind <= 5; ++nKind) {
            SCOPED_TRACE(nKind);
            ChooseEntry(general, IDC_GENERAL_DATA_SOURCE, "data source", nKind);
            std::vector<RECT> shown;
            for (int nId : anIds) {
                HWND h = general.Control(nId, "data source control");
                if (!::IsWindowVisible(h)) continue;
                RECT rc = general.ControlRect(nId, "data source control");
                for (const RECT& other : shown) {
                    RECT overlap;
                    EXPECT_FALSE(::IntersectRect(&overlap, &rc, &other)) << "control " << nId << " overlaps another";
                }
                shown.push_back(rc);
            }
            general.ExpectText(IDC_GENERAL_FILE_LABEL, "file label", nKind == 1 || nKind == 4 ? u"URL:" : u"Filename:");
            sheet.Screenshot(apszShots[nKind]);
        }
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_nDataSource, 5);
    EXPECT_EQ(object.m_strSeparator, u";") << "typed text survives the changes of kind";
    EXPECT_EQ(object.m_strDataFile, u"C:\\data\\events.csv");
}

TEST_F(PropertySheetTest, RecordsShowSevenCellsKeepTheirDescriptionAndComeBackWhole)
{
    CTessaroExtension object;
    object.m_events.RemoveAll();
    object.m_events.Add(u"Talk|2024-06-01|19:30");
    object.m_events.Add(u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/|Bring a friend");
    object.m_events.Add(u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = Page(sheet);
        ASSERT_EQ(RowCount(general), 3);
        EXPECT_EQ(RowText(general, 0), u"Talk|2024-06-01|19:30||||");
        EXPECT_EQ(RowText(general, 1), u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/");
        // End date and colour are there but take no room.
        EXPECT_EQ(ColumnWidth(general, 3), 0);
        EXPECT_EQ(ColumnWidth(general, 5), 0);
        for (int c : {0, 1, 2, 4, 6}) EXPECT_GE(ColumnWidth(general, c), 10) << "column " << c;
        // Moves carry every cell, the hidden ones and the description included.
        SelectRow(general, 1);
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(SelectedRow(general), 2);
        EXPECT_EQ(RowText(general, 2), u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/");
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(SelectedRow(general), 2) << "the last row stays last";
        SelectRow(general, 0);
        general.Click(IDC_GENERAL_MOVE_UP, "Move Up");
        EXPECT_EQ(RowText(general, 0), u"Talk|2024-06-01|19:30||||") << "the first row stays first";
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(RowText(general, 0), u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
        EXPECT_EQ(RowText(general, 1), u"Talk|2024-06-01|19:30||||");
        sheet.Screenshot("general-events");
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(object.m_events.GetSize(), 3);
    EXPECT_EQ(object.m_events[0], u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
    EXPECT_EQ(object.m_events[1], u"Talk|2024-06-01|19:30||||");
    EXPECT_EQ(object.m_events[2],
              u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/|Bring a friend");
}

TEST_F(PropertySheetTest, TheEventEditorAddsEditsAndDeletesRows)
{
    CTessaroExtension object;
    object.m_events.RemoveAll();
    object.m_events.Add(u"Gala|2024-09-01|20:00|2024-09-02|01:00|grey|https://example.org/gala|Black tie");
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = Page(sheet);
        // Nothing selected: Edit, Delete and the moves do nothing.
        for (int nId : {IDC_GENERAL_EDIT, IDC_GENERAL_DELETE, IDC_GENERAL_MOVE_UP, IDC_GENERAL_MOVE_DOWN})
            general.Click(nId, "list button");
        EXPECT_EQ(RowCount(general), 1);
        InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                      [&](CModalWindow& editor) {
                          editor.ExpectText(IDC_EVENT_TITLE, "title", u"");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Picnic");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_START_DATE, "start date"), L"2024-08-15");
                          editor.Click(IDOK, "OK");
                      });
        ASSERT_EQ(RowCount(general), 2);
        EXPECT_EQ(RowText(general, 1), u"Picnic|2024-08-15||||#C0C0C0|") << "no end date, the grey of a new event";
        EXPECT_EQ(SelectedRow(general), -1) << "adding does not select";
        // A cancelled editor changes nothing.
        InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                      [&](CModalWindow& editor) {
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Dropped");
                          editor.Click(IDCANCEL, "Cancel");
                      });
        EXPECT_EQ(RowCount(general), 2);
        // Editing a row whose colour cell has no "#": the editor writes #FFFFFF back.
        SelectRow(general, 0);
        LRESULT nNotifyResult = 1;
        InEventEditor([&] { nNotifyResult = DoubleClickRow(general, 0); },
                      [&](CModalWindow& editor) {
                          editor.ExpectText(IDC_EVENT_TITLE, "title", u"Gala");
                          editor.ExpectText(IDC_EVENT_START_TIME, "start time", u"20:00");
                          editor.ExpectText(IDC_EVENT_END_TIME, "end time", u"01:00");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Gala night");
                          editor.Click(IDOK, "OK");
                      });
        EXPECT_EQ(nNotifyResult, 0);
        EXPECT_EQ(Cell(general, 0, 0), u"Gala night");
        EXPECT_EQ(Cell(general, 0, 3), u"2024-09-02") << "the hidden end date passes through the editor";
        EXPECT_EQ(Cell(general, 0, 5), u"#FFFFFF");
        // Delete removes the selected row at once.
        SelectRow(general, 1);
        general.Click(IDC_GENERAL_DELETE, "Delete");
        EXPECT_EQ(RowCount(general), 1);
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(object.m_events.GetSize(), 1);
    EXPECT_EQ(object.m_events[0], u"Gala night|2024-09-01|20:00|2024-09-02|01:00|#FFFFFF|https://example.org/gala|Black tie")
        << "the edited row keeps its description";
}

TEST_F(PropertySheetTest, AnEmptyListComesBackEmpty)
{
    CTessaroExtension object;
    ASSERT_EQ(object.m_events.GetSize(), 3) << "a new object's sample events";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = Page(sheet);
        for (int i = 0; i < 3; ++i) {
            SelectRow(general, 0);
            general.Click(IDC_GENERAL_DELETE, "Delete");
        }
        EXPECT_EQ(RowCount(general), 0);
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(object.m_events.IsEmpty());
}

TEST_F(PropertySheetTest, StylePageStoresChosenSizesAndFamilyAndTypedNumbers)
{
    CTessaroExtension object;
    object.m_nFontSize = 12;
    object.m_nDayFontSize = 14;
    object.m_strFontName = u"No Such Family";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        SelectTab(sheet, 1);
        CModalWindow style = Page(sheet);
        std::vector<CString> sizes = ComboEntries(style, IDC_STYLE_FONT_SIZE, "font size");
        ASSERT_EQ(sizes.size(), 35u);
        EXPECT_EQ(sizes.front(), u"6");
        EXPECT_EQ(sizes[11], u"18");
        EXPECT_EQ(sizes.back(), u"160");
        EXPECT_EQ(ComboEntries(style, IDC_STYLE_DAY_FONT_SIZE, "day font size"), sizes);
        EXPECT_EQ(ComboSelection(style, IDC_STYLE_FONT_SIZE, "font size"), 6);
        EXPECT_EQ(ComboSelection(style, IDC_STYLE_DAY_FONT_SIZE, "day font size"), 8);
        std::vector<CString> families = ComboEntries(style, IDC_STYLE_FONT_NAME, "font family");
        ASSERT_FALSE(families.empty());
        EXPECT_EQ(families.front(), u"") << "the empty entry sorts first";
        // A family no entry begins with shows an Arial, when there is one.
        bool bArial = false;
        for (const CString& str : families) bArial = bArial || str.Left(5) == u"Arial";
        int nFamily = ComboSelection(style, IDC_STYLE_FONT_NAME, "font family");
        if (bArial) EXPECT_EQ(families[static_cast<size_t>(nFamily)].Left(5), u"Arial");
        else EXPECT_EQ(nFamily, -1);
        // The popup's accepted colour, as it reports it to the picker.
        ::SendMessageW(style.Control(IDC_STYLE_BACKGROUND, "background"), WM_PICKER_SELENDOK, 0x00336699, 0);
        ChooseEntry(style, IDC_STYLE_FONT_SIZE, "font size", 11);
        ChooseEntry(style, IDC_STYLE_FONT_NAME, "font family", 0);
        ::SetWindowTextW(style.Control(IDC_STYLE_PADDING, "padding"), L"500");
        sheet.Screenshot("style");
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_nFontSize, 18);
    EXPECT_EQ(object.m_nDayFontSize, 14) << "the two size lists are independent";
    EXPECT_EQ(object.m_strFontName, u"");
    EXPECT_EQ(object.m_nPadding, 500) << "typed numbers pass the spin's range";
    EXPECT_EQ(object.m_crBackground, 0x00336699);
    EXPECT_EQ(object.m_crText, 0) << "untouched pickers give back their colours";
    EXPECT_EQ(object.m_crBorder, 0xDDDDDD);
}

TEST_F(PropertySheetTest, LettersInANumberBoxKeepTheSheetOpenWithAMessage)
{
    CTessaroExtension object;
    const int nWidthBefore = object.m_nDateColumnWidth;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        SelectTab(sheet, 1);
        CModalWindow style = Page(sheet);
        ::SetWindowTextW(style.Control(IDC_STYLE_DATE_WIDTH, "date column width"), L"wide");
        g_hSheet = sheet.Handle();
        g_strBoxText.Empty();
        // The message box shares the sheet's caption: a timer finds the other window and answers it.
        UINT_PTR nTimer = ::SetTimer(nullptr, 0, 100, AnswerMessageBox);
        Finish(sheet, IDOK);
        ::KillTimer(nullptr, nTimer);
        CString strMessage = g_strBoxText;
        EXPECT_FALSE(strMessage.IsEmpty()) << "a message names the problem";
        EXPECT_TRUE(sheet.IsOpen());
        EXPECT_EQ(Page(sheet).Handle(), style.Handle()) << "the Style page stays showing";
        EXPECT_EQ(style.FocusedControlId(), IDC_STYLE_DATE_WIDTH);
        ::SetWindowTextW(style.Control(IDC_STYLE_DATE_WIDTH, "date column width"), L"120");
        Finish(sheet, IDOK);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_NE(nWidthBefore, 120);
    EXPECT_EQ(object.m_nDateColumnWidth, 120);
}

TEST_F(PropertySheetTest, HelpOnEitherPageOpensTheManualBesideTheModule)
{
    // Copies of the module under the names a host gives it, each loaded in
    // turn as the module whose file the Help button names.
    wchar_t szTemp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szTemp);
    std::wstring strFolder = std::wstring(szTemp) + L"ordalen-help-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(strFolder.c_str(), nullptr);
    wchar_t szModule[MAX_PATH];
    std::wstring strBuilt = std::wstring(szModule, ::GetModuleFileNameW(nullptr, szModule, MAX_PATH));
    strBuilt = strBuilt.substr(0, strBuilt.find_last_of(L"\\/") + 1) + L"Ordalen.uqvx";
    for (const wchar_t* pszName : {L"Ordalen.uqvx", L"Ordalen.qvx64"}) {
        std::wstring strCopy = strFolder + L"\\" + pszName;
        ASSERT_TRUE(::CopyFileW(strBuilt.c_str(), strCopy.c_str(), FALSE)) << "copy of " << CString(reinterpret_cast<const char16_t*>(pszName));
        HMODULE hCopy = ::LoadLibraryW(strCopy.c_str());
        ASSERT_NE(hCopy, nullptr);
        wchar_t szLoaded[MAX_PATH];
        ::GetModuleFileNameW(hCopy, szLoaded, MAX_PATH);
        std::wstring strLoaded = szLoaded;
        const CString strExpected =
            FromWinText((strLoaded.substr(0, strLoaded.find_last_of(L"\\/") + 1) + L"Ordalen.pdf").c_str());
        ModuleDetach();
        ASSERT_TRUE(ModuleAttach(hCopy));
        OpenedDocuments().clear();
        CTessaroExtension object;
        const std::string strBefore = Block(object);
        int nResult = Run(object, [&](CModalWindow& sheet) {
            sheet.ExpectVisible(IDHELP, "Help", true);
            sheet.ExpectEnabled(IDHELP, "Help", true);
            HWND hApply = ::GetDlgItem(sheet.Handle(), 0x3021);
        EXPECT_TRUE(!hApply || !::IsWindowVisible(hApply)) << "no Apply button";
            sheet.Click(IDHELP, "Help");
            SelectTab(sheet, 1);
            sheet.ExpectEnabled(IDHELP, "Help", true);
            sheet.Click(IDHELP, "Help");
            Finish(sheet, IDCANCEL);
        });
        ModuleDetach();
        ASSERT_TRUE(ModuleAttach(::GetModuleHandleW(nullptr)));
        ::FreeLibrary(hCopy);
        ::DeleteFileW(strCopy.c_str());
        EXPECT_EQ(nResult, 2);
        EXPECT_EQ(OpenedDocuments(), (std::vector<CString>{strExpected, strExpected})) << CString(reinterpret_cast<const char16_t*>(pszName));
        EXPECT_EQ(Block(object), strBefore);
    }
    ::RemoveDirectoryW(strFolder.c_str());
}

TEST_F(PropertySheetTest, TheSheetIsCaptionedOrdalenWithTwoTabsAndTheTemplatesCaptions)
{
    CTessaroExtension object;
    // One of the families the test machine has (scripts/packages/fonts.txt), in other letter case.
    object.m_strFontName = u"liberation sans";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        HWND hTab = reinterpret_cast<HWND>(::SendMessageW(sheet.Handle(), PSM_GETTABCONTROL, 0, 0));
        ASSERT_NE(hTab, nullptr);
        EXPECT_EQ(TabCtrl_GetItemCount(hTab), 2);
        const wchar_t* const apszTabs[] = {L"General", L"Style"};
        for (int i = 0; i < 2; ++i) {
            wchar_t sz[64] = {0};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = sz;
            item.cchTextMax = 64;
            TabCtrl_GetItem(hTab, i, &item);
            EXPECT_STREQ(sz, apszTabs[i]);
        }
        CModalWindow general = Page(sheet);
        general.ExpectText(IDC_GENERAL_BROWSE, "Browse", u"&Browse...");
        general.ExpectText(IDC_GENERAL_MOVE_DOWN, "Move Down", u"Move Down");
        EXPECT_TRUE(::GetWindowLongW(general.Control(IDC_GENERAL_MYSQL_PASSWORD, "password"), GWL_STYLE) & ES_PASSWORD);
        sheet.Screenshot("general-new-object");
        SelectTab(sheet, 1);
        Page(sheet).ExpectText(IDC_STYLE_FONT_NAME, "font family", u"Liberation Sans");
        sheet.Screenshot("style-new-object");
        Finish(sheet, 0);
    });
    EXPECT_EQ(nResult, 2);
}
