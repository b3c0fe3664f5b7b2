// The property sheet in its real modal loop: the General and Style pages over
// an object's settings, driven by window messages as a person's clicks send them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "module/Extension.h"
#include "ui/ErrorBox.h"
#include "host/BlockFile.h"
#include "host/HostPlatform.h"
#include "platform/Handles_win.h"
#include "platform/Database.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"
#include "module/DialogExports.h"
#include "ui/controls/ColorPickerRules.h"

namespace {

// The wording that goes with IDC_GENERAL_EVENTS in calls on the page, kept in one place because
// the helpers below and the tests both pass it.
const char kList[] = "events list";

// The object's block as the host stores it (host/BlockFile.h), and the object back from one.
std::string Block(CTessaroExtension& object) { return StoreBlock(object); }

// A block that does not load marks the test as failed and prints the reason, but the caller goes
// on with the object as it then is, so the first failure in the output is the one to read.
void Load(CTessaroExtension& object, const std::string& strBytes)
{
    std::string strError;
    EXPECT_TRUE(LoadBlock(object, strBytes, strError)) << strError;
}

// The name is relative to the ORDALEN_TEST_DATA folder. The check has to be an EXPECT, because
// googletest's ASSERT macros return without a value and this function returns one; after a failed
// read the caller gets whatever bytes there are.
std::string ReadTestData(const char* pszName)
{
    std::string strBytes, strReason;
    EXPECT_TRUE(ReadWholeFile(std::string(ORDALEN_TEST_DATA) + "/" + pszName, strBytes, &strReason)) << strReason;
    return strBytes;
}

// Only builds the path and opens nothing, so the same call serves as the stored setting and, in
// the Browse test, as the text expected in the file box.
CString AccessDatabase(const char* pszName)
{
    return CString::FromUtf8(std::string(ORDALEN_TEST_DATA) + "/access/" + pszName);
}

// The rows of the events list, each with its seven cells.
std::vector<std::vector<CString>> Rows(CModalWindow& page) { return page.ListRows(IDC_GENERAL_EVENTS, kList); }

// Counts the rows as they stand at the call, since the list is read again each time; a count taken
// before a click says nothing about the list after it.
int RowCount(CModalWindow& page) { return static_cast<int>(Rows(page).size()); }

// Reads the whole list again for each cell, so the answer follows every move, edit and deletion. A
// row or column out of range gives an empty string instead of an invalid access, which makes a
// missing row look like an empty cell: check RowCount where the difference matters.
CString Cell(CModalWindow& page, int nRow, int nColumn)
{
    auto rows = Rows(page);
    // A negative row is refused before the cast. A negative column needs no such test, because the
    // cast turns it into a huge index that fails the size comparison below.
    if (nRow < 0 || static_cast<size_t>(nRow) >= rows.size()) return CString();
    auto& cells = rows[static_cast<size_t>(nRow)];
    return static_cast<size_t>(nColumn) < cells.size() ? cells[static_cast<size_t>(nColumn)] : CString();
}

// The seven cells of a row joined by "|", as a record of seven fields.
CString RowText(CModalWindow& page, int nRow)
{
    CString str = Cell(page, nRow, 0);
    // Six separators are written whatever the cells hold, so empty cells at the end stay visible:
    // a row with three filled cells reads "Talk|2024-06-01|19:30||||".
    for (int c = 1; c < 7; ++c) str += u"|" + Cell(page, nRow, c);
    return str;
}

// The list view answers 0 for a column squeezed to nothing and also for a column it does not have.
// A zero width therefore proves a hidden column only together with a check of that column's text,
// as RowText gives it.
int ColumnWidth(CModalWindow& page, int nColumn)
{
    return static_cast<int>(
        ::SendMessageW(page.Control(IDC_GENERAL_EVENTS, kList), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nColumn), 0));
}

// Runs the event editor that the action opens, with the script on it.
void InEventEditor(const std::function<void()>& fnOpen, const CModalDriver::Script& script)
{
    // The action opens the editor from inside the sheet's own script, so two driver runs are
    // nested here, the outer one waiting until the editor is closed. The zero only fills the
    // result that an action has to return, and it is dropped.
    CModalDriver::Run(L"Event", [&] { fnOpen(); return INT_PTR{0}; }, script);
}

// Replaces the program's error box for the length of each test, so that a database error is
// recorded as text and can be counted, and no box waits for a click that no script sends. The
// sheet itself is run through Run, which ties the object, the script and the result together.
class PropertiesTest : public ::testing::Test {
protected:
    // The list of errors is static and outlives a single test, so it is emptied here; a message
    // left by an earlier test would upset the tests that expect none or exactly one. The previous
    // error box is kept for TearDown.
    void SetUp() override
    {
        ForgetOpenedDocuments();
        m_pfnOldErrorBox = SetErrorBox(RecordDatabaseError);
        DatabaseErrors().clear();
    }
    void TearDown() override
    {
        // Puts back the handler that SetErrorBox returned in SetUp, so the recorder does not stay
        // in place for tests outside this fixture.
        SetErrorBox(m_pfnOldErrorBox);
    }

    // The object's sheet, as the host opens it; 1 OK, 2 cancelled.
    int Run(CTessaroExtension& object, const CModalDriver::Script& script)
    {
        // OrdalenRunProperties stays in its modal loop while the script works on the window, so
        // each script here ends by closing the sheet. A failed ASSERT inside a script returns from
        // that lambda only: the rest of the script, its closing click included, is skipped, and
        // the test body still carries on after Run.
        return static_cast<int>(
            CModalDriver::Run(CWindowMatch::Sheet(L"Ordalen"), [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; },
                             script));
    }

    // An object restored from the block with every stored setting changed.
    static void LoadEdited(CTessaroExtension& object) { Load(object, ReadTestData("edited-object.block")); }

    // Static because the recorder below is a plain function without an object to write to. The
    // vector is created at the first call, and callers get a reference, so clearing it here clears
    // what the recorder fills.
    static std::vector<CString>& DatabaseErrors()
    {
        static std::vector<CString> s_errors;
        return s_errors;
    }
    static void RecordDatabaseError(const char16_t* pszMessage) { DatabaseErrors().push_back(CString(pszMessage)); }

private:
    // The handler in place before the test, held between SetUp and TearDown.
    PFN_ErrorBox m_pfnOldErrorBox = nullptr;
};

}  // namespace

