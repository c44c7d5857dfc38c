// The new period: its key, its month and the defaults a new settlement row starts with.

#include "settlement/apuracao_icms_ipi.hpp"

#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "shell/data_base.hpp"
#include "shell/shared_routines.hpp"
#include "shell/text/date_routines.hpp"

namespace settlement {

namespace {

constexpr char SequenciaApuracao[] = "TELVA_FIS.SQ_APURACAO_ICMS";

// The company is the one on the current row of the query passed in, so moving that row changes the
// company a new settlement gets.
int empresaCorrente(db::Query& empresas)
{
    return empresas.fieldByName("codigo_empresa").asInteger();
}

}

// Tests the whole month around vData, whatever its day: 17/03/2024 is checked as 01/03/2024 to
// 31/03/2024. The month is free when the statement returns no row. vIgnorar carries the key of the
// row being saved, so that a settlement does not collide with itself.
bool TF_ApuracaoIcmsIPI::VerificaSeDataDisponivel(int vCodigoEmpresa, const db::DateTime& vData,
                                                  std::int64_t vIgnorar)
{
    shell::ConsultaDataBase ocupado(sql::PeriodoOcupado());
    ocupado.paramByName("data_inicial").setAsDateTime(shell::PrimeiroDiaMes(vData));
    ocupado.paramByName("data_final").setAsDateTime(shell::UltimoDiaMes(vData));
    ocupado.paramByName("codigo_empresa").setAsInteger(vCodigoEmpresa);
    ocupado.paramByName("id_ignorar").setValue(db::Variant(static_cast<long long>(vIgnorar)));
    ocupado.open();
    return ocupado.isEmpty();
}

// Proposes the current month by the server's clock when it is free, otherwise the month after the
// start of the row UltimaApuracao returns. It is only a proposal: MainTableBeforePost checks the
// period again on insert.
db::DateTime TF_ApuracaoIcmsIPI::BuscaPeriodoCadastrar(int vCodigoEmpresa)
{
    if (VerificaSeDataDisponivel(vCodigoEmpresa, shell::DataHoraServidor()))
        return shell::DataHoraServidor();
    shell::ConsultaDataBase ultima(sql::UltimaApuracao());
    ultima.paramByName("codigo_empresa").setAsInteger(vCodigoEmpresa);
    ultima.open();
    // A last settlement starting on 01/12/2023 gives 01/01/2024.
    return ultima.fieldByName("data_inicial").asDateTime().addMonths(1);
}

void TF_ApuracaoIcmsIPI::MainTableNewRecord(db::Query& DataSet)
{
    if (!DataSet.editing())
        return;
    DataSet.fieldByName("codigo_empresa").setAsInteger(empresaCorrente(QryEmpresa));
    // The key is given when the row starts, so it is already there at the save, where
    // MainTableBeforePost passes it on as the row to ignore.
    DataSet.fieldByName("id_apuracao_icms")
        .setAsLargeInt(static_cast<std::int64_t>(shell::ProximoSequencial(SequenciaApuracao)));
    for (const char* total : {"valor_saida_subst", "valor_entrada_subst", "estorno_credito", "estorno_debito",
                              "saldo_credor_periodo_anterior", "deducao", "imposto_recolher",
                              "saldo_credor_transportar", "valor_saida", "valor_entrada", "total_debito",
                              "total_credito", "saldo_devedor"})
        DataSet.fieldByName(total).setAsInteger(0);
    DataSet.fieldByName("tipo").setAsString("P");
    DataSet.fieldByName("tipo_escrituracao").setAsInteger(0);
    DataSet.fieldByName("atividade_preponderante").setAsInteger(0);

    // Reads back the company set above, so that assignment must stay ahead of this call.
    const db::DateTime periodo = BuscaPeriodoCadastrar(DataSet.fieldByName("codigo_empresa").asInteger());
    // Both ends come from the same date, so a new row covers one full month. The save derives ano
    // and mes from data_inicial.
    DataSet.fieldByName("data_inicial").setAsDateTime(shell::PrimeiroDiaMes(periodo));
    DataSet.fieldByName("data_final").setAsDateTime(shell::UltimoDiaMes(periodo));
}

// Works in two layers: fixed defaults first, then the choices of the company's last settlement
// over them. The order matters, since fixed values written later would undo the copied ones.
// Options absent from the copies below, such as gera_bloco_k, start from the fixed value each
// time.
void TF_ApuracaoIcmsIPI::MainTableAfterInsert(db::Query& DataSet)
{
    if (DataSet.state() != db::DataSetState::Insert)
        return;
    const int empresa = empresaCorrente(QryEmpresa);
    // Taken as text: a company without the option leaves the row's column null.
    const db::Variant bloco1400 =
        shell::BuscaValorCampo("TELVA_FIS.EMPRESA", "GERA_BLOCO_1400", "CODIGO_EMPRESA", "", db::Variant(empresa));
    DataSet.fieldByName("gera_bloco_1400").setAsString(bloco1400.isNull() ? std::string() : bloco1400.toString());

    for (const char* zero : {"gera_bloco_k", "bloco_k_completo", "tipo_doc_bloco_k", "utiliza_data_averbacao_1100",
                             "considera_nota_cancelada_1100", "saida_registro_e111"})
        DataSet.fieldByName(zero).setAsInteger(0);
    // With both the debit and the credit option for returns at 1, MainTableBeforePost demands a
    // valid id_historico_icms. A company's first settlement therefore needs one typed in, unless
    // an option is switched off.
    for (const char* um : {"gera_registro_c197", "saida_credito_registro_e110", "devolucao_saida_debito_e110",
                           "devolucao_saida_credito_e110", "devolucao_saida_e111"})
        DataSet.fieldByName(um).setAsInteger(1);
    // Left null and not copied from the last settlement; the save asks for it when the activity is
    // 0 and the EFD version is "014".
    DataSet.fieldByName("efd_clas_estab_ind").clear();
    DataSet.fieldByName("codigo_empresa").setAsInteger(empresa);

    shell::ConsultaDataBase ultima(sql::UltimaApuracao());
    ultima.paramByName("codigo_empresa").setAsInteger(empresa);
    ultima.open();
    // Without an earlier settlement the fixed defaults above stand.
    if (ultima.isEmpty() || DataSet.state() != db::DataSetState::Insert)
        return;
    auto copia = [&](const char* name) { DataSet.fieldByName(name).assign(ultima.fieldByName(name)); };
    auto copiaInteiro = [&](const char* name) {
        DataSet.fieldByName(name).setAsInteger(ultima.fieldByName(name).asInteger());
    };
    copia("atividade_preponderante");
    copia("nome_contador");
    copia("cpf_contador");
    copia("crc_contador");
    // A 0 must not be copied: the save looks up any non-null office as an active supplier.
    if (ultima.fieldByName("id_entidade_escritorio").asLargeInt() != 0)
        copia("id_entidade_escritorio");
    for (const char* opcao : {"gera_registro_c197", "saida_credito_registro_e110", "saida_registro_e111",
                              "devolucao_saida_debito_e110", "devolucao_saida_credito_e110"})
        copiaInteiro(opcao);
    // The key and its description travel together, so the row does not show the text of another
    // history.
    if (ultima.fieldByName("id_historico_icms").asLargeInt() != 0) {
        copia("id_historico_icms");
        copia("descricao_historico_icms");
    }
    copiaInteiro("devolucao_saida_e111");
}

}
