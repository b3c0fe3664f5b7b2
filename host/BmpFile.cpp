#include "host/BmpFile.h"

#include "platform/NumberText.h"

namespace {

void PutU16(std::string& s, uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& s, uint32_t v)
{
    PutU16(s, v & 0xFFFF);
    PutU16(s, v >> 16);
}

// A decimal number from 1 to nMax, digits only; false otherwise.
bool ParseSize(const std::string& s, int nMax, int& rValue)
{
    long long n;
    if (!ParseInteger(CString::FromUtf8(s).View(), 1, nMax, NUMBER_DIGITS_ONLY, n)) return false;
    rValue = static_cast<int>(n);
    return true;
}

}  // namespace

std::string ComposeBmp(const CPicture& picture)
{
    const int w = picture.m_nWidth, h = picture.m_nHeight;
    if (w <= 0 || h <= 0 || picture.m_pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        return std::string();
    const uint32_t nStride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t nImage = nStride * static_cast<uint32_t>(h);
    std::string s;
    s.reserve(54 + nImage);
    // BITMAPFILEHEADER
    s += "BM";
    PutU32(s, 54 + nImage);
    PutU32(s, 0);
    PutU32(s, 54);
    // BITMAPINFOHEADER: positive height, so rows run bottom-up.
    PutU32(s, 40);
    PutU32(s, static_cast<uint32_t>(w));
    PutU32(s, static_cast<uint32_t>(h));
    PutU16(s, 1);
    PutU16(s, 24);
    PutU32(s, 0);  // BI_RGB
    PutU32(s, nImage);
    PutU32(s, 3780);  // 96 dots per inch
    PutU32(s, 3780);
    PutU32(s, 0);
    PutU32(s, 0);
    for (int y = h - 1; y >= 0; --y) {
        const uint32_t* pRow = picture.m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            s += static_cast<char>(pRow[x] & 0xFF);          // blue
            s += static_cast<char>((pRow[x] >> 8) & 0xFF);   // green
            s += static_cast<char>((pRow[x] >> 16) & 0xFF);  // red
        }
        s.append(nStride - static_cast<uint32_t>(w) * 3, '\0');
    }
    return s;
}

bool ParsePictureSize(const std::string& strText, int nMax, int& rWidth, int& rHeight)
{
    size_t x = strText.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseSize(strText.substr(0, x), nMax, w) || !ParseSize(strText.substr(x + 1), nMax, h)) return false;
    rWidth = w;
    rHeight = h;
    return true;
}