// Two objects start from the same block and the same breakpoint. One goes through the sheet and
// OK, the other gets a single direct StoreBreakpointData call, and their blocks must then be equal
// byte for byte, so any setting that a page loses, rounds or rewrites shows up.
TEST_F(PropertiesTest, OkWithoutChangesWritesEverySettingBackAndStoresTheBreakpointOnce)
{
    // A property sheet creates a page's window only when the page is first shown. The first pass
    // therefore covers pages that have no controls to read at OK, and the second covers pages that
    // were filled and then read back.
    for (bool bVisitPages : {false, true}) {
        SCOPED_TRACE(bVisitPages ? "Style and Display pages visited" : "Style and Display pages never shown");
        CTessaroExtension object;
        LoadEdited(object);
        object.LoadBreakpointData(7, 0);
        CTessaroExtension expected;
        LoadEdited(expected);
        expected.LoadBreakpointData(7, 0);
        // Done by hand on the expected object only; for the other object it has to happen through
        // OK.
        expected.StoreBreakpointData();
        // Records of fewer than seven fields come back as they were stored, too.
        ASSERT_EQ(expected.m_settings.m_events.GetSize(), 4);
        ASSERT_EQ(expected.m_settings.m_events[0], u"ONLY TITLE");
        ASSERT_EQ(expected.m_settings.m_events[3], u"");
        // Guards the final comparison: if the two blocks were already equal here, the test would
        // pass even when OK stored nothing.
        ASSERT_NE(Block(object), Block(expected)) << "the breakpoint entry must be new";
        int nResult = Run(object, [&](CModalWindow& sheet) {
            // The stored font is not installed and both sizes are off the list.
            if (bVisitPages) {
                sheet.SelectTab(1);
                CModalWindow style = sheet.Page();
                // A selection of -1 means that no entry is chosen. The stored size must still
                // survive OK, so an empty selection has to leave the setting alone and not turn
                // into some listed size.
                EXPECT_EQ(style.ComboSelection(IDC_STYLE_FONT_SIZE, "font size"), -1);
                EXPECT_EQ(style.ComboSelection(IDC_STYLE_DAY_FONT_SIZE, "day font size"), -1);
                // Both values lie outside the ranges of the spins beside the boxes, 0 to 999 for
                // the time column and 0 to 99 for the border. They would be lost if those limits
                // were applied while the page fills its boxes.
                style.ExpectText(IDC_STYLE_TIME_WIDTH, "time column width", u"65535");
                style.ExpectText(IDC_STYLE_BORDER_WIDTH, "border width", u"-1");
                // The block's extra text holds no options: the page says so and keeps it.
                sheet.SelectTab(2);
                sheet.Page().ExpectVisible(IDC_DISPLAY_FOREIGN, "foreign text line", true);
            }
            sheet.Click(IDOK, "OK");
        });
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Block(object), Block(expected));
    }
}

// The table name is changed on screen twice, once by the page itself when it finds no such table
// and once by the script, and the Style page is visited as well. None of this may reach the object
// unless OK is clicked.
TEST_F(PropertiesTest, CancelChangesNothingEvenAfterTheTableListReselected)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = 3;
    object.m_settings.m_strDataFile = AccessDatabase("events.mdb");
    object.m_settings.m_strTableName = u"No such table";
    object.LoadBreakpointData(3, 0);
    // Taken after LoadBreakpointData and without a StoreBreakpointData call, so the comparison at
    // the end also shows that Cancel stores no breakpoint.
    const std::string strBefore = Block(object);
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        // Opening the page listed the tables and selected the first for the missing name.
        EXPECT_EQ(general.ComboSelection(IDC_GENERAL_TABLE, "table"), 0);
        general.ExpectText(IDC_GENERAL_TABLE, "table", u"Events");
        general.ComboSelect(IDC_GENERAL_TABLE, "table", 2);
        general.ExpectText(IDC_GENERAL_TABLE, "table", u"Empty");
        // Changing tabs makes the General page give up its place in front, which is when a
        // property page is asked to check its contents. Cancel is thus tried on a page that was
        // already left, not only on one still showing.
        sheet.SelectTab(1);
        sheet.Click(IDCANCEL, "Cancel");
    });
    EXPECT_EQ(nResult, 2);
    EXPECT_EQ(Block(object), strBefore);
    EXPECT_TRUE(DatabaseErrors().empty());
}

// The selection shown in the table box is what OK stores, even if nobody touched the box: a stored
// name the file does not have is replaced by the first table, while a name the file has is kept.
TEST_F(PropertiesTest, AccessTablesAreListedAgainAfterAChangeOfKindAndTheSelectionIsStored)
{
    // A table name as stored before the sheet opens, and the one expected both on screen and in
    // the object after OK.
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
        object.m_settings.m_nDataSource = 3;
        object.m_settings.m_strDataFile = AccessDatabase("events.mdb");
        object.m_settings.m_strTableName = c.pszStored;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            CModalWindow general = sheet.Page();
            // The names come in this order and are not sorted, so "Events" is the entry at index 0
            // that the first two cases fall back to.
            const std::vector<CString> tables{u"Events", u"Typed", u"Empty", u"My Events"};
            EXPECT_EQ(general.ComboItems(IDC_GENERAL_TABLE, "table"), tables);
            general.ExpectVisible(IDC_GENERAL_TABLE, "table", true);
            // Entry 5 is "(none)", the kind whose events are typed into the list: the table box
            // has to give way to the events list.
            general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", 5);
            general.ExpectVisible(IDC_GENERAL_TABLE, "table", false);
            general.ExpectVisible(IDC_GENERAL_EVENTS, kList, true);
            // The list is refilled from the file name as it stands now.
            ::SendMessageW(general.Control(IDC_GENERAL_TABLE, "table"), CB_RESETCONTENT, 0, 0);
            // The box was emptied by hand just before, so the four names can only come from a new
            // reading of the file and not from the filling done when the page opened.
            general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", 3);
            EXPECT_EQ(general.ComboItems(IDC_GENERAL_TABLE, "table"), tables);
            general.ExpectText(IDC_GENERAL_TABLE, "table", c.pszSelected);
            sheet.Click(IDOK, "OK");
        });
        EXPECT_EQ(nResult, 1);
        // For the first case this means that "Calendar" went in and "Events" came out, with no
        // selection made by the script in the table box.
        EXPECT_EQ(object.m_settings.m_strTableName, c.pszSelected);
        EXPECT_EQ(object.m_settings.m_nDataSource, 3);
    }
}

