// Every file the demo road writes (the EFD files of every layout and the declarations) has the
// bytes pinned in pinned-bytes.txt, and every inconsistency report its words, one "SHA256  NAME" line a file as sha256sum prints it, under
// the month of the run: a rework of the writers' queries must leave them as they are, and a
// byte that changes names its file. A deliberate mend updates its file's line; the run's own
// list is written beside the road's folder (demo-pinned-bytes.txt) to copy it from. The time
// and day of the run that a file carries are blanked before hashing, so that the pins hold on
// any day of the month.

#include "tests/efd/demo/demo_road.hpp"
#include "tests/support/pdf_words.hpp"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace efdtest {
namespace {

// Where a file carries the moment it was made (the time or date of the run): the first group
// of the pattern, on any line of the file, is blanked.
struct RunMoment {
    const char* file;
    std::regex line;
};

const std::vector<RunMoment>& runMoments()
{
    static const std::regex e113DocumentDate("^\\|E113\\|(?:[^|]*\\|){5}([^|]*)\\|");
    static const std::vector<RunMoment> moments{
        // GIA record 01: the record, the document type, the reference date, then the time of the file.
        {"gia-0210.txt", std::regex("^0101[0-9]{8}([0-9]{6})")},
        {"gia-sp.txt", std::regex("^0101[0-9]{8}([0-9]{6})")},
        {"gia-mt.xml", std::regex("<dataGeracaoArquivo>([^<]*)</dataGeracaoArquivo>")},
        // The document of the adjustment the road types is dated on the day of the run; the
        // older layouts' months carry it on the same day of their own year.
        {"efd.txt", e113DocumentDate},
        {"efd-014.txt", e113DocumentDate},
        {"efd-015.txt", e113DocumentDate},
        {"efd-016.txt", e113DocumentDate},
    };
    return moments;
}

std::string pinnedForm(const std::string& name, const std::string& bytes)
{
    std::string form;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        std::string line = bytes.substr(start, end - start);
        for (const RunMoment& moment : runMoments()) {
            std::smatch match;
            if (name == moment.file && std::regex_search(line, match, moment.line))
                line.replace(std::size_t(match.position(1)), std::size_t(match.length(1)), std::size_t(match.length(1)),
                             '-');
        }
        form += line;
        start = end;
    }
    return form;
}

std::string sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A report's words as a reader sees them, each with its place on its page: what the writers'
// queries put in it, not the bytes of the PDF (which carry the moment it was made).
std::string reportWords(const std::filesystem::path& path)
{
    std::ostringstream words;
    int number = 0;
    for (const testsupport::PdfPage& page : testsupport::pdfWords(path.string())) {
        words << "page " << ++number << '\n';
        for (const testsupport::PdfWord& word : page)
            words << long(word.xMin) << ' ' << long(word.yMin) << ' ' << word.text << '\n';
    }
    return words.str();
}

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DemoPinnedBytes, EveryFileTheRoadWritesHasItsPinnedBytes)
{
    const DemoRoad& road = demoRoad();
    ASSERT_EQ(road.status, 0) << road.output;

    // The demo month is the month of the run, and its dates are in the files: the pins are
    // recorded per month ("# month YYYY-MM" heads its lines).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char month[32];
    std::strftime(month, sizeof month, "# month %Y-%m", &local);
    std::map<std::string, std::string> pinned;
    std::ifstream list(PINNED_BYTES_FILE);
    ASSERT_TRUE(list) << PINNED_BYTES_FILE;
    bool inMonth = false;
    for (std::string line; std::getline(list, line);) {
        if (line.rfind("# month ", 0) == 0)
            inMonth = line == month;
        if (!inMonth || line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string hash, name;
        fields >> hash >> name;
        pinned[name] = hash;
    }

    std::map<std::string, std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(road.folder)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file())
            continue;
        if (extension == ".txt" || extension == ".xml")
            written[name] = sha256(pinnedForm(name, contents(entry.path())));
        else if (name.size() > 20 && name.compare(name.size() - 20, 20, "-inconsistencias.pdf") == 0)
            written[name] = sha256(reportWords(entry.path()));
    }
    std::ofstream actual(road.folder.parent_path() / "demo-pinned-bytes.txt", std::ios::binary);
    actual << month << '\n';
    for (const auto& [name, hash] : written)
        actual << hash << "  " << name << '\n';
    actual.close();
    for (const auto& [name, hash] : written) {
        if (pinned.empty())
            break;
        const auto it = pinned.find(name);
        if (it == pinned.end())
            ADD_FAILURE() << name << ": written, but no bytes are pinned for it (sha256 " << hash << ")";
        else if (it->second != hash)
            ADD_FAILURE() << name << ": sha256 " << hash << ", the pinned bytes are " << it->second;
    }
    if (pinned.empty())
        GTEST_SKIP() << "no bytes pinned under \"" << month << "\" in " << PINNED_BYTES_FILE
                     << "; the run's are in demo-pinned-bytes.txt beside " << road.folder;
    for (const auto& [name, hash] : pinned)
        if (!written.count(name))
            ADD_FAILURE() << name << ": pinned, but the road did not write it";
}

}
}
