#pragma once

// What the DIME and DMA windows are opened for: the settlement's company and row, the calendar
// month of the period's first day, the path of the file as typed (trimmed) and the settlement's
// stamp of the generation; and the values by which their queries name the first three.

#include "declarations/common/conclusao_declaracao.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"

#include <QString>

namespace declaracoes {

struct MesDeclarado {
    MesDeclarado(int codigoEmpresa, int idApuracao, const db::DateTime& dataInicial, const QString& caminhoArquivo)
        : v_CodigoEmpresa(codigoEmpresa)
        , v_idApuracaoIcms(idApuracao)
        , v_Ano(dataInicial.year())
        , v_Mes(dataInicial.month())
        , v_caminhoArquivo(caminhoArquivo.trimmed())
    {
    }

    // codigo_empresa, id_apuracao_icms, ano and mes.
    ValoresConsulta valoresDoMes() const
    {
        return {{"codigo_empresa", db::Variant(v_CodigoEmpresa)},
                {"id_apuracao_icms", db::Variant(v_idApuracaoIcms)},
                {"ano", db::Variant(v_Ano)},
                {"mes", db::Variant(v_Mes)}};
    }

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    int v_Ano;
    int v_Mes;
    QString v_caminhoArquivo;
    // The settlement's stamp of this generation, saved as the file is put in place.
    Carimbo carimbo;
};

}