// Goes through all seven kinds on one open page and looks at which controls are visible for each.
// A separator typed at the start, under kind 0, has to last through every change and be stored at
// the end.
TEST_F(PropertiesTest, EachKindShowsItsOwnControlsWithoutOverlapAndTypedTextSurvives)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = 0;
    object.m_settings.m_strDataFile = u"C:\\data\\events.csv";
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
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        EXPECT_EQ(general.ComboItems(IDC_GENERAL_DATA_SOURCE, "data source"),
                  (std::vector<CString>{u"CSV (local)", u"CSV (online)", u"MySQL (online)",
                                        u"MS Access Database (local)", u"JSON (online)", u"(none)",
                                        u"iCalendar (online)"}));
        EXPECT_EQ(general.ComboItems(IDC_GENERAL_FULL_WIDTH, "full width"),
                  (std::vector<CString>{u"false", u"true"}));
        ::SetWindowTextW(general.Control(IDC_GENERAL_SEPARATOR, "separator"), L";");
        // The index in the list is also the value kept in m_nDataSource, so 0 is the local CSV
        // file, 3 the Access database and 6 the online iCalendar, in the order of the labels
        // checked above.
        for (int nKind = 0; nKind <= 6; ++nKind) {
            SCOPED_TRACE(nKind);
            general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", nKind);
            // Holds the rectangles of the visible controls met so far for this kind. Each new one
            // is compared with those before it, so every pair is tested once; the vector starts
            // empty for each kind because controls of different kinds may share a place.
            std::vector<RECT> shown;
            for (int nId : anIds) {
                HWND h = general.Control(nId, "data source control");
                if (!::IsWindowVisible(h)) continue;
                RECT rc = general.ControlRect(nId, "data source control");
                for (const RECT& other : shown) {
                    RECT overlap;
                    // IntersectRect succeeds only when the common area is not empty, so controls
                    // that merely touch along an edge pass.
                    EXPECT_FALSE(::IntersectRect(&overlap, &rc, &other)) << "control " << nId << " overlaps another";
                }
                shown.push_back(rc);
            }
            // One label serves both files and addresses: the online CSV, JSON and iCalendar kinds
            // make it "URL:". The text is checked for every kind, also for those that have no use
            // for a file name, such as "(none)".
            general.ExpectText(IDC_GENERAL_FILE_LABEL, "file label",
                               nKind == 1 || nKind == 4 || nKind == 6 ? u"URL:" : u"Filename:");
        }
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_nDataSource, 6) << "the kind chosen last";
    EXPECT_EQ(object.m_settings.m_strSeparator, u";") << "typed text survives the changes of kind";
    EXPECT_EQ(object.m_settings.m_strDataFile, u"C:\\data\\events.csv");
}

// The three records differ in shape: three fields, eight fields with a description at the end, and
// seven fields of which the last is empty. The list shows seven cells for each, and none of the
// records may be padded or cut on the way back.
TEST_F(PropertiesTest, RecordsShowSevenCellsKeepTheirDescriptionAndComeBackWhole)
{
    CTessaroExtension object;
    object.m_settings.m_events.RemoveAll();
    object.m_settings.m_events.Add(u"Talk|2024-06-01|19:30");
    object.m_settings.m_events.Add(u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/|Bring a friend");
    object.m_settings.m_events.Add(u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        ASSERT_EQ(RowCount(general), 3);
        EXPECT_EQ(RowText(general, 0), u"Talk|2024-06-01|19:30||||");
        // The eighth field has no column, so "Bring a friend" is missing from the row's text; the
        // check of the stored record after OK shows that it was kept.
        EXPECT_EQ(RowText(general, 1), u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/");
        // End date and colour are there but take no room.
        EXPECT_EQ(ColumnWidth(general, 3), 0);
        EXPECT_EQ(ColumnWidth(general, 5), 0);
        for (int c : {0, 1, 2, 4, 6}) EXPECT_GE(ColumnWidth(general, c), 10) << "column " << c;
        // Moves carry every cell, the hidden ones and the description included.
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 1);
        // The order goes from Talk, Fair, Walk to Talk, Walk, Fair. The selection has to follow
        // the row from index 1 to 2, otherwise a second click would move a different event.
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), 2);
        EXPECT_EQ(RowText(general, 2), u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/");
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), 2) << "the last row stays last";
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 0);
        general.Click(IDC_GENERAL_MOVE_UP, "Move Up");
        EXPECT_EQ(RowText(general, 0), u"Talk|2024-06-01|19:30||||") << "the first row stays first";
        // Row 0 is still selected after the refused Move Up, so this click carries Talk below Walk
        // and the final order is Walk, Talk, Fair.
        general.Click(IDC_GENERAL_MOVE_DOWN, "Move Down");
        EXPECT_EQ(RowText(general, 0), u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
        EXPECT_EQ(RowText(general, 1), u"Talk|2024-06-01|19:30||||");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    // Moved rows keep their records as stored: a row is written from its cells only when edited.
    ASSERT_EQ(object.m_settings.m_events.GetSize(), 3);
    EXPECT_EQ(object.m_settings.m_events[0], u"Walk|2024-07-01|08:00|2024-07-01|12:00|#00FF00|");
    // Three fields again, although the list showed seven cells for this row: the four empty ones
    // must not be written into the record.
    EXPECT_EQ(object.m_settings.m_events[1], u"Talk|2024-06-01|19:30");
    EXPECT_EQ(object.m_settings.m_events[2],
              u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/|Bring a friend");
}

// Takes one list through adding, a cancelled add, editing and deleting, with the editor opened by
// the Add button and by a double click. The record at the start has a colour without "#" and a
// description, the two parts that an edit could easily change or lose.
TEST_F(PropertiesTest, TheEventEditorAddsEditsAndDeletesRows)
{
    CTessaroExtension object;
    object.m_settings.m_events.RemoveAll();
    object.m_settings.m_events.Add(u"Gala|2024-09-01|20:00|2024-09-02|01:00|grey|https://example.org/gala|Black tie");
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        // Nothing selected: Edit, Delete and the moves do nothing.
        for (int nId : {IDC_GENERAL_EDIT, IDC_GENERAL_DELETE, IDC_GENERAL_MOVE_UP, IDC_GENERAL_MOVE_DOWN})
            general.Click(nId, "list button");
        EXPECT_EQ(RowCount(general), 1);
        // The click opens the editor as a second modal window on top of the sheet, which is why it
        // is handed over as an action and not simply made here: a direct click would wait with
        // nobody to fill in the editor.
        InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                      [&](CModalWindow& editor) {
                          editor.ExpectText(IDC_EVENT_TITLE, "title", u"");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Picnic");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_START_DATE, "start date"), L"2024-08-15");
                          editor.Click(IDOK, "OK");
                      });
        ASSERT_EQ(RowCount(general), 2);
        // Only the title and start date were typed. The other cells stay empty except the colour,
        // which a new event gets without being asked for.
        EXPECT_EQ(RowText(general, 1), u"Picnic|2024-08-15||||#C0C0C0|") << "no end date, the grey of a new event";
        EXPECT_EQ(general.ListSelection(IDC_GENERAL_EVENTS, kList), -1) << "adding does not select";
        // A cancelled editor changes nothing.
        InEventEditor([&] { general.Click(IDC_GENERAL_ADD, "Add..."); },
                      [&](CModalWindow& editor) {
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Dropped");
                          // Closes the editor after a title has been typed, so the count below
                          // shows that the text is dropped and no half-filled row is left behind.
                          editor.Click(IDCANCEL, "Cancel");
                      });
        EXPECT_EQ(RowCount(general), 2);
        // Editing a row whose colour cell has no "#": the editor writes #FFFFFF back.
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 0);
        InEventEditor([&] { general.ListDoubleClick(IDC_GENERAL_EVENTS, kList, 0); },
                      [&](CModalWindow& editor) {
                          editor.ExpectText(IDC_EVENT_TITLE, "title", u"Gala");
                          editor.ExpectText(IDC_EVENT_START_TIME, "start time", u"20:00");
                          editor.ExpectText(IDC_EVENT_END_TIME, "end time", u"01:00");
                          ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Gala night");
                          editor.Click(IDOK, "OK");
                      });
        EXPECT_EQ(Cell(general, 0, 0), u"Gala night");
        // The editor gives no sign of the end date in these checks, and its column has no width,
        // so a loss would go unnoticed on screen.
        EXPECT_EQ(Cell(general, 0, 3), u"2024-09-02") << "the hidden end date passes through the editor";
        EXPECT_EQ(Cell(general, 0, 5), u"#FFFFFF");
        // Delete removes the selected row at once.
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 1);
        // Row 1 is the picnic added above, which leaves only the edited gala to be stored.
        general.Click(IDC_GENERAL_DELETE, "Delete");
        EXPECT_EQ(RowCount(general), 1);
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(object.m_settings.m_events.GetSize(), 1);
    // Compared with the record at the start, only the title and the colour differ: "Gala" became
    // "Gala night" and "grey" became "#FFFFFF". The description comes through although no cell
    // shows it.
    EXPECT_EQ(object.m_settings.m_events[0], u"Gala night|2024-09-01|20:00|2024-09-02|01:00|#FFFFFF|https://example.org/gala|Black tie")
        << "the edited row keeps its description";
}

