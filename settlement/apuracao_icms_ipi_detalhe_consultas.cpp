// The window's own queries but the per-state and fund summaries: the settlement summary
// QryResumo, the look-up lists, the invoice items with their summaries and the partial
// settlements.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/data_set_model.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

namespace settlement {

void TF_ApuracaoIcmsIPIDetalhe::preparaConsultas()
{
    QryResumo = novaConsulta();
    QryResumo->setSql(sql::texto("QryResumo"));
    dsResumo = novaFonte(QryResumo);
    QryResumo->afterOpen = [this](db::Query&) { QryResumoAfterOpen(); };

    Q_TabelaObrigacaoIcms = novaConsulta();
    Q_TabelaObrigacaoIcms->setSql(sql::texto("Q_TabelaObrigacaoIcms"));
    Q_TabelaObrigacaoIcms->afterOpen = [](db::Query& q) {
        q.fieldByName("codigo_obrigacao").setDisplayLabel("Código Obrigação");
        q.fieldByName("descricao").setDisplayLabel("Descrição Obrigação");
    };
    DS_TabelaObrigacaoIcms = novaFonte(Q_TabelaObrigacaoIcms);

    Q_EFDClassificacaoEstabelecimento = novaConsulta();
    Q_EFDClassificacaoEstabelecimento->setSql(sql::texto("Q_EFDClassificacaoEstabelecimento"));
    DS_EFDClassificacaoEstabelecimento = novaFonte(Q_EFDClassificacaoEstabelecimento);

    auto comCache = [this](const char* nome, db::Query*& query, db::DataSource*& fonte, db::UpdateSql*& update) {
        query = novaConsulta();
        query->setSql(sql::texto(nome));
        update = novaAtualizacao();
        query->setCachedUpdates(true);
        query->setUpdateObject(update);
        fonte = novaFonte(query);
    };
    comCache("Q_NotaSaidaICMS", Q_NotaSaidaICMS, DS_NotaSaidaICMS, Upd_NotasSaida);
    comCache("Q_NotaEntradaICMS", Q_NotaEntradaICMS, DS_NotaEntradaICMS, Upd_NotasEntrada);
    // A month's items are fetched as the grid shows them; the row marks are kept by item.
    for (db::Query* itens : {Q_NotaSaidaICMS, Q_NotaEntradaICMS}) {
        itens->setFetchRows(ui::GridFetchRows);
        itens->setKeyField("id_item_nota");
        itens->setMarkField("selecionado");
    }

    auto resumo = [this](const char* nome, db::Query*& query, db::DataSource*& fonte) {
        query = novaConsulta();
        query->setSql(sql::texto(nome));
        fonte = novaFonte(query);
    };
    resumo("Q_CFOP_SAIDA", Q_CFOP_SAIDA, DS_CFOP_SAIDA);
    resumo("Q_UF_SAIDA", Q_UF_SAIDA, DS_UF_SAIDA);
    resumo("Q_CFOP_ENTRADA", Q_CFOP_ENTRADA, DS_CFOP_ENTRADA);
    resumo("Q_UF_ENTRADA", Q_UF_ENTRADA, DS_UF_ENTRADA);

    Qr_DebitoPortariaCAT = novaConsulta();
    Qr_CreditoPortariaCAT = novaConsulta();
    // A comparison line per note, CST and CFOP of the month, in that order.
    for (db::Query* cat : {Qr_DebitoPortariaCAT, Qr_CreditoPortariaCAT})
        cat->setFetchRows(ui::GridFetchRows);
    Qr_DebitoPortariaC197D197 = novaConsulta();
    Qr_CreditoPortariaC197D197 = novaConsulta();

    comCache("Q_ApuracaoParcial", Q_ApuracaoParcial, DS_ApuracaoParcial, Upd_ApuracaoParcial);

}

}
