// Text tables of every size: small ones are searched in order, larger ones
// through a hash index built on the way; both must answer alike.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/MapStringToString.h"

namespace {

CString Key(int n) { return CString::FromUtf8("k" + std::to_string(n)); }

class MapSize : public ::testing::TestWithParam<int> {};

TEST_P(MapSize, LookupReplaceRemoveAndEnumerate)
{
    const int nCount = GetParam();
    CMapStringToString m;
    for (int n = 0; n < nCount; ++n) m.SetAt(Key(n), CString::FromUtf8(std::to_string(n)));
    for (int n = 0; n < nCount; ++n) m[Key(n)] += u"!";
    EXPECT_EQ(m.GetCount(), nCount);
    for (int n = 0; n < nCount; ++n) {
        CString v;
        ASSERT_TRUE(m.Lookup(Key(n), v)) << n;
        EXPECT_EQ(v, CString::FromUtf8(std::to_string(n) + "!"));
    }
    CString v(u"untouched");
    EXPECT_FALSE(m.Lookup(u"K0", v)) << "keys are exact texts";
    EXPECT_FALSE(m.Lookup(nullptr, v));
    EXPECT_EQ(v, CString(u"untouched"));

    // Remove every even key, then check what is left, also by enumeration.
    for (int n = 0; n < nCount; n += 2) EXPECT_TRUE(m.RemoveKey(Key(n))) << n;
    EXPECT_FALSE(m.RemoveKey(Key(0)));
    std::set<std::string> seen;
    POSITION pos = m.GetStartPosition();
    while (pos) {
        CString k, val;
        m.GetNextAssoc(pos, k, val);
        seen.insert(k.ToUtf8());
    }
    EXPECT_EQ(static_cast<int>(seen.size()), nCount / 2);
    for (int n = 0; n < nCount; ++n) {
        CString w;
        EXPECT_EQ(m.Lookup(Key(n), w), n % 2 == 1) << n;
        EXPECT_EQ(seen.count(Key(n).ToUtf8()), n % 2 == 1 ? 1u : 0u) << n;
    }
    m.RemoveAll();
    EXPECT_TRUE(m.IsEmpty());
    m[u""] = u"empty key";
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_TRUE(m.Lookup(nullptr, v));
    EXPECT_EQ(v, CString(u"empty key"));
}

// Small tables keep their entries inside the object, larger ones on the heap:
// copies and moves of both kinds keep every entry.
TEST_P(MapSize, CopiesAndMovesKeepEveryEntry)
{
    const int nCount = GetParam();
    CMapStringToString m;
    for (int n = 0; n < nCount; ++n) m.SetAt(Key(n), CString::FromUtf8(std::to_string(n)));
    auto expectAll = [&](const CMapStringToString& t) {
        ASSERT_EQ(t.GetCount(), nCount);
        for (int n = 0; n < nCount; ++n) {
            CString v;
            ASSERT_TRUE(t.Lookup(Key(n), v)) << n;
            EXPECT_EQ(v, CString::FromUtf8(std::to_string(n)));
        }
    };
    CMapStringToString copy(m);
    expectAll(copy);
    CMapStringToString other;
    for (int n = 0; n < 12 - nCount % 12; ++n) other.SetAt(CString::FromUtf8("x" + std::to_string(n)), u"x");
    other = copy;
    expectAll(other);
    CMapStringToString moved(std::move(copy));
    expectAll(moved);
    CMapStringToString target;
    target.SetAt(u"old", u"gone");
    target = std::move(moved);
    expectAll(target);
    CString v;
    EXPECT_FALSE(target.Lookup(u"old", v));
    expectAll(m);
    copy.SetAt(u"again", u"1");  // a moved-from table stays usable
    EXPECT_TRUE(copy.Lookup(u"again", v));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapSize, ::testing::Values(1, 2, 8, 9, 10, 64));

}  // namespace