// A new object starts with three sample events. Once they are deleted, the stored list must have
// no entries: neither the samples again nor a single empty record, which counts as an entry of its
// own.
TEST_F(PropertiesTest, AnEmptyListComesBackEmpty)
{
    CTessaroExtension object;
    ASSERT_EQ(object.m_settings.m_events.GetSize(), 3) << "a new object's sample events";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        // Always deletes index 0, because the rows below move up after each deletion. Selecting
        // again in each round keeps the loop independent of what the list leaves selected after a
        // row is gone.
        for (int i = 0; i < 3; ++i) {
            general.ListSelect(IDC_GENERAL_EVENTS, kList, 0);
            general.Click(IDC_GENERAL_DELETE, "Delete");
        }
        EXPECT_EQ(RowCount(general), 0);
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(object.m_settings.m_events.IsEmpty());
}

// Covers how the Style page shows stored values and how it reads the controls back: sizes by list
// entry, the family by its text, the background colour from its picker and the padding as a typed
// number.
TEST_F(PropertiesTest, StylePageStoresChosenSizesAndFamilyAndTypedNumbers)
{
    CTessaroExtension object;
    object.m_settings.m_nFontSize = 12;
    object.m_settings.m_nDayFontSize = 14;
    object.m_settings.m_strFontName = u"No Such Family";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        sheet.SelectTab(1);
        CModalWindow style = sheet.Page();
        std::vector<CString> sizes = style.ComboItems(IDC_STYLE_FONT_SIZE, "font size");
        ASSERT_EQ(sizes.size(), 35u);
        EXPECT_EQ(sizes.front(), u"6");
        EXPECT_EQ(sizes[11], u"18");
        EXPECT_EQ(sizes.back(), u"160");
        EXPECT_EQ(style.ComboItems(IDC_STYLE_DAY_FONT_SIZE, "day font size"), sizes);
        // The entry whose text is the stored size is selected, 12 at index 6 and 14 at index 8.
        // The two boxes hold the same list but keep separate selections.
        EXPECT_EQ(style.ComboSelection(IDC_STYLE_FONT_SIZE, "font size"), 6);
        EXPECT_EQ(style.ComboSelection(IDC_STYLE_DAY_FONT_SIZE, "day font size"), 8);
        // The spins' ranges, each spin attached to the box before it.
        const struct {
            int nSpin, nBox, nLower, nUpper;
        } spins[] = {{IDC_STYLE_BORDER_WIDTH_SPIN, IDC_STYLE_BORDER_WIDTH, 0, 99},
                     {IDC_STYLE_PADDING_SPIN, IDC_STYLE_PADDING, 0, 100},
                     {IDC_STYLE_DATE_WIDTH_SPIN, IDC_STYLE_DATE_WIDTH, 0, 999},
                     {IDC_STYLE_TIME_WIDTH_SPIN, IDC_STYLE_TIME_WIDTH, 0, 999}};
        for (const auto& spin : spins) {
            HWND hSpin = style.Control(spin.nSpin, "spin");
            // Started at -1, which none of the expected limits is, so a spin that does not answer
            // the message is noticed.
            int nLower = -1, nUpper = -1;
            ::SendMessageW(hSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
            EXPECT_EQ(nLower, spin.nLower) << spin.nSpin;
            EXPECT_EQ(nUpper, spin.nUpper) << spin.nSpin;
            // A spin's arrows change the text of its buddy window. With the wrong buddy the ranges
            // above would still be right, but the arrows would change another box.
            EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(hSpin, UDM_GETBUDDY, 0, 0)), style.Control(spin.nBox, "box"));
        }
        std::vector<CString> families = style.ComboItems(IDC_STYLE_FONT_NAME, "font family");
        ASSERT_FALSE(families.empty());
        EXPECT_EQ(families.front(), u"") << "the empty entry sorts first";
        // A family no entry begins with shows an Arial, when there is one.
        bool bArial = false;
        // Which fonts are installed depends on the machine, so the test first looks for a family
        // beginning with "Arial" and then decides what the box ought to show for the unknown name:
        // such a family, or no selection at all.
        for (const CString& str : families) bArial = bArial || str.Left(5) == u"Arial";
        int nFamily = style.ComboSelection(IDC_STYLE_FONT_NAME, "font family");
        if (bArial) EXPECT_EQ(families[static_cast<size_t>(nFamily)].Left(5), u"Arial");
        else EXPECT_EQ(nFamily, -1);
        // The popup's accepted colour, as it reports it to the picker.
        ::SendMessageW(style.Control(IDC_STYLE_BACKGROUND, "background"), WM_PICKER_SELENDOK, 0x00336699, 0);
        // Index 11 is the entry "18" checked above, hence the 18 expected in the object. The day
        // font size is left alone to show that it keeps its 14.
        style.ComboSelect(IDC_STYLE_FONT_SIZE, "font size", 11);
        // The entry at index 0 is the empty one, so an empty family name is a valid choice that
        // must be stored, and not be taken for a box without a selection.
        style.ComboSelect(IDC_STYLE_FONT_NAME, "font family", 0);
        ::SetWindowTextW(style.Control(IDC_STYLE_PADDING, "padding"), L"500");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_nFontSize, 18);
    EXPECT_EQ(object.m_settings.m_nDayFontSize, 14) << "the two size lists are independent";
    EXPECT_EQ(object.m_settings.m_strFontName, u"");
    // The spin of this box ends at 100, but that limit governs only its arrows; a larger number
    // typed into the box is stored as it is.
    EXPECT_EQ(object.m_settings.m_nPadding, 500) << "typed numbers pass the spin's range";
    // A Windows colour value keeps red in its lowest byte, so this is red 0x99, green 0x66 and
    // blue 0x33. The number must come back in the same byte order in which the popup reported it.
    EXPECT_EQ(object.m_settings.m_crBackground, 0x00336699);
    EXPECT_EQ(object.m_settings.m_crText, 0) << "untouched pickers give back their colours";
    EXPECT_EQ(object.m_settings.m_crBorder, 0xDDDDDD);
}

