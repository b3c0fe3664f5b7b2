// The property sheet and the event editor over a block whose settings their controls cannot
// show: every text with a NUL and a line break in it, data source kinds and flags no list holds,
// colours whose top byte is set, numbers at int's limits, event records the list could not
// rebuild from its cells. OK on sheets the author leaves alone gives back every byte; a control
// the author changes still writes its value.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/StoredSettings.h"
#include "host/BlockFile.h"
#include "module/DialogExports.h"
#include "module/Extension.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"
#include "ui/controls/ColorPickerRules.h"

namespace {

const char kList[] = "events list";

// Event records the list cannot show whole: a NUL (a cell ends there), line breaks, fewer than
// seven fields, an eighth and a ninth, a colour cell without "#", nothing at all.
std::vector<CString> HostileRecords()
{
    return {
        CString(u"T\r\nX\0Y|2024-01-02|10:00", 24),
        u"ONLY TITLE",
        u"Eight|2024-01-03|09:00|2024-01-03|10:00|#123456|https://example.org/|a description",
        u"Nine|2024-01-04|09:00|||#654321||a description|a ninth field",
        u"CR LF|2024-01-05|09:00\r\n|||#ABCDEF|\r\nhttps://example.org/",
        u"",
        u"Grey|2024-01-06|||grey|",
        CString(u"End|2024-01-07|09:00|2024\0-01-08|10:00|#FF0000|u|d", 48),
    };
}

// The settings of a hostile block, the data source kind nKind.
void MakeHostile(CSettings& settings, int nKind)
{
    const unsigned acrColors[] = {0x01336699u, 0x7F112233u, 0xFF000000u};
    int nColor = 0, nNumber = 0;
    VisitStoredSettings(settings, [&](const char* pszName, auto& member, EStoredType eType) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<T, CString>) {
            member = CString::FromUtf8(pszName) + CString(u"\0tail\r\nafter", 12);
        } else if constexpr (std::is_same_v<T, int>) {
            switch (eType) {
            case EStoredType::Kind: member = nKind; break;
            case EStoredType::Color: member = static_cast<int>(acrColors[nColor++ % 3]); break;
            case EStoredType::Flag: member = 7; break;
            default: member = nNumber++ % 2 ? INT_MAX : INT_MIN; break;
            }
        } else if constexpr (std::is_same_v<T, CStringArray>) {
            member.RemoveAll();
            for (const CString& strRecord : HostileRecords()) member.Add(strRecord);
        }
    });
    settings.m_nDisplayMode = 7;  // the full-width flag, which the list offers as 0 and 1
}

std::string Block(CTessaroExtension& object) { return StoreBlock(object); }

// The object's sheet, as the host opens it; 1 OK, 2 cancelled.
int RunSheet(CTessaroExtension& object, const CModalDriver::Script& script)
{
    return static_cast<int>(CModalDriver::Run(CWindowMatch::Sheet(L"Ordalen"),
                                              [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; }, script));
}

int RowCount(CModalWindow& page) { return ListView_GetItemCount(page.Control(IDC_GENERAL_EVENTS, kList)); }

// Opens the event editor on row nRow by a double click and runs the script on it.
void EditRow(CModalWindow& general, int nRow, const CModalDriver::Script& script)
{
    general.ListSelect(IDC_GENERAL_EVENTS, kList, nRow);
    CModalDriver::Run(L"Event", [&] { general.ListDoubleClick(IDC_GENERAL_EVENTS, kList, nRow); return INT_PTR{0}; },
                      script);
}

}  // namespace

TEST(HostileBlockTest, OkOnSheetsTheAuthorLeftAloneGivesBackEverySettingByteForByte)
{
    enum EVisit { OK_AT_ONCE, EVERY_PAGE, EVERY_ROW_IN_THE_EDITOR };
    const char* const apszVisits[] = {"OK at once", "every page shown", "every row through the event editor"};
    for (int nKind : {9, INT_MIN}) {
        for (EVisit eVisit : {OK_AT_ONCE, EVERY_PAGE, EVERY_ROW_IN_THE_EDITOR}) {
            SCOPED_TRACE(std::string("kind ") + std::to_string(nKind) + ", " + apszVisits[eVisit]);
            CTessaroExtension object;
            MakeHostile(object.m_settings, nKind);
            CTessaroExtension expected;
            MakeHostile(expected.m_settings, nKind);
            expected.StoreBreakpointData();  // what OK always does
            int nResult = RunSheet(object, [&](CModalWindow& sheet) {
                CModalWindow general = sheet.Page();
                EXPECT_EQ(RowCount(general), 8);
                general.ExpectText(IDC_GENERAL_MYSQL_PASSWORD, "password", u"m_strMySqlPassword");
                EXPECT_EQ(general.ComboSelection(IDC_GENERAL_DATA_SOURCE, "data source"), -1);
                EXPECT_EQ(general.ComboSelection(IDC_GENERAL_FULL_WIDTH, "full width"), -1);
                if (eVisit == EVERY_PAGE) {
                    for (int nTab : {1, 2, 0}) sheet.SelectTab(nTab);
                    general = sheet.Page();
                }
                if (eVisit == EVERY_ROW_IN_THE_EDITOR) {
                    for (int nRow = 0; nRow < 8; ++nRow)
                        EditRow(general, nRow, [](CModalWindow& editor) { editor.Click(IDOK, "OK"); });
                }
                sheet.Click(IDOK, "OK");
            });
            EXPECT_EQ(nResult, 1);
            ASSERT_EQ(object.m_settings.m_events.GetSize(), 8);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(object.m_settings.m_events[i], expected.m_settings.m_events[i]) << "record " << i;
            EXPECT_EQ(object.m_settings.m_strMySqlPassword, expected.m_settings.m_strMySqlPassword);
            EXPECT_EQ(object.m_settings.m_nDataSource, nKind);
            EXPECT_EQ(object.m_settings.m_nDisplayMode, 7);
            EXPECT_TRUE(Block(object) == Block(expected)) << "the block changed";
        }
    }
}

