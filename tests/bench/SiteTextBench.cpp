// Reading a large site structure text: the object's reader against pugixml
// building its DOM from the same text, at 1 MB and 10 MB, in one run:
//   build/native/bin/ordalen_site_text_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The ratio to watch is OrdalenReader against PugixmlUtf8; "tree_B/elem" is what the tree
// itself takes per element, counted from the allocations.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/XmlDocument.h"

// Every allocation of the process is counted, so that a reader's memory per element is
// measured rather than estimated.
namespace {
std::atomic<size_t> g_nAllocations{0};
std::atomic<size_t> g_nAllocatedBytes{0};
}  // namespace

void* operator new(size_t n)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    g_nAllocatedBytes.fetch_add(n, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair is malloc and free; the compiler takes the free for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
// pugixml takes its memory through functions of its own, which count the same way.
void* CountedAllocate(size_t n)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    g_nAllocatedBytes.fetch_add(n, std::memory_order_relaxed);
    return std::malloc(n);
}
const bool g_bPugixmlCounted = (pugi::set_memory_management_functions(CountedAllocate, std::free), true);
}  // namespace

namespace {

// A site of nPages pages in 10 x 10 x 10 nested folders, about 100 bytes a page,
// so that 100,000 pages make about 10 MB (UTF-8; every character is ASCII).
std::string MakeSiteText(int nPages)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<site name=\"Bench\">\r\n";
    text.reserve(static_cast<size_t>(nPages) * 110 + 4096);
    const int nLeaves = 1000;
    int nPage = 0;
    char line[256];
    for (int a = 0; a < 10; ++a) {
        std::snprintf(line, sizeof line, "   <folder name=\"Area %d\">\r\n", a);
        text += line;
        for (int b = 0; b < 10; ++b) {
            std::snprintf(line, sizeof line, "      <folder name=\"Section %d.%d\">\r\n", a, b);
            text += line;
            for (int c = 0; c < 10; ++c) {
                std::snprintf(line, sizeof line, "         <folder name=\"Topic %d.%d.%d\">\r\n", a, b, c);
                text += line;
                int nLeaf = (a * 10 + b) * 10 + c;
                int nHere = nPages / nLeaves + (nLeaf < nPages % nLeaves ? 1 : 0);
                for (int i = 0; i < nHere; ++i, ++nPage) {
                    std::snprintf(line, sizeof line,
                                  "            <page name=\"Event page %06d\" url=\"area%d/section%d/topic%d/pages/event-%06d.html\"/>\r\n",
                                  nPage, a, b, c, nPage);
                    text += line;
                }
                text += "         </folder>\r\n";
            }
            text += "      </folder>\r\n";
        }
        text += "   </folder>\r\n";
    }
    text += "</site>\r\n";
    return text;
}

struct CTexts {
    std::string utf8;
    std::u16string utf16;
};

const CTexts& Texts(int nPages)
{
    static CTexts small, large;
    CTexts& t = nPages <= 10000 ? small : large;
    if (t.utf8.empty()) {
        t.utf8 = MakeSiteText(nPages);
        t.utf16 = CString::FromUtf8(t.utf8).Str();
    }
    return t;
}

void SetCounters(benchmark::State& state, const CTexts& t)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.utf8.size()));
    state.counters["MB"] = static_cast<double>(t.utf8.size()) / 1e6;
}

// Elements of the tree below and including pRoot, without recursion.
size_t CountElements(const CXmlElement* pRoot)
{
    size_t n = 0;
    std::vector<const CXmlElement*> stack{pRoot};
    while (!stack.empty()) {
        const CXmlElement* p = stack.back();
        stack.pop_back();
        ++n;
        for (const CXmlElement* c = p->GetFirstChildElement(); c; c = c->GetNextSiblingElement()) stack.push_back(c);
    }
    return n;
}

// What one reading allocates, in counters: "allocs" calls, "tree_B/elem" bytes of the tree
// itself per element, "all_B/elem" with the document's copy of the text.
void SetMemoryCounters(benchmark::State& state, size_t nAllocations, size_t nBytes, size_t nTextBytes, size_t nElements)
{
    state.counters["allocs"] = static_cast<double>(nAllocations);
    state.counters["elements"] = static_cast<double>(nElements);
    state.counters["tree_B/elem"] = static_cast<double>(nBytes - nTextBytes) / static_cast<double>(nElements);
    state.counters["all_B/elem"] = static_cast<double>(nBytes) / static_cast<double>(nElements);
}

