// Moving the nodes of one object list to the end of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ObList.h"

namespace {

struct CItem : CObject {
    explicit CItem(char c) : m_c(c) {}
    char m_c;
};

std::string Items(const CObList& list)
{
    std::string s;
    POSITION pos = list.GetHeadPosition();
    while (pos) s += static_cast<CItem*>(list.GetNext(pos))->m_c;
    return s;
}

TEST(ObList, SpliceTailMovesEveryNodeInOrder)
{
    CItem a('a'), b('b'), c('c'), d('d');
    CObList one, two, empty;
    one.AddTail(&a);
    two.AddTail(&b);
    two.AddTail(&c);
    one.SpliceTail(two);
    EXPECT_EQ(Items(one), "abc");
    EXPECT_EQ(one.GetCount(), 3);
    EXPECT_TRUE(two.IsEmpty());
    EXPECT_EQ(two.GetHeadPosition(), nullptr);
    one.SpliceTail(empty);
    one.SpliceTail(one);
    EXPECT_EQ(Items(one), "abc");
    empty.SpliceTail(one);
    EXPECT_EQ(Items(empty), "abc");
    empty.AddTail(&d);
    EXPECT_EQ(Items(empty), "abcd");
    EXPECT_EQ(empty.RemoveHead(), &a);
    empty.RemoveAt(empty.GetTailPosition());
    EXPECT_EQ(Items(empty), "bc");
    EXPECT_EQ(empty.GetAt(empty.GetTailPosition()), &c);
}

// Nodes live in blocks owned by the list: splicing long lists moves their
// blocks along, removed nodes are reused, and an emptied list starts afresh.
TEST(ObList, LongListsSpliceRemoveAndRefill)
{
    std::vector<CItem> items;
    for (int n = 0; n < 600; ++n) items.emplace_back(static_cast<char>('a' + n % 26));
    std::string expected;
    CObList one;
    {
        CObList two, three;
        for (int n = 0; n < 300; ++n) two.AddTail(&items[n]);
        for (int n = 599; n >= 300; --n) three.AddHead(&items[n]);
        one.SpliceTail(two);
        one.SpliceTail(three);
        for (int n = 0; n < 600; ++n) expected += items[n].m_c;
    }  // the source lists are gone; their nodes must still be sound
    EXPECT_EQ(Items(one), expected);
    EXPECT_EQ(one.GetCount(), 600);

    // Remove every other node, then add as many again at the end.
    std::string kept;
    POSITION pos = one.GetHeadPosition();
    for (int n = 0; pos; ++n) {
        POSITION at = pos;
        CObject* p = one.GetNext(pos);
        if (n % 2 == 0) one.RemoveAt(at);
        else kept += static_cast<CItem*>(p)->m_c;
    }
    for (int n = 0; n < 300; ++n) {
        one.AddTail(&items[n]);
        kept += items[n].m_c;
    }
    EXPECT_EQ(Items(one), kept);

    while (!one.IsEmpty()) one.RemoveHead();
    EXPECT_EQ(one.GetHeadPosition(), nullptr);
    one.AddHead(&items[1]);
    one.AddHead(&items[0]);
    EXPECT_EQ(Items(one), "ab");
    one.RemoveAll();
    one.AddTail(&items[2]);
    EXPECT_EQ(Items(one), "c");
}

}  // namespace
