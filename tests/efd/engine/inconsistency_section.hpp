#pragma once

// One section of a run's inconsistency report as the layout's report query (its Q_Inscricao
// text) gives it for a company and period (and the layout code, for the queries that read it):
// its rows, or the code column of each of them, in order.

#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"
#include "shell/data_base.hpp"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace efdtest {

// A section's rows: code, name, detail and state columns, in order.
struct LinhaSecao {
    std::string codigo, nome, detalhe, uf;
    bool operator==(const LinhaSecao&) const = default;
};

// Readable in a failed expectation.
inline void PrintTo(const LinhaSecao& l, std::ostream* os)
{
    *os << "{\"" << l.codigo << "\", \"" << l.nome << "\", \"" << l.detalhe << "\", \"" << l.uf << "\"}";
}

inline std::vector<LinhaSecao> linhasSecao(std::string_view consulta, int empresa, const db::DateTime& inicio,
                                           const db::DateTime& fim, const std::string& titulo,
                                           const std::string& leiaute = {})
{
    shell::ConsultaDataBase Q_Inscricao(consulta);
    if (db::Param* codigo = Q_Inscricao.params().find("codigo_empresa"))
        codigo->setValue(db::Variant(empresa));
    Q_Inscricao.paramByName("data_inicial").setValue(db::Variant(inicio));
    Q_Inscricao.paramByName("data_final").setValue(db::Variant(fim));
    if (db::Param* codigo = Q_Inscricao.params().find("leiaute"); codigo && !leiaute.empty())
        codigo->setValue(db::Variant(leiaute));
    Q_Inscricao.open();
    std::vector<LinhaSecao> linhas;
    for (; !Q_Inscricao.eof(); Q_Inscricao.next())
        if (Q_Inscricao.fieldByName("RELATORIO").asString() == titulo)
            linhas.push_back({Q_Inscricao.fieldByName("CODIGO").asString(), Q_Inscricao.fieldByName("NOME").asString(),
                              Q_Inscricao.fieldByName("RG_INSCRICAO").asString(),
                              Q_Inscricao.fieldByName("UF").asString()});
    return linhas;
}

inline std::vector<std::string> secao(std::string_view consulta, int empresa, const db::DateTime& inicio,
                                      const db::DateTime& fim, const std::string& titulo,
                                      const std::string& leiaute = {})
{
    std::vector<std::string> codigos;
    for (const LinhaSecao& linha : linhasSecao(consulta, empresa, inicio, fim, titulo, leiaute))
        codigos.push_back(linha.codigo);
    return codigos;
}

}