// A text that is no number must stop OK: a message appears, the sheet stays open on the same page,
// and the box at fault has the focus so that it can be corrected. The same sheet is then closed
// with a valid number.
TEST_F(PropertiesTest, LettersInANumberBoxKeepTheSheetOpenWithAMessage)
{
    CTessaroExtension object;
    const int nWidthBefore = object.m_settings.m_nDateColumnWidth;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        sheet.SelectTab(1);
        CModalWindow style = sheet.Page();
        ::SetWindowTextW(style.Control(IDC_STYLE_DATE_WIDTH, "date column width"), L"wide");
        CString strMessage;
        // The click on OK does not come back until the message box is closed, so it runs as the
        // action of a nested driver while the inner script answers the box.
        CModalDriver::Run(CWindowMatch::MessageBox(L"Ordalen"), [&] { sheet.Click(IDOK, "OK"); return INT_PTR{0}; },
                          [&](CModalWindow& box) {
                              // Read before the click below, since the texts are gone once the box
                              // is closed; the outer variable carries them out of the inner
                              // script.
                              strMessage = box.StaticTexts();
                              box.Click(IDOK, "message box OK");
                          });
        EXPECT_FALSE(strMessage.IsEmpty()) << "a message names the problem";
        EXPECT_TRUE(sheet.IsOpen());
        EXPECT_EQ(sheet.Page().Handle(), style.Handle()) << "the Style page stays showing";
        EXPECT_EQ(style.FocusedControlId(), IDC_STYLE_DATE_WIDTH);
        ::SetWindowTextW(style.Control(IDC_STYLE_DATE_WIDTH, "date column width"), L"120");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    // If the width had been 120 from the start, the check below would pass without anything being
    // stored.
    EXPECT_NE(nWidthBefore, 120);
    EXPECT_EQ(object.m_settings.m_nDateColumnWidth, 120);
}

