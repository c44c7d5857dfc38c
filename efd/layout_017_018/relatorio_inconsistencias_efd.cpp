/*
 * Opens a query with the values of a run and, when it has rows, hands back a callable that puts a
 * question and previews a report over them. Reading happens at once and asking happens later, so
 * the callable shares ownership of the open query and keeps its rows alive after the reading
 * function has returned. The report is built only after a Yes and borrows that query, which must
 * therefore stay open until the preview ends.
 */
#include "efd/layout_017_018/relatorio_inconsistencias_efd.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/engine/sql_source.hpp"
#include "framework/preview.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/data_base.hpp"

#include <initializer_list>
#include <tuple>

namespace efd {

namespace {

// Width of the report's lines on an A4 page with margins of 6.35 mm.
constexpr double Largura = 197.3;

}

std::unique_ptr<report::Report> RB_Inscricao(db::Query& Q_Inscricao)
{
    auto relatorio = std::make_unique<report::Report>();
    relatorio->setDocumentName(QStringLiteral("Inconsistências"));
    relatorio->page().setMargins(6.35);
    relatorio->setQuery(&Q_Inscricao);
    report::Group& secao = relatorio->addGroup("RELATORIO");
    secao.setKeepTogether(true);
    secao.header().setHeight(13);
    secao.header().addDataText("RELATORIO", 0, 0, Largura).setBold(true);
    // Positions and widths in millimetres, doubles because the report engine lays out in them.
    double esquerda = 0;
    // Each column starts where the previous one ended: 0, 35, 135 and 177 mm. The last ends at 197
    // mm, just inside Largura, so widening one column means narrowing another.
    for (const auto& [titulo, campo, largura] :
         std::initializer_list<std::tuple<const char*, const char*, double>>{
             {"COLUNA_CODIGO", "CODIGO", 35}, {"COLUNA_NOME", "NOME", 100}, {"COLUNA_DETALHE", "RG_INSCRICAO", 42},
             {"COLUNA_UF", "UF", 20}}) {
        // The captions are read from fields too, so the query has to return the COLUNA_ fields
        // beside the values.
        secao.header().addDataText(titulo, esquerda, 6, largura);
        relatorio->detail().addDataText(campo, esquerda, 0, largura);
        esquerda += largura;
    }
    secao.header().addLine(report::LineDirection::Horizontal, 0, 12, Largura);
    relatorio->detail().setHeight(5);
    secao.footer().setHeight(9);
    secao.footer().addLine(report::LineDirection::Horizontal, 0, 1, Largura);
    secao.footer().addLabel(QStringLiteral("Numero de inconsistências encontradas: "), 0, 2, 80);
    // The footer adds up CONTADOR instead of counting detail lines, so the number shown depends on
    // what the query puts in that field.
    secao.footer().addCalcText(report::Aggregate::Sum, "CONTADOR", 80, 2, 30);
    secao.footer().addLine(report::LineDirection::Horizontal, 0, 8, Largura);
    return relatorio;
}

std::function<void()> leInconsistenciasEfd(QWidget& janela, engine::RunContext& run, const std::string& sqlInscricao)
{
    return leInconsistenciasEfd(janela, run, sqlInscricao, PerguntaInconsistencias);
}

std::function<void()> leInconsistenciasEfd(QWidget& janela, engine::RunContext& run, const std::string& sqlInscricao,
                                           const std::string& pergunta)
{
    // Without a fetch size the query reads every row at open: the preview after the commit
    // shows the rows of the run's state.
    auto Q_Inscricao = std::make_shared<shell::ConsultaDataBase>(sqlInscricao);
    if (db::Param* empresa = Q_Inscricao->params().find("codigo_empresa"))
        empresa->setValue(run.value("codigo_empresa"));
    for (const char* nome : {"data_inicial", "data_final"})
        Q_Inscricao->paramByName(nome).setValue(run.value(nome));
    // A query shared by several layouts tells their sections apart by the layout's code.
    if (db::Param* leiaute = Q_Inscricao->params().find("leiaute"))
        leiaute->setValue(run.value("leiaute"));
    Q_Inscricao->open();
    // The empty function tells the caller that there is nothing to ask. It must be tested before
    // the call, because calling an empty std::function throws.
    if (Q_Inscricao->isEmpty())
        return {};
    // The question is copied, but the window is held by reference and has to outlive the callable.
    return [&janela, Q_Inscricao, pergunta] {
        if (ui::dialogs().messageDlg(QString::fromStdString(pergunta), ui::MessageKind::Information,
                                     ui::MessageButton::Yes | ui::MessageButton::No)
            != ui::ModalResult::Yes)
            return;
        // Declared before the preview, so the report is destroyed after the window that shows it.
        const std::unique_ptr<report::Report> relatorio = RB_Inscricao(*Q_Inscricao);
        framework::TF_Preview F_Preview(&janela);
        F_Preview.Execute(*relatorio);
    };
}

}