void OrdalenReader(benchmark::State& state)
{
    const CTexts& t = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CXmlDocument doc;
        doc.Parse(t.utf16.c_str());
        benchmark::DoNotOptimize(doc.m_root.GetFirstChildElement());
    }
    SetCounters(state, t);
    size_t nAllocations = g_nAllocations, nBytes = g_nAllocatedBytes;
    CXmlDocument doc;
    doc.Parse(t.utf16.c_str());
    nAllocations = g_nAllocations - nAllocations;
    nBytes = g_nAllocatedBytes - nBytes;
    SetMemoryCounters(state, nAllocations, nBytes, (doc.m_strText.Str().capacity() + 1) * sizeof(char16_t),
                      CountElements(&doc.m_root));
}

// The host's path for a UTF-8 site file: the bytes widened to the text the object reads, then read.
void OrdalenReaderFromUtf8(benchmark::State& state)
{
    const CTexts& t = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CString strText = CString::FromUtf8(t.utf8);
        CXmlDocument doc;
        doc.Parse(strText);
        benchmark::DoNotOptimize(doc.m_root.GetFirstChildElement());
    }
    SetCounters(state, t);
}

void PugixmlUtf8(benchmark::State& state)
{
    const CTexts& t = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer(t.utf8.data(), t.utf8.size(), pugi::parse_default,
                                                        pugi::encoding_utf8);
        if (!result) state.SkipWithError(result.description());
        benchmark::DoNotOptimize(doc.first_child());
    }
    SetCounters(state, t);
    // pugixml parses a copy of the text in place: the copy is its text, the rest its tree.
    size_t nAllocations = g_nAllocations, nBytes = g_nAllocatedBytes;
    pugi::xml_document doc;
    doc.load_buffer(t.utf8.data(), t.utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    SetMemoryCounters(state, g_nAllocations - nAllocations, g_nAllocatedBytes - nBytes, t.utf8.size(),
                      static_cast<size_t>(doc.select_nodes("//*").size()));
}

// The very text the object reads, UTF-16, which pugixml converts first.
void PugixmlUtf16(benchmark::State& state)
{
    const CTexts& t = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer(t.utf16.data(), t.utf16.size() * sizeof(char16_t),
                                                        pugi::parse_default, pugi::encoding_utf16_le);
        if (!result) state.SkipWithError(result.description());
        benchmark::DoNotOptimize(doc.first_child());
    }
    SetCounters(state, t);
}

// Checks that both readers see every page before anything is timed.
void CheckSameSite(benchmark::State& state)
{
    for (auto _ : state) {
        for (int nPages : {10000, 100000}) {
            const CTexts& t = Texts(nPages);
            CXmlDocument doc;
            doc.Parse(t.utf16.c_str());
            int nOurs = 0;
            for (CXmlElement* a = doc.GetFirstChild(&doc.m_root); a; a = doc.GetNextChild(&doc.m_root))
                for (CXmlElement* b = doc.GetFirstChild(a); b; b = doc.GetNextChild(a))
                    for (CXmlElement* c = doc.GetFirstChild(b); c; c = doc.GetNextChild(b))
                        nOurs += c->GetChildCount();
            pugi::xml_document pdoc;
            pdoc.load_buffer(t.utf8.data(), t.utf8.size());
            int nPugi = static_cast<int>(pdoc.select_nodes("//page").size());
            char szLast[32];
            std::snprintf(szLast, sizeof szLast, "event PAGE %06d", nPages - 1);
            bool bFound = doc.FindElementByName(CString::FromUtf8(szLast), nullptr) != nullptr;
            if (nOurs != nPages || nPugi != nPages || !bFound) state.SkipWithError("the readers disagree");
        }
    }
}

}  // namespace

BENCHMARK(CheckSameSite)->Iterations(1);
BENCHMARK(OrdalenReader)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdalenReaderFromUtf8)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlUtf8)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlUtf16)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
