#include "efd/layout_017_018/layout_018_run.hpp"

#include "efd/engine/progress.hpp"
#include "efd/engine/run.hpp"
#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "efd/layout_017_018/relatorio_inconsistencias_efd.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace efd::layout018 {

engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela)
{
    engine::RunValues values;
    values.set("codigo_empresa", db::Variant(janela.v_CodigoEmpresa));
    values.set("id_apuracao_icms", db::Variant(janela.v_idApuracaoIcms));
    values.set("data_inicial", db::Variant(janela.v_DataInicial));
    values.set("data_final", db::Variant(janela.v_DataFinal));
    values.set("codigo_finalidade", db::Variant(janela.cxRadioGroup1->itemIndex()));
    // Block H and its inventory (Q_RegistroH005_H010, 0190).
    const bool blocoH = janela.CheckBox2->isChecked();
    const bool editado = janela.chkRegistroH010->isChecked();
    values.set("gera_bloco_h", db::Variant(blocoH ? 1 : 0));
    values.set("enviar_inventario", db::Variant(blocoH ? "S" : "N"));
    values.set("data_base", db::Variant(janela.cxdDataBase->data()));
    values.set("custo", db::Variant(janela.cxRadioGroup2ValorUnitario->itemIndex()));
    values.set("sequencial_tabela_preco", db::Variant(static_cast<long long>(janela.nSeq_TabelaPreco)));
    // The account's number (CONTA) as the user typed it: a text, compared as a text.
    const QString conta = janela.DBEdtConta->text().trimmed();
    values.set("codigo_conta_contabil", janela.vconta_contabil.isNull() || conta.isEmpty()
                                            ? db::Variant::null()
                                            : db::Variant(conta.toStdString()));
    values.set("situacao", db::Variant(janela.chkItensInativos->isChecked() ? "B" : "T"));
    values.set("ultimo_processamento", db::Variant(editado && janela.cxRadioGroup3->itemIndex() != 0 ? "S" : "N"));
    values.set("empresa", db::Variant(std::to_string(janela.v_CodigoEmpresa)));
    values.set("ValorTotalInventario", db::Variant(db::Currency()));
    iniciaAjustesDocumentos(values);
    return values;
}

namespace {

// The label under the options where the run shows its progress; created at the first run.
QLabel* rotuloProgresso(TF_ExportacaoEFDOpcoes& janela)
{
    if (auto* label = janela.findChild<QLabel*>("lblProgresso"))
        return label;
    auto* label = new QLabel(&janela);
    label->setObjectName("lblProgresso");
    janela.conteudo().addWidget(label);
    return label;
}

}

void executa(TF_ExportacaoEFD316& janela)
{
    executa(janela, layout());
}

void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout)
{
    executa(janela, layout, hooks(janela));
}

void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout, engine::Hooks ganchos)
{
    const engine::SqlSource sql = engine::SqlSource::resources(layout.sqlPrefix);
    executa(janela, layout, std::move(ganchos), sql, [&janela] { return valores(janela); }, sql.text("Q_Inscricao"));
}

void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout, engine::Hooks ganchos,
             engine::SqlSource sql, const std::function<engine::RunValues()>& values, std::string sqlInscricao,
             std::string pergunta)
{
    janela.b_AdicionaProduto->setEnabled(false);
    janela.b_ExcluiProduto->setEnabled(false);
    // The inventory valued by a price table takes the table of its edit, resolved before the
    // run's values are captured (a refusal there ends the run before anything is written).
    if (janela.resolveTabelaPrecoNaGeracao()) {
        janela.nSeq_TabelaPreco = 0;
        if (janela.CheckBox2->isChecked() && janela.cxRadioGroup2ValorUnitario->itemIndex() == 2)
            janela.Ed_TabelaPrecoExit();
    }
    // A failed run removes the file of an earlier one too.
    janela.arquivoGerado = false;
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("EFD: no database named Data_Base");

    // The options stay as the run found them until its end, which reads them again.
    engine::RunWindowGuard guard(janela, {janela.findChild<QWidget*>("Panel1"), janela.GroupBox1});
    const bool inventarioEditado = janela.chkRegistroH010->isChecked();
    engine::ProgressLabel progresso(rotuloProgresso(janela));
    // A layout's own step after the report (a reminder) comes before the end message.
    ganchos.inconsistencyReport = [&janela, texto = std::move(sqlInscricao), pergunta = std::move(pergunta),
                                   depois = std::move(ganchos.inconsistencyReport)](engine::RunContext& run) {
        mostraInconsistenciasEfd(janela, run, texto, pergunta);
        if (depois)
            depois(run);
    };
    engine::Run run(layout, std::move(ganchos), *database, values(), std::move(sql), &progresso);
    try {
        run.execute(janela.v_caminhoArquivo.toStdString());
    } catch (...) {
        progresso.finished(false);
        // A file completed before the report or the end message failed is the settlement's
        // to stamp.
        janela.arquivoGerado = run.completed();
        throw;
    }
    progresso.finished(true);
    janela.arquivoGerado = true;
    // An edited inventory is written once: the items must be loaded again for another run.
    if (inventarioEditado)
        janela.B_Imprime->setEnabled(false);
}

}
