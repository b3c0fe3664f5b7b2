// The operations that answer with fixed values or store what the host tells.
#include <gtest/gtest.h>

#include "core/DataSourceKind.h"
#include "core/Extension.h"
#include "core/StoredSettings.h"

namespace {

// An object whose every stored setting differs from a new one's, on a server-side source.
void ChangeEverySetting(CTessaroExtension& x)
{
    struct {
        void operator()(int& n) const { n = 3; }
        void operator()(CString& str) const { str = u"x.csv"; }
        void operator()(CStringArray& list) const { list.Add(u"T|2024-05-06|1:00 PM||||http://e.com|d"); }
        void operator()(CMapStringToString& map) const { map.SetAt(u"2", u"14"); }
    } change;
    VisitStoredSettings(x, [&](const char*, auto& member, EStoredType) { change(member); });
    x.m_nDataSource = DS_MYSQL_ONLINE;
    x.m_crBackground = 0x123456;
    x.LoadBreakpointData(2, 0);
    RECT rc{1, 2, 30, 40};
    x.Move(&rc);
}

}  // namespace

// The host reads these answers as fixed facts of the object: none may follow a setting
// (the background colour must not leak into GetBkColor, the data file into GetURL, ...).
TEST(Operations, FixedAnswersDoNotFollowTheSettings)
{
    CTessaroExtension fresh, changed;
    ChangeEverySetting(changed);
    for (CTessaroExtension* p : {&fresh, &changed}) {
        CTessaroExtension& x = *p;
        SCOPED_TRACE(p == &fresh ? "new object" : "every setting changed");
        EXPECT_EQ(x.GetVersion(), 10);
        EXPECT_EQ(x.CopyFiles(u"a", u"b"), 1);
        EXPECT_EQ(x.CopyFiles(nullptr, nullptr), 1);
        EXPECT_EQ(x.UseDIV(), 1);
        EXPECT_EQ(x.IncludePngFix(), 0);
        EXPECT_EQ(x.GetURLCount(), 0);
        for (int i : {-1, 0, 5}) EXPECT_TRUE(x.GetURL(i).IsEmpty());
        for (CString s : {x.GetBkColor(), x.GetBkImage(), x.GetUniqueName(), x.GetStartofPageHTML(), x.GetTheme(),
                          x.GetBeginOfBodyHTML(), x.GetEndOfBodyHTML()})
            EXPECT_TRUE(s.IsEmpty()) << s;
        int w = -5, h = 12345;
        x.GetMinimumSize(w, h);
        EXPECT_EQ(w, 100);
        EXPECT_EQ(h, 100);
    }
}

TEST(Operations, GetMinimumSizeOverwritesBoth)
{
    CTessaroExtension x;
    int w = -5, h = 12345;
    x.GetMinimumSize(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
}

TEST(Operations, MoveAndSetIdStoreWhatTheHostTells)
{
    CTessaroExtension x;
    RECT rc{10, 20, 310, 220};
    x.Move(&rc);
    EXPECT_EQ(x.m_rect.left, 10);
    EXPECT_EQ(x.m_rect.top, 20);
    EXPECT_EQ(x.m_rect.right, 310);
    EXPECT_EQ(x.m_rect.bottom, 220);
    x.SetID(42);
    EXPECT_EQ(x.m_nID, 42);
}

TEST(Operations, SettersThatDoNothingChangeNothing)
{
    CTessaroExtension x;
    x.SetUniqueName(u"name");
    x.SetURL(0, u"http://example.com");
    x.SetRootFolder(u"C:\\root\\");
    x.SetSharedFolder(u"C:\\shared\\");
    x.SetStyleSheet(u"body{}");
    EXPECT_TRUE(x.GetUniqueName().IsEmpty());
    EXPECT_EQ(x.GetURLCount(), 0);
    CTessaroExtension fresh;
    EXPECT_EQ(x.GetHtml(nullptr), fresh.GetHtml(nullptr));
}

TEST(Operations, AssetIsTheLocalCsvFileOnly)
{
    CTessaroExtension x;
    x.m_strDataFile = u"C:\\data\\events.csv";
    for (int kind = 0; kind <= 5; ++kind) {
        x.m_nDataSource = kind;
        EXPECT_EQ(x.GetAssetCount(), kind == DS_CSV_LOCAL ? 1 : 0) << "kind " << kind;
    }
    EXPECT_EQ(x.GetAssetFileName(5), x.GetAssetFileName(0));
    EXPECT_EQ(x.GetAssetFileName(0), u"C:\\data\\events.csv");
    x.SetAssetFileName(3, u"D:\\moved.csv");
    EXPECT_EQ(x.m_strDataFile, u"D:\\moved.csv");
}

TEST(Operations, IncludeResourceLeavesTheArrayAlone)
{
    CTessaroExtension x;
    CStringArray resources;
    resources.Add(u"a.js");
    resources.Add(u"b.css");
    CStringArray before;
    before.Copy(resources);
    x.IncludeResource(resources);
    EXPECT_EQ(resources, before);
}