namespace {

// What a module copy under test asked the shell to do, "verb path" each:
// the copy's import of ShellExecuteW points at RecordShellExecute.
std::vector<CString>& ShellRequests()
{
    // Static because the recording function is called through an import slot and has no object to
    // write to. The test clears it before each module copy's sheet is run.
    static std::vector<CString> s_requests;
    return s_requests;
}

// The parameters and the WINAPI convention have to match ShellExecuteW exactly: the module calls
// this through a bare address, and no compiler compares the two declarations. Only the verb and
// the file are kept, and a null for either is recorded as empty text.
HINSTANCE WINAPI RecordShellExecute(HWND, LPCWSTR pszVerb, LPCWSTR pszFile, LPCWSTR, LPCWSTR, INT)
{
    ShellRequests().push_back(FromWinText(pszVerb ? pszVerb : L"") + u" " + FromWinText(pszFile ? pszFile : L""));
    return reinterpret_cast<HINSTANCE>(INT_PTR{33});  // above 32: the shell started something
}

// Points hModule's import of pszName from pszLibrary (its slot in the import
// address table) at pfn; false when the module imports no such function.
bool RedirectImport(HMODULE hModule, const char* pszLibrary, const char* pszName, const void* pfn)
{
    // A module handle is the address at which the image is mapped. The offsets in its headers
    // count from there, so each of them is added to this base before it is used.
    auto* pBase = reinterpret_cast<BYTE*>(hModule);
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // An image without an import directory has a zero here; adding it to the base would make the
    // DOS header look like a list of libraries.
    if (!imports.VirtualAddress) return false;
    for (auto* pLibrary = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
         pLibrary->Name; ++pLibrary) {
        // Library names are compared without regard to case, as Windows treats them, while
        // function names further down must match exactly. The list of libraries ends at an entry
        // whose name is zero.
        if (::lstrcmpiA(reinterpret_cast<const char*>(pBase + pLibrary->Name), pszLibrary) != 0) continue;
        // Two arrays run side by side. This one still holds the imported names after loading,
        // while the one below holds the addresses that the loader filled in, so the name found at
        // an index tells which slot to change, and both pointers must advance together.
        const auto* pNames = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pLibrary->OriginalFirstThunk);
        auto* pSlots = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pLibrary->FirstThunk);
        for (; pNames->u1.AddressOfData; ++pNames, ++pSlots) {
            // An import by ordinal has a number in place of a name, and treating that number as an
            // offset would read from a meaningless address.
            if (IMAGE_SNAP_BY_ORDINAL(pNames->u1.Ordinal)) continue;
            const auto* pImport = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pNames->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(pImport->Name), pszName) != 0) continue;
            DWORD dwProtect = 0;
            // The slots may lie in read-only memory once the module is loaded, so writing without
            // this call could crash. If the protection cannot be changed, nothing has been written
            // and the caller is told so.
            if (!::VirtualProtect(&pSlots->u1.Function, sizeof(pSlots->u1.Function), PAGE_READWRITE, &dwProtect))
                return false;
            // Changes the calls of this one module only, because each module has its own table.
            // Code in the test program that calls ShellExecuteW still reaches the real function.
            pSlots->u1.Function = reinterpret_cast<ULONG_PTR>(pfn);
            ::VirtualProtect(&pSlots->u1.Function, sizeof(pSlots->u1.Function), dwProtect, &dwProtect);
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(PropertiesTest, HelpOnEveryPageOpensTheManualBesideTheModule)
{
    // Copies of the module under the names a host gives it, each loaded as a
    // host loads it and running its own sheet: the pages come from the copy's
    // own image and the manual is named after the copy's own file, never after
    // the program that loaded it. The copy's requests to the shell are
    // recorded instead of carried out.
    wchar_t szTemp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szTemp);
    // The process number keeps the folders of test programs running at the same time apart, so
    // that one does not delete a copy another has loaded.
    std::wstring strFolder = std::wstring(szTemp) + L"ordalen-help-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(strFolder.c_str(), nullptr);
    wchar_t szModule[MAX_PATH];
    // The buffer is filled while the constructor's arguments are worked out, and the string is
    // copied from it only afterwards, using the returned length.
    std::wstring strBuilt = std::wstring(szModule, ::GetModuleFileNameW(nullptr, szModule, MAX_PATH));
    // The built module is expected in the test program's own folder: everything up to and
    // including the last separator is kept and the file name is replaced.
    strBuilt = strBuilt.substr(0, strBuilt.find_last_of(L"\\/") + 1) + L"Ordalen.uqvx";
    for (const wchar_t* pszName : {L"Ordalen.uqvx", L"Ordalen.qvx64"}) {
        SCOPED_TRACE(FromWinText(pszName).ToUtf8());
        std::wstring strCopy = strFolder + L"\\" + pszName;
        // FALSE lets the copy overwrite a file that an interrupted run left behind.
        ASSERT_TRUE(::CopyFileW(strBuilt.c_str(), strCopy.c_str(), FALSE));
        {
            // The inner block ends the life of the copy before its file is deleted, because
            // Windows does not delete the file of a module that is still loaded.
            CRealModule copy(strCopy.c_str());
            ASSERT_TRUE(copy);
            // Has to happen before the sheet runs, so that the first click on Help already goes to
            // the recorder and opens no viewer on the test machine.
            ASSERT_TRUE(RedirectImport(copy.Get(), "shell32.dll", "ShellExecuteW",
                                       reinterpret_cast<const void*>(&RecordShellExecute)));
            // Looked up in the copy on purpose. Calling OrdalenRunProperties directly would run
            // the code linked into the test program, with that program's resources and path. The
            // declaration is used only for its type.
            auto pfnRun = copy.Export<decltype(&OrdalenRunProperties)>("OrdalenRunProperties");
            ASSERT_NE(pfnRun, nullptr);
            // Declared after the module, so it is destroyed first, while the copy's code is still
            // there to run its destructor.
            CRealModule::CObjectPtr pObject = copy.CreateObject();
            ASSERT_TRUE(pObject);
            wchar_t szLoaded[MAX_PATH];
            ::GetModuleFileNameW(copy.Get(), szLoaded, MAX_PATH);
            std::wstring strLoaded = szLoaded;
            // Both copies lead to the same manual name, "Ordalen.pdf", in the folder that the
            // loader reports; only the folder part of the module's path is used.
            const std::wstring strManual = strLoaded.substr(0, strLoaded.find_last_of(L"\\/") + 1) + L"Ordalen.pdf";
            const CString strExpected = u"open " + FromWinText(strManual.c_str());
            // Starts the count afresh for each copy, since the comparison at the end expects
            // exactly three requests.
            ShellRequests().clear();
            ForgetOpenedDocuments();
            const std::string strBefore = Block(*pObject);
            INT_PTR nResult = CModalDriver::Run(
                CWindowMatch::Sheet(L"Ordalen"), [&] { return INT_PTR{pfnRun(pObject.get(), nullptr)}; },
                [&](CModalWindow& sheet) {
                    // A dialog window remembers the module whose template it was made from, so
                    // this catches pages that are taken from the test program's resources although
                    // the code running is the copy's.
                    EXPECT_EQ(reinterpret_cast<HMODULE>(::GetWindowLongPtrW(sheet.Page().Handle(), GWLP_HINSTANCE)),
                              copy.Get())
                        << "the page's template is not the copy's own";
                    sheet.ExpectVisible(IDHELP, "Help", true);
                    sheet.ExpectEnabled(IDHELP, "Help", true);
                    HWND hApply = ::GetDlgItem(sheet.Handle(), 0x3021);
                    EXPECT_TRUE(!hApply || !::IsWindowVisible(hApply)) << "no Apply button";
                    sheet.Click(IDHELP, "Help");
                    // Together with the click on the first page this makes three clicks on Help,
                    // matching the three identical requests expected below.
                    for (int nTab : {1, 2}) {
                        sheet.SelectTab(nTab);
                        sheet.ExpectEnabled(IDHELP, "Help", true);
                        sheet.Click(IDHELP, "Help");
                    }
                    sheet.Click(IDCANCEL, "Cancel");
                });
            EXPECT_EQ(nResult, 2);
            EXPECT_EQ(ShellRequests(), (std::vector<CString>{strExpected, strExpected, strExpected}));
            EXPECT_TRUE(OpenedDocuments().empty()) << "the test program's own code opened a document";
            EXPECT_EQ(Block(*pObject), strBefore);
        }
        ::DeleteFileW(strCopy.c_str());
    }
    ::RemoveDirectoryW(strFolder.c_str());
}