TEST(HostileBlockTest, EveryControlTheAuthorChangesStillWritesItsValue)
{
    struct CBox {
        int nId;
        CString CSettings::*pMember;
    };
    const CBox boxes[] = {
        {IDC_GENERAL_DATA_FILE, &CSettings::m_strDataFile},
        {IDC_GENERAL_MYSQL_DATABASE, &CSettings::m_strMySqlDatabase},
        {IDC_GENERAL_MYSQL_PASSWORD, &CSettings::m_strMySqlPassword},
        {IDC_GENERAL_MYSQL_SERVER, &CSettings::m_strMySqlServer},
        {IDC_GENERAL_MYSQL_TABLE, &CSettings::m_strMySqlTable},
        {IDC_GENERAL_MYSQL_USER, &CSettings::m_strMySqlUser},
        {IDC_GENERAL_DATA_URL, &CSettings::m_strDataUrl},
        {IDC_GENERAL_SEPARATOR, &CSettings::m_strSeparator},
        {IDC_GENERAL_MYSQL_FILTER, &CSettings::m_strMySqlFilter},
        {IDC_GENERAL_MONTH_NAMES, &CSettings::m_strMonthNames},
        {IDC_GENERAL_DATE_HEADER, &CSettings::m_strDateHeader},
        {IDC_GENERAL_EVENT_HEADER, &CSettings::m_strEventHeader},
        {IDC_GENERAL_TIME_HEADER, &CSettings::m_strTimeHeader},
        {IDC_GENERAL_DAY_NAMES, &CSettings::m_strDayNames},
    };
    // Each box once on its own, and all of them together with the lists, a picker and two rows.
    for (size_t nOnly = 0; nOnly <= std::size(boxes); ++nOnly) {
        const bool bAll = nOnly == std::size(boxes);
        SCOPED_TRACE(bAll ? std::string("every control") : "box " + std::to_string(boxes[nOnly].nId));
        CTessaroExtension object;
        MakeHostile(object.m_settings, 9);
        CSettings expected = object.m_settings;
        int nResult = RunSheet(object, [&](CModalWindow& sheet) {
            CModalWindow general = sheet.Page();
            for (size_t i = 0; i < std::size(boxes); ++i) {
                if (!bAll && i != nOnly) continue;
                const CString strNew = u"changed " + CString::FromUtf8(std::to_string(i));
                ::SetWindowTextW(general.Control(boxes[i].nId, "box"), reinterpret_cast<const wchar_t*>(strNew.GetString()));
                expected.*boxes[i].pMember = strNew;
            }
            if (bAll) {
                general.ComboSelect(IDC_GENERAL_FULL_WIDTH, "full width", 1);
                expected.m_nDisplayMode = 1;
                // The title of the row with a NUL: the record is written from the row's cells.
                EditRow(general, 0, [](CModalWindow& editor) {
                    ::SetWindowTextW(editor.Control(IDC_EVENT_TITLE, "title"), L"Changed");
                    editor.Click(IDOK, "OK");
                });
                expected.m_events[0] = u"Changed|||||#FFFFFF|";
                // The hidden end date of the last row passes through the editor cut at its NUL.
                EditRow(general, 7, [](CModalWindow& editor) {
                    ::SetWindowTextW(editor.Control(IDC_EVENT_START_TIME, "start time"), L"11:00");
                    editor.Click(IDOK, "OK");
                });
                expected.m_events[7] = u"End|2024-01-07|11:00|2024||#FFFFFF|";
                sheet.SelectTab(1);
                CModalWindow style = sheet.Page();
                ::SendMessageW(style.Control(IDC_STYLE_BACKGROUND, "background"), WM_PICKER_SELENDOK, 0x00336699, 0);
                expected.m_crBackground = 0x00336699;
                ::SetWindowTextW(style.Control(IDC_STYLE_PADDING, "padding"), L"12");
                expected.m_nPadding = 12;
                sheet.SelectTab(0);
                // Last, since a kind shows other boxes: the kind is written, the boxes too.
                general.ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", 2);
                expected.m_nDataSource = 2;
            }
            sheet.Click(IDOK, "OK");
        });
        EXPECT_EQ(nResult, 1);
        CTessaroExtension written;
        written.m_settings = expected;
        written.StoreBreakpointData();
        for (const CBox& box : boxes) EXPECT_EQ(object.m_settings.*box.pMember, expected.*box.pMember) << box.nId;
        for (int i = 0; i < expected.m_events.GetSize(); ++i)
            EXPECT_EQ(object.m_settings.m_events[i], expected.m_events[i]) << "record " << i;
        EXPECT_EQ(object.m_settings.m_nDataSource, expected.m_nDataSource);
        EXPECT_TRUE(Block(object) == Block(written)) << "only the changed settings differ";
    }
}
