// The .bmp writer and the size option of the preview command.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/BmpFile.h"

namespace {

uint32_t U32(const std::string& s, size_t n)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(s[n])) | static_cast<uint32_t>(static_cast<uint8_t>(s[n + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[n + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[n + 3])) << 24;
}

}  // namespace

TEST(BmpFile, WritesRowsBottomUpPaddedToFourBytes)
{
    // Two rows of three pixels: red green blue on top, white black grey below.
    CPicture p{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}};
    std::string s = ComposeBmp(p);
    ASSERT_EQ(s.size(), 54u + 2 * 12);
    EXPECT_EQ(s.substr(0, 2), "BM");
    EXPECT_EQ(U32(s, 2), s.size());
    EXPECT_EQ(U32(s, 10), 54u);
    EXPECT_EQ(U32(s, 14), 40u);
    EXPECT_EQ(U32(s, 18), 3u);
    EXPECT_EQ(U32(s, 22), 2u);
    EXPECT_EQ(U32(s, 28) & 0xFFFF, 24u);
    EXPECT_EQ(U32(s, 34), 24u);
    // Bottom row first, each pixel blue, green, red, then three bytes of padding.
    EXPECT_EQ(s.substr(54, 12), std::string("\xFF\xFF\xFF\x00\x00\x00\x80\x80\x80\x00\x00\x00", 12));
    EXPECT_EQ(s.substr(66, 12), std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\x00\x00", 12));
}

TEST(BmpFile, RefusesPicturesWhosePixelsDoNotMatchTheSize)
{
    EXPECT_TRUE(ComposeBmp(CPicture{}).empty());
    EXPECT_TRUE(ComposeBmp(CPicture{2, 2, {1, 2, 3}}).empty());
    EXPECT_TRUE(ComposeBmp(CPicture{-1, -1, {1}}).empty());
}

TEST(BmpFile, PictureSizeIsWidthXHeightWithinBounds)
{
    int w = 0, h = 0;
    EXPECT_TRUE(ParsePictureSize("200x100", 4096, w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    EXPECT_TRUE(ParsePictureSize("1x4096", 4096, w, h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 4096);
    for (const char* bad : {"", "x", "200", "200x", "x100", "0x100", "100x0", "4097x1", "-5x10", "10x-5", "10 x 10",
                            "10x10x10", "+10x10", "10X10", "99999999999x1", "1e3x10"}) {
        w = h = 7;
        EXPECT_FALSE(ParsePictureSize(bad, 4096, w, h)) << bad;
        EXPECT_EQ(w, 7) << bad;
    }
}
