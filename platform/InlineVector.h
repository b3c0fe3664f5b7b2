// CInlineVector: a growable array that keeps its first N elements inside the
// object itself, so that a small array costs no allocation. Past N the
// elements move to the heap, growing by doubling as a vector does.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

template <class T, size_t N>
class CInlineVector {
public:
    CInlineVector() = default;
    CInlineVector(const CInlineVector& other) { Append(other); }
    CInlineVector(CInlineVector&& other) noexcept { TakeFrom(other); }
    ~CInlineVector() { Free(); }
    CInlineVector& operator=(const CInlineVector& other)
    {
        if (this != &other) {
            CInlineVector copy(other);
            Free();
            TakeFrom(copy);
        }
        return *this;
    }
    CInlineVector& operator=(CInlineVector&& other) noexcept
    {
        if (this != &other) {
            Free();
            TakeFrom(other);
        }
        return *this;
    }

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    T* begin() { return m_pData; }
    T* end() { return m_pData + m_nSize; }
    const T* begin() const { return m_pData; }
    const T* end() const { return m_pData + m_nSize; }
    T& operator[](size_t n) { return m_pData[n]; }
    const T& operator[](size_t n) const { return m_pData[n]; }
    T& back() { return m_pData[m_nSize - 1]; }

    template <class... A>
    T& emplace_back(A&&... args)
    {
        if (m_nSize == m_nRoom) Grow(m_nRoom * 2);
        T* p = new (m_pData + m_nSize) T(std::forward<A>(args)...);
        ++m_nSize;
        return *p;
    }
    void pop_back() { m_pData[--m_nSize].~T(); }
    // Destroys the elements; heap room, if any, is given back.
    void clear() { Free(); }

private:
    T* Inline() { return reinterpret_cast<T*>(m_inline); }

    void Grow(size_t nRoom)
    {
        T* pNew = static_cast<T*>(::operator new(nRoom * sizeof(T)));
        for (size_t n = 0; n < m_nSize; ++n) {
            new (pNew + n) T(std::move(m_pData[n]));
            m_pData[n].~T();
        }
        if (m_pData != Inline()) ::operator delete(m_pData);
        m_pData = pNew;
        m_nRoom = nRoom;
    }
    void Append(const CInlineVector& other)
    {
        for (const T& t : other) emplace_back(t);
    }
    // Takes the other's elements, leaving it empty; this one must be empty.
    void TakeFrom(CInlineVector& other) noexcept
    {
        if (other.m_pData != other.Inline()) {
            m_pData = other.m_pData;
            m_nSize = other.m_nSize;
            m_nRoom = other.m_nRoom;
            other.m_pData = other.Inline();
            other.m_nSize = 0;
            other.m_nRoom = N;
            return;
        }
        for (size_t n = 0; n < other.m_nSize; ++n) {
            new (Inline() + n) T(std::move(other.m_pData[n]));
            other.m_pData[n].~T();
        }
        m_nSize = other.m_nSize;
        other.m_nSize = 0;
    }
    void Free()
    {
        for (size_t n = m_nSize; n > 0; --n) m_pData[n - 1].~T();
        m_nSize = 0;
        if (m_pData != Inline()) ::operator delete(m_pData);
        m_pData = Inline();
        m_nRoom = N;
    }

    alignas(T) unsigned char m_inline[N * sizeof(T)];
    T* m_pData = Inline();
    size_t m_nSize = 0;
    size_t m_nRoom = N;
};
