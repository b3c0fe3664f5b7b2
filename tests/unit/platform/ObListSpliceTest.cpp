// Moving the nodes of one object list to the end of another.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
