#include <gtest/gtest.h>

#include "core/DataSourceKind.h"

TEST(DataSourceKind, OnlyServerSideSourcesMakeAPhpPage)
{
    for (int nKind : {0, 3, 5, -1, 6}) EXPECT_FALSE(IsServerSideKind(nKind)) << nKind;
    for (int nKind : {1, 2, 4}) EXPECT_TRUE(IsServerSideKind(nKind)) << nKind;
}
