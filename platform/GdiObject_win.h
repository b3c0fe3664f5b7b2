// Owners of GDI handles: one non-copyable type per handle kind, with Detach.
#pragma once

#include <windows.h>

// Owns a GDI object (font, brush, pen, bitmap) and deletes it with DeleteObject.
// The object must not be selected into a device context when the owner ends.
template <class H>
class CGdiObject {
public:
    explicit CGdiObject(H h = nullptr) : m_h(h) {}
    ~CGdiObject() { if (m_h) ::DeleteObject(m_h); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    H Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }
    // Gives the handle up without deleting it; null when there is none.
    H Detach() { H h = m_h; m_h = nullptr; return h; }

private:
    H m_h;
};

using CFontHandle = CGdiObject<HFONT>;
using CBrushHandle = CGdiObject<HBRUSH>;
using CBitmapHandle = CGdiObject<HBITMAP>;

// Owns a memory device context from CreateCompatibleDC and deletes it with DeleteDC.
class CMemoryDC {
public:
    explicit CMemoryDC(HDC h = nullptr) : m_h(h) {}
    ~CMemoryDC() { if (m_h) ::DeleteDC(m_h); }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    HDC Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }
    // Gives the handle up without deleting it; null when there is none.
    HDC Detach() { HDC h = m_h; m_h = nullptr; return h; }

private:
    HDC m_h;
};

// Selects an object into a device context and puts the previous one back at the end of the scope.
class CSelectObject {
public:
    CSelectObject(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(hObject ? ::SelectObject(hDC, hObject) : nullptr) {}
    ~CSelectObject() { if (m_hOld) ::SelectObject(m_hDC, m_hOld); }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};
