// Writing a picture as a Windows bitmap file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of nWidth by nHeight pixels, rows from the top, each pixel 0x00RRGGBB.
struct CPicture {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint32_t> m_pixels;
};

// The bytes of a 24-bit uncompressed .bmp file of the picture (rows bottom-up,
// each padded to four bytes); empty when the size is not positive or the
// pixels do not match it.
std::string ComposeBmp(const CPicture& picture);

// Reads "WxH" with two decimal sizes from 1 to nMax; false for anything else.
bool ParsePictureSize(const std::string& strText, int nMax, int& rWidth, int& rHeight);
