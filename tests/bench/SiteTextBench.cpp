// Reading a large site structure text: the object's reader against pugixml
// building its DOM from the same text, at 1 MB and 10 MB.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdio>
#include <string>

#include "core/XmlDocument.h"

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

void OrdalenReader(benchmark::State& state)
{
    const CTexts& t = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CXmlDocument doc;
        doc.Parse(t.utf16.c_str());
        benchmark::DoNotOptimize(doc.m_root.m_children.GetCount());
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
                        nOurs += c->m_children.GetCount();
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
BENCHMARK(PugixmlUtf8)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlUtf16)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