// Reads the captions from the live windows, the tabs through the sheet's tab control and the
// buttons through the page, so it covers what is on screen and not only what the resources say.
TEST_F(PropertiesTest, TheSheetIsCaptionedOrdalenWithFourTabsAndTheTemplatesCaptions)
{
    CTessaroExtension object;
    // One of the families the test machine has (scripts/packages/fonts.txt), in other letter case.
    object.m_settings.m_strFontName = u"liberation sans";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        HWND hTab = reinterpret_cast<HWND>(::SendMessageW(sheet.Handle(), PSM_GETTABCONTROL, 0, 0));
        ASSERT_NE(hTab, nullptr);
        EXPECT_EQ(TabCtrl_GetItemCount(hTab), 4);
        const wchar_t* const apszTabs[] = {L"General", L"Style", L"Display", L"Visitors"};
        for (int i = 0; i < 4; ++i) {
            // Zeroed so that a tab whose text cannot be read compares as an empty caption and
            // fails, where leftover bytes could give any result.
            wchar_t sz[64] = {0};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = sz;
            item.cchTextMax = 64;
            TabCtrl_GetItem(hTab, i, &item);
            EXPECT_STREQ(sz, apszTabs[i]);
        }
        CModalWindow general = sheet.Page();
        general.ExpectText(IDC_GENERAL_BROWSE, "Browse", u"&Browse...");
        general.ExpectText(IDC_GENERAL_MOVE_DOWN, "Move Down", u"Move Down");
        EXPECT_TRUE(::GetWindowLongW(general.Control(IDC_GENERAL_MYSQL_PASSWORD, "password"), GWL_STYLE) & ES_PASSWORD);
        sheet.SelectTab(1);
        // The stored name is in small letters, so the match must ignore case, and the box then
        // shows the spelling of the installed family.
        sheet.Page().ExpectText(IDC_STYLE_FONT_NAME, "font family", u"Liberation Sans");
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

// One sheet goes through three file dialogs: cancelled for an Access file, accepted with a file
// that is no database, and cancelled again for a CSV file. The accepted name is stored, while the
// table name outlives the failed listing.
TEST_F(PropertiesTest, BrowseOffersTheKindsFilesAndListsTheTablesOfTheChosenFileAgain)
{
    // The open dialog's file name box and file type list.
    const int kFileName = 0x47C;  // cmb13
    const int kFileType = 0x470;  // cmb1
    CTessaroExtension object;
    object.m_settings.m_nDataSource = 3;
    object.m_settings.m_strDataFile = AccessDatabase("events.mdb");
    object.m_settings.m_strTableName = u"My Events";
    // A file that is no database, by the name the file dialog gives back (drive Z: is the Unix root).
    CString strOther = u"Z:" + CString::FromUtf8(std::string(ORDALEN_TEST_DATA) + "/new-object.block");
    // The file dialog returns names with backslashes, so the expected text has to use them as
    // well.
    strOther.Replace(u'/', u'\\');
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        EXPECT_EQ(general.ComboItems(IDC_GENERAL_TABLE, "table").size(), 4u);
        // Cancelling the file dialog changes nothing.
        CModalDriver::Run(L"Open", [&] { general.Click(IDC_GENERAL_BROWSE, "Browse"); return INT_PTR{0}; },
                          [&](CModalWindow& open) {
                              EXPECT_EQ(open.ComboItems(kFileType, "file type"),
                                        (std::vector<CString>{u"MS Access Database (*.mdb)", u"All files (*.*)"}));
                              // Leaving the dialog this way must keep both the file name and the
                              // four tables, which are checked again below.
                              open.Cancel();
                          });
        general.ExpectText(IDC_GENERAL_DATA_FILE, "data file", AccessDatabase("events.mdb"));
        EXPECT_EQ(general.ComboItems(IDC_GENERAL_TABLE, "table").size(), 4u);
        // A chosen file is listed at once: this one holds no tables.
        CModalDriver::Run(L"Open", [&] { general.Click(IDC_GENERAL_BROWSE, "Browse"); return INT_PTR{0}; },
                          [&](CModalWindow& open) {
                              ::SetWindowTextW(open.Control(kFileName, "file name"), WinText(strOther));
                              open.Click(IDOK, "Open");
                          });
        general.ExpectText(IDC_GENERAL_DATA_FILE, "data file", strOther);
        EXPECT_TRUE(general.ComboItems(IDC_GENERAL_TABLE, "table").empty());
        // For a local CSV file the dialog offers CSV files.
        general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", 0);
        CModalDriver::Run(L"Open", [&] { general.Click(IDC_GENERAL_BROWSE, "Browse"); return INT_PTR{0}; },
                          [&](CModalWindow& open) {
                              EXPECT_EQ(open.ComboItems(kFileType, "file type"),
                                        (std::vector<CString>{u"CSV (*.csv)", u"All files (*.*)"}));
                              open.Cancel();
                          });
        // The kind is the local CSV file by now, and the object gets the file chosen under the
        // Access kind: the kinds share one file name box.
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strDataFile, strOther);
    EXPECT_EQ(object.m_settings.m_strTableName, u"My Events") << "an empty list selects nothing and keeps the name";
    // The failed listing after Browse is the only one to report. Neither the later change of kind
    // nor OK may try the file again and add a second message.
    EXPECT_EQ(DatabaseErrors().size(), 1u) << "the file that is no database is reported once";
}

