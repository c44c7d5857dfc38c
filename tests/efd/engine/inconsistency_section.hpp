#pragma once

// One section of a run's inconsistency report as the layout's report query (its Q_Inscricao
// text) gives it for a company and period (and the layout code, for the queries that read it):
// the code column of each of its rows, in order.

#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"
#include "shell/data_base.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace efdtest {

inline std::vector<std::string> secao(std::string_view consulta, int empresa, const db::DateTime& inicio,
                                      const db::DateTime& fim, const std::string& titulo,
                                      const std::string& leiaute = {})
{
    shell::ConsultaDataBase Q_Inscricao(consulta);
    Q_Inscricao.paramByName("codigo_empresa").setValue(db::Variant(empresa));
    Q_Inscricao.paramByName("data_inicial").setValue(db::Variant(inicio));
    Q_Inscricao.paramByName("data_final").setValue(db::Variant(fim));
    if (db::Param* codigo = Q_Inscricao.params().find("leiaute"); codigo && !leiaute.empty())
        codigo->setValue(db::Variant(leiaute));
    Q_Inscricao.open();
    std::vector<std::string> codigos;
    for (; !Q_Inscricao.eof(); Q_Inscricao.next())
        if (Q_Inscricao.fieldByName("RELATORIO").asString() == titulo)
            codigos.push_back(Q_Inscricao.fieldByName("CODIGO").asString());
    return codigos;
}

}
