// The invoice-item pages "Débitos" and "Créditos": the row marks, the presumed-credit and
// exempted-ICMS codes stored per item at once, the history cells, the bulk change, and the
// options for returns of exits with presumed credit on "Parâmetros".

#include "settlement/altera_credito_presumido.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/detalhe_controles.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"

#include <QLabel>
#include <QToolButton>

#include <memory>

namespace settlement {

using namespace detalhe;

namespace {

// Handles the edits made to invoice items and stores presumed-credit and exempted-ICMS codes item
// by item. Before a post, itemAntesDeGravar compares the row with its old values, raises
// vAtualizaCreditoPresumidoManual and refuses an unknown history; after it, itemAposGravar uses up
// that flag, writes the changed groups and reads the marked rows back. Typing or searching a
// history raises the same flag, so these routes end in the same write. While rows are being read
// back, m_relendoItens makes both handlers return at once. The bulk change goes through a dialog
// instead, and the return-of-exits options check their history by stricter rules.
bool textoDiferente(db::Field& f)
{
    // The comparison is made on text, so retyping the value a field already had does not count as
    // a change.
    return f.asString() != f.oldAsString();
}

QString texto(db::Field& f)
{
    return QString::fromStdString(f.asString());
}

}

// Writes the two adjustment codes and the history of one item, found by its id. A null or empty
// history is stored as "0", which itemAposGravar later treats as no history.
void TF_ApuracaoIcmsIPIDetalhe::GravaCreditoPresumidoSaida(const QString& codAjusteDoc,
                                                           const QString& codAjusteApuracao,
                                                           const db::Variant& historico, long long idItem)
{
    shell::ConsultaDataBase q(sql::texto("GravaCreditoPresumidoItem"));
    q.paramByName("COD_AJUSTE_DOC").setAsString(codAjusteDoc.toStdString());
    q.paramByName("COD_AJUSTE_APURACAO").setAsString(codAjusteApuracao.toStdString());
    q.paramByName("HISTORICO").setAsString(historico.isNull() || historico.isEmpty() ? "0" : historico.toString());
    q.paramByName("ID_ITEM_NOTA").setAsLargeInt(idItem);
    q.execSql();
}

void TF_ApuracaoIcmsIPIDetalhe::GravaCreditoPresumidoEntrada(const QString& codAjusteDoc,
                                                             const QString& codAjusteApuracao,
                                                             const db::Variant& historico, long long idItem)
{
    // Entry and exit items are rows of the same item table.
    GravaCreditoPresumidoSaida(codAjusteDoc, codAjusteApuracao, historico, idItem);
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAjusteDesoneradoSaida(const QString& codigo, long long idItem)
{
    shell::ConsultaDataBase q(sql::texto("GravaAjusteDesoneradoItem"));
    q.paramByName("CODIGO").setAsString(codigo.toStdString());
    q.paramByName("ID_ITEM_NOTA").setAsLargeInt(idItem);
    q.execSql();
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAjusteDesoneradoEntrada(const QString& codigo, long long idItem)
{
    GravaAjusteDesoneradoSaida(codigo, idItem);
}

// Runs after an item row is posted and stores what changed. The order matters: test the flag,
// compare with the old values, write, commit the row, then refresh the marked rows.
void TF_ApuracaoIcmsIPIDetalhe::itemAposGravar(db::Query& itens)
{
    // The read-back loop below posts rows itself; without this guard those posts would be handled
    // as user edits.
    if (m_relendoItens)
        return;
    if (!vAtualizaCreditoPresumidoManual)
        return;
    // A user without the update right changes nothing stored.
    if (modoSomenteLeitura() || NO_Update) {
        vAtualizaCreditoPresumidoManual = false;
        return;
    }
    // The address of the query tells exits from entries, so the caller must pass the form's own
    // query object.
    const bool saida = &itens == Q_NotaSaidaICMS;
    const long long id = itens.fieldByName("id_item_nota").asLargeInt();
    db::Field& doc = itens.fieldByName("cod_ajuste_credito_presumido");
    db::Field& historico = itens.fieldByName("id_historico_cred_presumido");
    db::Field& apuracao = itens.fieldByName("cod_ajuste_presumido_apuracao");
    db::Field& desonerado = itens.fieldByName("cod_ajuste_icms_desonerado");
    // The flag is cleared before the writes, so it does not stay raised for the next post if one
    // of them throws.
    vAtualizaCreditoPresumidoManual = false;
    // Both tests must come before commitUpdates, while the old values still differ from the new
    // ones. The two groups are independent, and one post may write both.
    const bool credito = textoDiferente(doc) || textoDiferente(historico) || textoDiferente(apuracao);
    const bool desoneracao = textoDiferente(desonerado);
    if (credito)
        saida ? GravaCreditoPresumidoSaida(texto(doc), texto(apuracao), historico.asVariant(), id)
              : GravaCreditoPresumidoEntrada(texto(doc), texto(apuracao), historico.asVariant(), id);
    if (desoneracao)
        saida ? GravaAjusteDesoneradoSaida(texto(desonerado), id) : GravaAjusteDesoneradoEntrada(texto(desonerado), id);
    // The flag can be up with nothing changed, for instance when the same history code was typed
    // again; then nothing is written or read back.
    if (!credito && !desoneracao)
        return;
    // The stored values are now the row's; the marked rows are read back and unmarked.
    itens.commitUpdates();
    const db::Bookmark atual = itens.bookmark();
    // The ids are collected before any row is touched, because the loop below moves the cursor and
    // clears the marks it would otherwise be searching by. A null mark counts as unmarked.
    std::vector<long long> marcados;
    db::Field& selecionado = itens.fieldByName("selecionado");
    db::Field& chave = itens.fieldByName("id_item_nota");
    for (int linha = 0; linha < itens.recordCount(); ++linha)
        if (const db::Variant v = itens.valueAt(linha, selecionado.index()); !v.isNull() && v.toInt() == 1)
            marcados.push_back(itens.valueAt(linha, chave.index()).toInt64());
    itens.disableControls();
    m_relendoItens = true;
    for (long long marcado : marcados) {
        DadosCreditoPresumido dados;
        BuscaDadosAlterados(marcado, dados);
        // An id that cannot be located is skipped, and the remaining ones are still refreshed.
        if (!itens.locate("id_item_nota", {db::Variant(marcado)}))
            continue;
        itens.edit();
        itens.fieldByName("selecionado").setAsInteger(0);
        if (credito) {
            itens.fieldByName("cod_ajuste_credito_presumido").setAsString(dados.vCodAjusteDoc.toStdString());
            itens.fieldByName("cod_ajuste_presumido_apuracao").setAsString(dados.vCodAjusteApuracao.toStdString());
            itens.fieldByName("id_historico_cred_presumido").setValue(dados.vHistorico);
            itens.fieldByName("aliquota_credito_presumido").setValue(dados.vAliquota);
            itens.fieldByName("valor_credito_presumido").setValue(dados.vValor);
            itens.fieldByName("base_credito_presumido").setValue(dados.vBase);
            // Null and 0 both mean no history and give an empty description; a code such as 12 is
            // looked up in the history table.
            const int h = dados.vHistorico.isNull() ? 0 : dados.vHistorico.toInt();
            itens.fieldByName("descricao_hist_cred_presumido")
                .setValue(h > 0 ? shell::BuscaValorCampo("telva_fis.historico_icms", "descricao",
                                                         "id_historico_icms", "", dados.vHistorico)
                                : db::Variant());
        } else {
            itens.fieldByName("cod_ajuste_icms_desonerado").setAsString(dados.vCodAjusteDesoneracao.toStdString());
        }
        itens.post();
    }
    m_relendoItens = false;
    // Committing again makes the values just read the old values of their rows, so the next post
    // of one of them does not see them as edits.
    itens.commitUpdates();
    // The marked rows not fetched yet read their stored values when they are.
    itens.markAll(false);
    itens.enableControls();
    if (itens.recordCount() > 1 && itens.bookmarkValid(atual))
        itens.gotoBookmark(atual);
}

// Mode 2 inverts the marks, 0 marks every item, and any other value unmarks them all. Type "S"
// selects the exit items and anything else the entry items; a closed query is left alone.
void TF_ApuracaoIcmsIPIDetalhe::MarcaItensGrid(int modo, const QString& tipo)
{
    db::Query& itens = tipo == QStringLiteral("S") ? *Q_NotaSaidaICMS : *Q_NotaEntradaICMS;
    if (!itens.active())
        return;
    // Every item of the query, fetched or not.
    if (modo == 2)
        itens.invertMarks();
    else
        itens.markAll(modo == 0);
}

// Checks a history code for the current item and fills in its description. An empty value is valid
// and clears both columns, opening the row for editing if needed. A filled value is checked only
// while the row is being edited; otherwise the method returns true without a lookup. An unknown
// code gives a warning and false, with the description cleared and the code left in the field.
bool TF_ApuracaoIcmsIPIDetalhe::validaHistoricoItem(db::Query& itens, const QString& valor)
{
    if (valor.trimmed().isEmpty()) {
        if (!itens.editing())
            itens.edit();
        itens.fieldByName("id_historico_cred_presumido").clear();
        itens.fieldByName("descricao_hist_cred_presumido").clear();
        vAtualizaCreditoPresumidoManual = true;
        return true;
    }
    if (!itens.editing())
        return true;
    itens.fieldByName("id_historico_cred_presumido").setAsString(valor.trimmed().toStdString());
    vAtualizaCreditoPresumidoManual = true;
    shell::ConsultaDataBase q(sql::texto("HistoricoIcmsPorCodigo"));
    q.paramByName("ID_HISTORICO_ICMS").setAsString(valor.trimmed().toStdString());
    q.open();
    if (q.isEmpty()) {
        ui::dialogs().messageDlg(QStringLiteral("Código Histórico ") + valor + QStringLiteral(" inválido ou não cadastrado."),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        itens.fieldByName("descricao_hist_cred_presumido").clear();
        return false;
    }
    itens.fieldByName("descricao_hist_cred_presumido").setValue(q.fieldByName("descricao").asVariant());
    return true;
}

void TF_ApuracaoIcmsIPIDetalhe::historicoItemPesquisa(db::Query& itens)
{
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto("PesquisaHistoricoIcms")).trimmed(), 1, 2, 1, framework::pgWordSearch,
        QString());
    // Null or empty means nothing was chosen, and the row is not even put into edit mode.
    if (valor.isNull() || valor.isEmpty())
        return;
    if (!itens.editing())
        itens.edit();
    itens.fieldByName("id_historico_cred_presumido").setValue(valor);
    itens.fieldByName("descricao_hist_cred_presumido")
        .setValue(shell::BuscaValorCampo("telva_fis.historico_icms", "descricao", "id_historico_icms", "", valor));
    // A history chosen in the search is stored on the next post, as a typed one.
    vAtualizaCreditoPresumidoManual = true;
}

void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_DebitoClick()
{
    alteraCreditoPresumido(QStringLiteral("S"), QStringLiteral("Não foi selecionado Notas Saídas."));
}

void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_CreditoClick()
{
    alteraCreditoPresumido(QStringLiteral("E"), QStringLiteral("Não foi selecionado Notas Entradas."));
}

// Opens the bulk change for the marked items of one type. Pending edits are posted first, so they
// go through the normal item handlers before the selection is saved and counted; a count of 0 ends
// with the given message.
void TF_ApuracaoIcmsIPIDetalhe::alteraCreditoPresumido(const QString& tipoNota, const QString& nenhumaSelecionada)
{
    gravaItensEmEdicao();
    if (GravaItensSelecionados(tipoNota) == 0) {
        ui::dialogs().messageDlg(nenhumaSelecionada, ui::MessageKind::Warning, ui::MessageButton::Ok);
        return;
    }
    vAtualizaCreditoPresumidoManual = false;
    auto dialogo = std::make_unique<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito>(this);
    F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito = dialogo.get();
    // The note type must be set before showModal, which does not return until the dialog closes.
    // The global pointer is reset right after that, before the unique_ptr destroys the dialog.
    dialogo->V_TipoNota = tipoNota;
    dialogo->showModal();
    F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito = nullptr;
}

void TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaClick()
{
    // Each box sets only the column its caption names; ticking one never ticks the other.
    ajustaCreditoPresumido();
    db::Query& row = linha();
    // The enabled state is read after ajustaCreditoPresumido has run. The history is cleared only
    // when its box is disabled, the row is in edit mode and a code is present.
    if (!DBEdt_HistoricoDevolucaoSaida->isEnabled() && row.editing() &&
        !QString::fromStdString(row.fieldByName("id_historico_icms").asString()).trimmed().isEmpty()) {
        row.fieldByName("id_historico_icms").clear();
        row.fieldByName("descricao_historico_icms").clear();
    }
}

// Checks the history typed for returns of exits: it must exist, be of type "D" and have estorno
// not above 0. The result is false when it is refused, and then the description is cleared and the
// focus goes back to the box. An empty code is accepted.
bool TF_ApuracaoIcmsIPIDetalhe::DBEdt_HistoricoDevolucaoSaidaExit()
{
    db::Query& row = linha();
    const QString codigo = DBEdt_HistoricoDevolucaoSaida->text().trimmed();
    auto limpa = [&] {
        if (row.editing())
            row.fieldByName("descricao_historico_icms").clear();
    };
    if (codigo.isEmpty()) {
        limpa();
        return true;
    }
    shell::ConsultaDataBase q(sql::texto("HistoricoIcmsPorCodigo"));
    q.paramByName("ID_HISTORICO_ICMS").setAsString(codigo.toStdString());
    q.open();
    auto recusa = [&](const QString& mensagem) {
        ui::dialogs().messageDlg(mensagem, ui::MessageKind::Warning, ui::MessageButton::Ok);
        limpa();
        DBEdt_HistoricoDevolucaoSaida->setFocus();
        return false;
    };
    if (q.isEmpty())
        return recusa(QStringLiteral("Código Histórico ") + codigo + QStringLiteral(" inválido ou não cadastrado."));
    const QString descricao = QString::fromStdString(q.fieldByName("descricao").asString());
    if (q.fieldByName("tipo").asString() != "D")
        return recusa(QStringLiteral("Atenção! O Histórico \"") + descricao +
                      QStringLiteral("\" Não é do tipo \"Débito\"."));
    if (q.fieldByName("estorno").asInteger() > 0)
        return recusa(QStringLiteral("Atenção! O Histórico \"") + descricao +
                      QStringLiteral("\" Não pode ser do tipo \"Estorno\"."));
    // The description is written only to a row already in edit mode; the check alone never starts
    // an edit.
    if (row.editing())
        row.fieldByName("descricao_historico_icms").setAsString(descricao.toStdString());
    return true;
}

void TF_ApuracaoIcmsIPIDetalhe::SpB_HistoricoDevolucaoSaidaClick()
{
    DBEdt_HistoricoDevolucaoSaida->setFocus();
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto("PesquisaHistoricoDevolucao")).trimmed(), 1, 2, 1, framework::pgWordSearch,
        QString());
    if (valor.isNull() || valor.isEmpty())
        return;
    db::Query& row = linha();
    if (!row.editing())
        row.edit();
    // The field is set before the check because the check takes the code from the bound box and
    // not from a parameter, so a chosen history meets the same rules as a typed one.
    row.fieldByName("id_historico_icms").setValue(valor);
    DBEdt_HistoricoDevolucaoSaidaExit();
}

}

namespace settlement {

// Runs before an item row is posted. It raises the flag for codes changed directly in the row,
// which itemAposGravar then reads to decide whether to store anything.
void TF_ApuracaoIcmsIPIDetalhe::itemAntesDeGravar(db::Query& itens)
{
    if (m_relendoItens)
        return;
    db::Field& historico = itens.fieldByName("id_historico_cred_presumido");
    for (const char* coluna : {"cod_ajuste_credito_presumido", "cod_ajuste_presumido_apuracao",
                               "id_historico_cred_presumido", "cod_ajuste_icms_desonerado"})
        if (textoDiferente(itens.fieldByName(coluna)))
            vAtualizaCreditoPresumidoManual = true;
    // The lookup is made only when the history itself changed, so editing another column does not
    // check an old code again. The exception leaves before the post goes ahead, after
    // validaHistoricoItem has already shown its warning.
    if (textoDiferente(historico) && !validaHistoricoItem(itens, texto(historico)))
        throw ui::Abort();
}

}
