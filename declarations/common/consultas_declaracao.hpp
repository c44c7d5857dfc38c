#pragma once

// What the GIA and Sintegra writers share to run their queries and write fixed-width lines:
// the SQL text of a query kept as a resource of the writer (":/<prefix>/<name>.sql"), the
// binding of a run's values to every parameter a statement names, and the line of a row's
// columns written one after the other, without separator, from a query or from a cursor that
// streams a record's rows. Header-only so that each writer's library carries its own copy.

#include "platform/db/cursor.hpp"
#include "platform/db/param.hpp"
#include "platform/db/query.hpp"
#include "platform/db/variant.hpp"
#include "shell/text/text_file.hpp"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace declaracoes {

// The text of the resource; throws std::runtime_error naming the query when it is missing.
inline std::string sqlRecurso(std::string_view prefixo, std::string_view nome)
{
    QFile arquivo(QStringLiteral(":/") + QString::fromUtf8(prefixo.data(), qsizetype(prefixo.size())) + QLatin1Char('/') +
                  QString::fromUtf8(nome.data(), qsizetype(nome.size())) + QStringLiteral(".sql"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("SQL da consulta " + std::string(nome) + " não encontrado");
    return arquivo.readAll().toStdString();
}

// Values of a run by parameter name, the case of the name ignored.
struct MenorSemCaixa {
    bool operator()(const std::string& a, const std::string& b) const
    {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char x = char(std::tolower(static_cast<unsigned char>(a[i])));
            const char y = char(std::tolower(static_cast<unsigned char>(b[i])));
            if (x != y)
                return x < y;
        }
        return a.size() < b.size();
    }
};
using Valores = std::map<std::string, db::Variant, MenorSemCaixa>;

// Binds every parameter of a statement from `valores`; a parameter the run does not know is a
// fault of the query text and is raised.
inline void ligaParametros(db::Params& params, const Valores& valores)
{
    for (int i = 0; i < params.count(); ++i) {
        db::Param& param = params[i];
        const auto valor = valores.find(param.name());
        if (valor == valores.end())
            throw std::logic_error("parâmetro sem valor: " + param.name());
        param.setValue(valor->second);
    }
}

inline void ligaParametros(db::Query& consulta, const Valores& valores)
{
    ligaParametros(consulta.params(), valores);
}

// Closes, binds and opens.
inline void reabre(db::Query& consulta, const Valores& valores)
{
    consulta.close();
    ligaParametros(consulta, valores);
    consulta.open();
}

// A query's rows read one by one in libpq's single-row mode, opened bound, so that a record
// with a line per item is never held whole in memory. The connection is the cursor's until its
// last row is read: nothing else may run on it meanwhile.
inline std::unique_ptr<db::Cursor> abreFluxo(db::Database& base, const std::string& sql, const Valores& valores)
{
    auto cursor = std::make_unique<db::Cursor>(base, sql, db::CursorMode::SingleRow);
    ligaParametros(cursor->params(), valores);
    cursor->open();
    return cursor;
}

namespace detalhe {

inline const db::Field& campoNumero(db::Query& consulta, int coluna)
{
    return consulta.fields(coluna);
}

inline db::ResultField campoNumero(const db::Cursor& cursor, int coluna)
{
    return cursor.field(coluna);
}

template <class Campo>
void escreveValor(shell::TextFile& arquivo, const Campo& campo)
{
    if (!campo.isNull())
        arquivo.write(campo.asString(), shell::TextFile::LineBreaks::ControlsAsBlanks);
}

}

// Writes the columns [primeira, primeira + quantidade) of the current row (of a db::Query or a
// db::Cursor) as they stand, one after the other (a null as nothing). A copied text never
// splits its record: every control character in it (line breaks, tabs) is written as a blank.
template <class Linhas>
void escreveColunas(shell::TextFile& arquivo, Linhas& consulta, int primeira, int quantidade)
{
    for (int coluna = primeira; coluna < primeira + quantidade; ++coluna)
        detalhe::escreveValor(arquivo, detalhe::campoNumero(consulta, coluna));
}

template <class Linhas>
void escreveCampo(shell::TextFile& arquivo, Linhas& consulta, std::string_view nome)
{
    detalhe::escreveValor(arquivo, consulta.fieldByName(nome));
}

}
