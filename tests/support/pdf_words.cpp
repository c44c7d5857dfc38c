/*
 * Turns pdftotext's XML into words with boxes, page by page, and answers questions about them.
 * pdfWords reads the whole output first, then one regular expression walks it, matching either a
 * page's start or a complete word. The other two functions work on that result alone.
 */
#include "tests/support/pdf_words.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>

namespace testsupport {

namespace {

std::string unescape(std::string text)
{
    // "&amp;" comes last so that "&amp;lt;" ends as the text "&lt;" and is not decoded twice into
    // "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::char_traits<char>::length(entity), plain);
    return text;
}

}

std::vector<PdfPage> pdfWords(const std::string& path)
{
    const std::string command = "pdftotext -bbox '" + path + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string xml;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        xml.append(buffer, n);
    std::vector<PdfPage> pages;
    const std::regex tag(R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The page alternative has no groups, so an unmatched first group means that a new page
        // starts.
        if (!m[1].matched) {
            pages.emplace_back();
            continue;
        }
        // back() needs an element, so a word met before any page tag opens a page itself.
        if (pages.empty())
            pages.emplace_back();
        pages.back().push_back(
            {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), unescape(m[5].str())});
    }
    return pages;
}

std::vector<std::string> overlappingWords(const std::vector<PdfPage>& pages)
{
    std::vector<std::string> found;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& words = pages[p];
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& a = words[i];
                const PdfWord& b = words[j];
                const double shared = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
                // Two words share a line when more than half of the lower one's height is common:
                // with heights 10 and 6, more than 3 points. For boxes one above the other the
                // value is negative.
                if (shared <= lower / 2)
                    continue;
                // A hair of the glyphs' side bearings is no overlap.
                if (std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.2)
                    found.push_back("page " + std::to_string(p + 1) + ": '" + a.text + "' over '" + b.text + "'");
            }
    }
    return found;
}

bool hasWord(const PdfPage& page, const std::string& word)
{
    return std::any_of(page.begin(), page.end(), [&](const PdfWord& w) { return w.text == word; });
}

}