// The order of focus and the Alt letters are tested with real key handling, first on single pages
// and then across all four, since a letter that two controls share would no longer lead to one of
// them directly.
TEST_F(PropertiesTest, TheKeyboardGoesRowByRowAndMnemonicsReachTheirBoxes)
{
    CTessaroExtension object;  // kind "(none)": the events list and its buttons
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        general.AltKey(L'd');
        EXPECT_EQ(general.FocusedControlId(), IDC_GENERAL_DATA_SOURCE) << "Alt+D reaches the data source list";
        // The walk starts from the control that has the focus and does not list it, so the Alt+D
        // above is also what puts the starting point on the data source list.
        EXPECT_EQ(general.TabOrder(12),
                  (std::vector<int>{IDC_GENERAL_EVENTS, IDC_GENERAL_ADD, IDC_GENERAL_EDIT, IDC_GENERAL_DELETE,
                                    IDC_GENERAL_MOVE_UP, IDC_GENERAL_MOVE_DOWN, IDC_GENERAL_MONTH_NAMES,
                                    IDC_GENERAL_DAY_NAMES, IDC_GENERAL_DATE_HEADER, IDC_GENERAL_TIME_HEADER,
                                    IDC_GENERAL_EVENT_HEADER, IDC_GENERAL_FULL_WIDTH}))
            << "row by row, left to right";
        sheet.SelectTab(1);
        CModalWindow style = sheet.Page();
        ::SetFocus(style.Control(IDC_STYLE_FONT_NAME, "font family"));
        EXPECT_EQ(style.TabOrder(10),
                  (std::vector<int>{IDC_STYLE_FONT_SIZE, IDC_STYLE_BACKGROUND, IDC_STYLE_DAY_FONT_SIZE,
                                    IDC_STYLE_BORDER, IDC_STYLE_BORDER_WIDTH, IDC_STYLE_TEXT, IDC_STYLE_PADDING,
                                    IDC_STYLE_DATE_WIDTH, IDC_STYLE_TIME_WIDTH, IDOK}))
            << "the page's boxes row by row, left to right, then the sheet's OK";
        // With the file box and Browse showing for a local CSV file, Alt+D still reaches the list.
        sheet.SelectTab(0);
        // The page object from the start of the script is still usable, because a property sheet
        // hides a page it leaves and keeps its window.
        general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", 0);
        ::SetFocus(general.Control(IDC_GENERAL_MONTH_NAMES, "month names"));
        general.AltKey(L'd');
        EXPECT_EQ(general.FocusedControlId(), IDC_GENERAL_DATA_SOURCE) << "Alt+D with a local CSV file";
        // The local CSV kind shows other controls than "(none)", so the walk from the same list
        // now passes the file box, Browse and the separator before it reaches the month names.
        EXPECT_EQ(general.TabOrder(4), (std::vector<int>{IDC_GENERAL_DATA_FILE, IDC_GENERAL_BROWSE,
                                                         IDC_GENERAL_SEPARATOR, IDC_GENERAL_MONTH_NAMES}))
            << "from the list to the file, Browse and the separator below it";
        // No two labels or buttons share a mnemonic, whichever boxes a kind shows, and no page
        // uses a letter of another page: a letter means one control of the whole sheet.
        std::wstring strGeneral;
        // Clashes are looked for with each kind's own set of controls, since two controls never
        // shown together may share a letter. The letters of all kinds are gathered without repeats
        // for the comparison between pages.
        for (int nKind = 0; nKind <= 6; ++nKind) {
            general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", nKind);
            EXPECT_EQ(sheet.MnemonicClashes(), "") << "General page, kind " << nKind;
            for (wchar_t ch : general.Mnemonics())
                if (strGeneral.find(ch) == std::wstring::npos) strGeneral += ch;
        }
        sheet.SelectTab(1);
        EXPECT_EQ(sheet.MnemonicClashes(), "") << "Style page";
        const std::wstring strStyle = style.Mnemonics();
        sheet.SelectTab(2);
        EXPECT_EQ(sheet.MnemonicClashes(), "") << "Display page";
        const std::wstring strDisplay = sheet.Page().Mnemonics();
        EXPECT_EQ(strDisplay.size(), 9u) << "one for each option";
        sheet.SelectTab(3);
        EXPECT_EQ(sheet.MnemonicClashes(), "") << "Visitors page";
        const std::wstring strVisitors = sheet.Page().Mnemonics();
        EXPECT_EQ(strVisitors.size(), 10u) << "one for each option";
        const std::wstring* const apPages[] = {&strGeneral, &strStyle, &strDisplay, &strVisitors};
        // Each pair of pages is compared once, six pairs for four pages, so a message names the
        // lower page number first.
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                for (wchar_t ch : *apPages[i])
                    EXPECT_EQ(apPages[j]->find(ch), std::wstring::npos)
                        << "Alt+" << static_cast<char>(ch) << " on pages " << i << " and " << j;
        // The key below goes to a box on the Style page, which has to be in front again after the
        // visit to the last tab.
        sheet.SelectTab(1);
        // Enter in a box is the sheet's OK.
        style.PressKey(IDC_STYLE_PADDING, "padding", VK_RETURN);
    });
    EXPECT_EQ(nResult, 1);
}

// Makes one picture for each kind, one more of the General page with a row selected, and one of
// the Style page. The settings are filled in first so that the boxes of the various kinds have
// something to show.
TEST_F(PropertiesTest, ScreenshotsOfTheGeneralPageForEveryKindAndOfTheStylePage)
{
    CTessaroExtension object;
    object.m_settings.m_strDataFile = AccessDatabase("events.mdb");
    object.m_settings.m_strSeparator = u";";
    object.m_settings.m_strDataUrl = u"https://example.org/events.php";
    object.m_settings.m_strMySqlServer = u"127.0.0.1";
    object.m_settings.m_strMySqlDatabase = u"calendar";
    object.m_settings.m_strMySqlUser = u"web";
    object.m_settings.m_strMySqlPassword = u"secret";
    object.m_settings.m_strMySqlTable = u"events";
    object.m_settings.m_strMySqlFilter = u"date >= CURDATE()";
    object.m_settings.m_strTableName = u"Events";
    object.m_settings.m_strFontName = u"Liberation Sans";
    // The order follows the kinds from 0 to 6, because the loop uses the kind as the index; a new
    // kind in the list needs a name at the same position here.
    const char* const apszShots[] = {"general-csv-local", "general-csv-online", "general-mysql", "general-access",
                                     "general-json",      "general-none",       "general-ical"};
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow general = sheet.Page();
        for (int nKind = 0; nKind <= 6; ++nKind) {
            general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", nKind);
            sheet.Screenshot(apszShots[nKind]);
        }
        general.ListSelect(IDC_GENERAL_EVENTS, kList, 1);
        sheet.Screenshot("general-events");
        sheet.SelectTab(1);
        sheet.Screenshot("style");
        // The pictures are all that is wanted, so the sheet is cancelled, which gives the result 2
        // below.
        sheet.Click(IDCANCEL, "Cancel");
    });
    EXPECT_EQ(nResult, 2);
    EXPECT_TRUE(DatabaseErrors().empty());
}
