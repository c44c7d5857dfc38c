#include "shell/text/line_writer.hpp"

#include <string>

namespace shell {

FieldIndexOutOfRange::FieldIndexOutOfRange(int index)
    : db::UsageError("Field index out of range: " + std::to_string(index))
    , m_index(index)
{
}

void GravaLinhaArquivo(db::Query& query, int columns, std::string_view separator, TextFile& file, int mode)
{
    QueryLineRow row(query);
    GravaLinhaArquivo(row, columns, separator, file, mode);
}

void GravaLinhaArquivo(const db::Cursor& cursor, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    ResultLineRow view(cursor.row(), &cursor.columns());
    GravaLinhaArquivo(view, columns, separator, file, mode);
}

void GravaLinhaArquivo(const db::Statement& statement, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    GravaLinhaArquivo(statement.row(), columns, separator, file, mode);
}

void GravaLinhaArquivo(const db::ResultRow& row, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    ResultLineRow view(row);
    GravaLinhaArquivo(view, columns, separator, file, mode);
}

}
