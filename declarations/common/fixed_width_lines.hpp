#pragma once

// What the fixed-width declaration writers (DIME, DMA, DIEF) share: the text of a query kept
// as a .sql resource, a line made of every column of a query row with no separator, and
// a file that reaches its path only when it is complete.
//
// A query's line `#include NAME` stands for the fragment NAME.sql of the same folder (the
// period's documents that several records of one declaration select alike), as in the EFD
// writers' queries (efd/engine/sql_source.hpp).
//
// A line's field is its column's text as the database formatted it (the SQL pads every
// field to its width); a null column gives an empty text. Every control character of a
// copied text (line breaks, tabs) is written as a blank, so the record keeps its one line
// and its width.

#include "efd/engine/sql_source.hpp"
#include "platform/db/query.hpp"
#include "shell/text/output_file.hpp"
#include "shell/text/text_file.hpp"

#include <QFile>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace declaracoes {

// The text of the resource ":/<prefix>/<name>.sql", its fragments in place; throws
// std::runtime_error naming it, or the fragment, when it is absent (a build fault).
inline std::string textoSql(const char* prefixo, const char* nome)
{
    const auto recurso = [prefixo](std::string_view sql) -> std::optional<std::string> {
        QFile arquivo(QStringLiteral(":/%1/%2.sql").arg(QString::fromLatin1(prefixo),
                                                       QString::fromUtf8(sql.data(), qsizetype(sql.size()))));
        if (!arquivo.open(QIODevice::ReadOnly))
            return std::nullopt;
        return arquivo.readAll().toStdString();
    };
    const std::optional<std::string> texto = recurso(nome);
    if (!texto)
        throw std::runtime_error(std::string("SQL resource not found: ") + prefixo + "/" + nome);
    return efd::engine::withFragments(*texto, efd::engine::SqlSource(recurso));
}

// Every column of the current row, one after the other, then CR LF.
inline void gravaLinhaFixa(shell::TextFile& arquivo, db::Query& consulta)
{
    for (int coluna = 0; coluna < consulta.fieldCount(); ++coluna) {
        const db::Field& campo = consulta.fields(coluna);
        if (!campo.isNull())
            arquivo.write(campo.asString(), shell::TextFile::LineBreaks::ControlsAsBlanks);
    }
    arquivo.newLine();
}

// Every row of an open query as a line; returns the number of lines.
inline int gravaLinhasFixas(shell::TextFile& arquivo, db::Query& consulta)
{
    int linhas = 0;
    for (consulta.first(); !consulta.eof(); consulta.next()) {
        gravaLinhaFixa(arquivo, consulta);
        ++linhas;
    }
    return linhas;
}

// The file of one run: "<path>.parcial" while it is written, put at the path by complete()
// together with the run's commit; a run that does not complete leaves the path as it was
// (shell/text/output_file.hpp).
using ArquivoDeclaracao = shell::OutputFile;

}
