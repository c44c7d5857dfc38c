// Streams a query through db::Cursor and the line writer into a file, as the big file writers
// do: bench_line_writer CONNINFO QUERY_FILE OUT_FILE [BATCH_SIZE | single]
// A number reads through a server cursor fetched in batches of that many rows; "single" in
// libpq's single-row mode. Prints the rows written and the seconds taken; run-bench compares
// it with COPY.

#include "platform/db/cursor.hpp"
#include "platform/db/database.hpp"
#include "shell/text/line_writer.hpp"
#include "shell/text/text_file.hpp"

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readQuery(const char* path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long long writeLines(PGconn* conn, const std::string& sql, const std::string& outPath, const std::string& reading)
{
    const bool singleRow = reading == "single";
    db::Database database;
    database.attach(conn);
    // Inside a transaction the cursor streams; WITH HOLD would first materialise the result.
    database.startTransaction();
    shell::TextFile file(outPath);
    db::Cursor cursor(database, sql, singleRow ? db::CursorMode::SingleRow : db::CursorMode::ServerCursor);
    if (!singleRow && !reading.empty())
        cursor.setBatchSize(std::stoi(reading));
    long long rows = 0;
    for (cursor.open(); !cursor.eof(); cursor.next()) {
        shell::GravaLinhaArquivo(cursor, cursor.fieldCount(), "|", file, shell::LineMode::Register);
        ++rows;
    }
    cursor.close();
    file.close();
    database.commit();
    database.detach();
    return rows;
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s CONNINFO QUERY_FILE OUT_FILE [BATCH_SIZE | single]\n", argv[0]);
        return 2;
    }
    const std::string reading = argc > 4 ? argv[4] : "";
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    int status = 0;
    try {
        const std::string sql = readQuery(argv[2]);
        const auto start = std::chrono::steady_clock::now();
        const long long rows = writeLines(conn, sql, argv[3], reading);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%lld rows in %.3f s\n", rows, elapsed.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_line_writer: %s\n", e.what());
        status = 1;
    }
    PQfinish(conn);
    return status;
}
