/*
 * Checks the limits, builds the complete file in memory and only then opens the target, so a table
 * that is too large leaves an existing file untouched.
 */
#include "platform/sheet/xls_writer.hpp"

#include "platform/sheet/detail/compound_file.hpp"
#include "platform/sheet/detail/xls_workbook.hpp"
#include "platform/sheet/export_error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace sheet {

namespace {

void checkLimits(const std::string& path, const Table& table)
{
    // The added one is the caption row, which leaves room for 65535 rows of data.
    if (table.rows().size() + 1 > detail::XlsMaxRows)
        throw ExportError(path, "more rows than the 65536 an XLS sheet holds");
    bool wide = table.columns().size() > detail::XlsMaxColumns;
    for (const Row& row : table.rows())
        wide = wide || row.size() > detail::XlsMaxColumns;
    if (wide)
        throw ExportError(path, "more columns than the 256 an XLS sheet holds");
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}

void writeXls(const std::string& path, const Table& table)
{
    checkLimits(path, table);
    const auto file =
        detail::compoundFile("Workbook", detail::xlsWorkbookStream(table));

    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out)
        throw ExportError(path, std::strerror(errno));
    const bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
    // Kept now because fclose may overwrite errno.
    const int writeErrno = errno;
    // release() takes the handle from the unique_ptr, so it is closed once. Closing flushes
    // buffered bytes, so its result decides success as well.
    if (std::fclose(out.release()) != 0 || !written)
        throw ExportError(path, std::strerror(written ? errno : writeErrno));
}

}
