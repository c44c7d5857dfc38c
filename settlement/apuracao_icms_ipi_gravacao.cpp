// The checks before a settlement row is saved, and what goes before a row is deleted.

#include "settlement/apuracao_icms_ipi.hpp"

#include "platform/ui/abort.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/apuracao_parcial.hpp"
#include "platform/db/database.hpp"
#include "shell/data_base.hpp"
#include "shell/text/date_routines.hpp"
#include "shell/text_replace.hpp"

namespace settlement {

namespace {

constexpr char MsgClassificacao[] = "A Classificação Estabecimento não foi informada. Por favor verifique!";
constexpr char MsgEscritorio[] =
    "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!";
constexpr char MsgPeriodoOcupado[] = "Existem apurações no período informado, Verifique!";
constexpr char MsgCrc[] = "É obrigatório informar o crc do contador! Verifique!";
constexpr char MsgHistoricoDevolucao[] = "O Histórico da Devoluções de Saída deve ser informado.";

// Shows the refusal (one OK button), puts the focus on the field at fault when it can take
// it, and ends the save silently; the base save leaves the row in editing.
[[noreturn]] void recusa(const QString& text, ui::MessageKind kind, QWidget* foco = nullptr)
{
    ui::dialogs().messageDlg(text, kind, ui::MessageButton::Ok);
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    ui::abort();
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QString entreAspas(const std::string& text)
{
    return QStringLiteral("\"") + QString::fromStdString(text) + QStringLiteral("\"");
}

// The period rule looks at a row only when its start month is set: on insert, and when a saved
// row is moved to another month. Any other save leaves the row as it is, an overlap that the
// ERP's data already holds included.
bool mesAlterado(db::Query& row)
{
    const db::Field& inicio = row.fieldByName("data_inicial");
    const db::Variant antes = inicio.oldValue();
    return antes.isNull() || shell::PrimeiroDiaMes(antes.toDateTime()) != shell::PrimeiroDiaMes(inicio.asDateTime());
}

}

void TF_ApuracaoIcmsIPI::MainTableBeforePost(db::Query& DataSet)
{
    TF_ApuracaoIcmsIPIDetalhe* detalhe = F_ApuracaoIcmsIPIDetalhe.data();
    const db::DateTime inicio = DataSet.fieldByName("data_inicial").asDateTime();
    DataSet.fieldByName("ano").setAsInteger(inicio.year());
    DataSet.fieldByName("mes").setAsInteger(inicio.month());

    db::Field& classificacao = DataSet.fieldByName("efd_clas_estab_ind");
    const int atividade = DataSet.fieldByName("atividade_preponderante").asInteger();
    if (!classificacao.isNull() && atividade != 0)
        classificacao.clear();
    else if (atividade == 0 && DataSet.fieldByName("versao_efd").asString() == "014" && classificacao.isNull())
        recusa(u8(MsgClassificacao), ui::MessageKind::Information,
               detalhe ? detalhe->cmbClassificacaoEstabelecimento : nullptr);

    if (!DataSet.fieldByName("id_entidade_escritorio").isNull()) {
        shell::ConsultaDataBase fornecedor(sql::FornecedorAtivo());
        fornecedor.paramByName("id_entidade").setValue(db::Variant(static_cast<long long>(DataSet.fieldByName("id_entidade_escritorio").asLargeInt())));
        fornecedor.open();
        if (fornecedor.isEmpty())
            recusa(u8(MsgEscritorio), ui::MessageKind::Information,
                   detalhe ? detalhe->edtEscritorioContabilidade : nullptr);
    }

    const bool inserindo = DataSet.state() == db::DataSetState::Insert;
    if (inserindo || mesAlterado(DataSet)) {
        const int empresa = DataSet.fieldByName("codigo_empresa").asInteger();
        // Held until the save commits: of two users storing periods of the company at once the
        // second waits here, then sees the first one's row.
        db::Database* base = db::Database::find(shell::DataBaseName);
        if ((base && !apuracao::travaPeriodosEmpresa(*base, empresa)) ||
            !VerificaSeDataDisponivel(empresa, inicio, DataSet.fieldByName("id_apuracao_icms").asLargeInt()))
            recusa(u8(MsgPeriodoOcupado), ui::MessageKind::Information);
    }

    if (DataSet.fieldByName("crc_contador").isNull())
        recusa(u8(MsgCrc), ui::MessageKind::Information);

    if (detalhe)
        DataSet.fieldByName("gera_bloco_k").setAsInteger(detalhe->chkGeraBlocoK->isChecked() ? 1 : 0);

    if (DataSet.fieldByName("devolucao_saida_debito_e110").asInteger() != 1 ||
        DataSet.fieldByName("devolucao_saida_credito_e110").asInteger() != 1)
        return;
    db::Field& historico = DataSet.fieldByName("id_historico_icms");
    if (shell::Trim(historico.asString()).empty()) {
        QWidget* foco = nullptr;
        if (detalhe) {
            detalhe->PageControl1->setCurrentWidget(detalhe->TbsParametros);
            foco = detalhe->DBEdt_HistoricoDevolucaoSaida;
        }
        recusa(u8(MsgHistoricoDevolucao), ui::MessageKind::Warning, foco);
    }
    shell::ConsultaDataBase cadastro(sql::HistoricoIcms());
    cadastro.paramByName("id_historico_icms").setValue(db::Variant(static_cast<long long>(historico.asLargeInt())));
    cadastro.open();
    if (cadastro.isEmpty())
        recusa(QStringLiteral("Código Histórico ") + QString::fromStdString(historico.asString()) +
                   QStringLiteral(" inválido ou não cadastrado."),
               ui::MessageKind::Warning);
    const std::string descricao = cadastro.fieldByName("descricao").asString();
    if (cadastro.fieldByName("tipo").asString() != "D")
        recusa(QStringLiteral("Atenção! O Histórico ") + entreAspas(descricao) + QStringLiteral(" Não é do tipo ") +
                   entreAspas("Débito") + QStringLiteral("."),
               ui::MessageKind::Warning);
    if (cadastro.fieldByName("estorno").asInteger() > 0)
        recusa(QStringLiteral("Atenção! O Histórico ") + entreAspas(descricao) + QStringLiteral(" Não pode ser do tipo ") +
                   entreAspas("Estorno") + QStringLiteral("."),
               ui::MessageKind::Warning);
    DataSet.fieldByName("descricao_historico_icms").setAsString(descricao);
}

void TF_ApuracaoIcmsIPI::MainTableBeforeDelete(db::Query& DataSet)
{
    // Runs inside the delete's transaction; the schema removes the rest that hangs from the
    // settlement (items, DIFAL and FCP rows, partials and their links) with the row itself.
    shell::ConsultaDataBase dependentes(sql::ExcluiDependentes());
    dependentes.paramByName("p_id_apuracao_icms").setValue(db::Variant(static_cast<long long>(DataSet.fieldByName("id_apuracao_icms").asLargeInt())));
    dependentes.open();
}

}
