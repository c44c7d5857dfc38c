#pragma once

// A PDF read back as a reader's tool sees it: the words of each page with their boxes
// (pdftotext -bbox, in points from the page's top-left corner).

#include <string>
#include <vector>

namespace testsupport {

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

using PdfPage = std::vector<PdfWord>;

// Every page's words; empty when the file cannot be read.
std::vector<PdfPage> pdfWords(const std::string& path);

// The pairs of words that print over each other on one line ("page 2: 'ISENTAS' over
// 'OUTRAS'"): boxes of the same line (their heights mostly shared) whose widths meet.
std::vector<std::string> overlappingWords(const std::vector<PdfPage>& pages);

// Whether the page has `word` as a word of its own (not run together with a neighbour).
bool hasWord(const PdfPage& page, const std::string& word);

}
