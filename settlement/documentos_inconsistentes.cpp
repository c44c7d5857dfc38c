/*
 * Builds two windows that only show data: a grid of the period's inconsistent documents and a
 * fixed table of which block K records each of three layouts includes. The first runs on a query:
 * its constructor prepares query and grid, and each showing reopens the query, which takes the
 * company and dates from the window's members at that moment. Those members must therefore be set
 * before the window is shown. The second needs no database and is filled once, in its constructor,
 * from a constant array. The two share no data.
 */
#include "settlement/documentos_inconsistentes.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace settlement {

// A QPointer turns null by itself when its window is destroyed, so these can be tested before use
// and never point to a deleted window.
QPointer<TF_Documentos_Inconsistentes> F_Documentos_Inconsistentes;
QPointer<TF_ApuracaoIcmsIPIDetalheBlocoK> F_ApuracaoIcmsIPIDetalheBlocoK;

// Prepares the query and the grid but opens nothing: the company and period are not needed until
// FormShow.
TF_Documentos_Inconsistentes::TF_Documentos_Inconsistentes(QWidget* owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_Documentos_Inconsistentes"));
    setWindowTitle(QStringLiteral("Documentos Inconsistentes"));
    resize(1100, 520);
    Q_DocumentosInconsistentes.setSql(sql::texto("Q_DocumentosInconsistentes"));
    // A month can hold many documents still being typed: the grid reads them as it shows.
    Q_DocumentosInconsistentes.setFetchRows(ui::GridFetchRows);
    Q_DocumentosInconsistentes.setKeyField("linha");
    // Runs at each open and reads the members then, not at construction. The same window can thus
    // be shown again for another company or period without touching the SQL.
    Q_DocumentosInconsistentes.beforeOpen = [this](db::Query& q) {
        q.paramByName("P_CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
        q.paramByName("P_DATA_INICIAL").setAsDateTime(dataInicial);
        q.paramByName("P_DATA_FINAL").setAsDateTime(dataFinal);
    };
    DBTVDocInconsistentes = new ui::DataGrid(this);
    DBTVDocInconsistentes->setObjectName(QStringLiteral("DBTVDocInconsistentes"));
    DBTVDocInconsistentes->setDataSource(&DS_DocumentosInconsistentes);
    DBTVDocInconsistentes->setReadOnly(true);
    // Each fieldName must match a column of the query's result. The last two columns are declared
    // but kept hidden, so they need no caption or width.
    DBTVDocInconsistentes->setColumns({
        {.fieldName = "tipo", .caption = QStringLiteral("Tipo"), .width = 70},
        {.fieldName = "origem", .caption = QStringLiteral("Origem"), .width = 60},
        {.fieldName = "codigo_empresa", .caption = QStringLiteral("Empresa"), .width = 60},
        {.fieldName = "bloco_efd", .caption = QStringLiteral("Bloco EFD"), .width = 70},
        {.fieldName = "pdv", .caption = QStringLiteral("PDV"), .width = 50},
        {.fieldName = "modelo", .caption = QStringLiteral("Mod"), .width = 40},
        {.fieldName = "especie", .caption = QStringLiteral("Esp."), .width = 50},
        {.fieldName = "serie", .caption = QStringLiteral("Série"), .width = 45},
        {.fieldName = "documento", .caption = QStringLiteral("Documento"), .width = 80},
        {.fieldName = "forma_emissao", .caption = QStringLiteral("Modo"), .width = 80},
        {.fieldName = "data_emissao", .caption = QStringLiteral("Emissão"), .width = 85, .displayFormat = "dd/mm/yyyy"},
        {.fieldName = "data_saida_entrada", .caption = QStringLiteral("Saída"), .width = 85,
         .displayFormat = "dd/mm/yyyy"},
        {.fieldName = "descricao_inconsistencia", .caption = QStringLiteral("Descrição Inconsistência"), .width = 340},
        {.fieldName = "situacao", .visible = false},
        {.fieldName = "apuracao", .visible = false},
    });
    conteudo().addWidget(DBTVDocInconsistentes, 1);
    // Only "&Sair" stays.
    for (QToolButton* b : {B_Visualiza, B_Imprime, B_Exportar, B_Envia})
        framework::defineBotaoVisivel(*b, false);
}

// Closing first makes each showing a fresh read: beforeOpen passes the current company and dates,
// and documents corrected since the last showing are read anew.
void TF_Documentos_Inconsistentes::FormShow()
{
    TF_Print_Form5::FormShow();
    Q_DocumentosInconsistentes.close();
    Q_DocumentosInconsistentes.open();
}

namespace {

// One line of the block K table: the text of its first column and one flag for each layout.
struct RegistroBlocoK {
    const char* legenda;
    // The position is the meaning: flag 0 goes to table column 1, flag 1 to column 2, flag 2 to
    // column 3. A change of order here must also be made in the header labels.
    std::array<bool, 3> previsto; // Completo, Simplificados, Saldos
};

// The order here is the order on screen, and the table takes its number of rows from the array, so
// a new record needs only a new entry. For example, K230 with {true, true, false} shows Sim, Sim,
// Não, while K270 has Sim under Simplificados alone.
constexpr RegistroBlocoK RegistrosBlocoK[] = {
    {"K100 Período de Apuração do ICMS/IPI", {true, true, true}},
    {"K200 Estoque Escriturado ", {true, true, true}},
    {"K210 Desmontagem de mercadorias - Item de Origem", {false, false, false}},
    {"K215 Desmontagem de mercadorias - Item de Destino ", {false, false, false}},
    {"K220 Outras Movimentações Internas entre Mercadorias ", {true, true, false}},
    {"K230 Itens Produzidos ", {true, true, false}},
    {"K235 Insumos Consumidos", {true, false, false}},
    {"K250 Industrialização Efetuada por Terceiros - Itens Produzidos", {true, true, false}},
    {"K255 Industrialização em Terceiros - Insumos Consumidos", {true, false, false}},
    {"K260 Reprocessamento/Reparo de Produto/Insumo ", {false, false, false}},
    {"K265 Reprocessamento/Reparo - Mercadorias Consumidas e/ou Retornadas", {false, false, false}},
    {"K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, K292, K301 e K302",
     {false, true, false}},
    {"K275 Correção de Apontamento e Retorno de Insumos dos Registros K215, K220,K235, K255 e K265 ",
     {false, false, false}},
    {"K280 Correção de Apontamento - Estoque Escriturado", {false, true, false}},
    {"K290 Produção Conjunta - Ordem de Produção", {true, true, false}},
    {"K291 Produção Conjunta - Itens Produzidos", {true, true, false}},
    {"K292 Produção Conjunta - Insumos Consumidos", {true, false, false}},
    {"K300 Produção Conjunta - Industrialização Efetuada por Terceiros", {true, true, false}},
    {"K301 Produção Conjunta - Industrialização Efetuada por Terceiros - Itens Produzidos", {true, true, false}},
    {"K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  Consumidos", {true, false, false}},
};

}

// All content is constant, so it is filled here once and showing the window again reads nothing.
TF_ApuracaoIcmsIPIDetalheBlocoK::TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* owner) : TFilter5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheBlocoK"));
    setWindowTitle(QStringLiteral("Detalhes Bloco K"));
    resize(903, 507);
    SpeedButton2->setText(QStringLiteral("&Sair"));
    framework::defineBotaoVisivel(*SpeedButton1, false);
    // Disabled as well as hidden, so the button can't be triggered by other means while out of
    // sight.
    SpeedButton1->setEnabled(false);

    // Four columns: the record's text and the three layouts. The window is the parent and deletes
    // the table with itself.
    tabela = new QTableWidget(int(std::size(RegistrosBlocoK)), 4, this);
    tabela->setObjectName(QStringLiteral("tabelaBlocoK"));
    tabela->setHorizontalHeaderLabels({QStringLiteral("Registros"), QStringLiteral("Completo"),
                                       QStringLiteral("Simplificados"), QStringLiteral("Saldos")});
    // The background comes from the palette's highlight colour, so the header follows the user's
    // theme; only the white text is fixed.
    tabela->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: white; background-color: palette(highlight); }"));
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int linha = 0;
    for (const RegistroBlocoK& registro : RegistrosBlocoK) {
        // The table takes ownership of each item given to setItem, so none is deleted here. The
        // leading spaces only indent the text from the cell's edge.
        tabela->setItem(linha, 0, new QTableWidgetItem(QStringLiteral("   ") + QString::fromUtf8(registro.legenda)));
        for (int coluna = 0; coluna < 3; ++coluna) {
            const bool sim = registro.previsto[std::size_t(coluna)];
            auto* item = new QTableWidgetItem(sim ? QStringLiteral("Sim") : QStringLiteral("Não"));
            item->setTextAlignment(Qt::AlignCenter);
            // Text and background are chosen by the same flag and must change together: the white
            // text of a Não can be read only on its coloured cell, and would vanish on the white
            // of a Sim.
            item->setForeground(sim ? QColor(Qt::black) : QColor(Qt::white));
            item->setBackground(sim ? QColor(Qt::white) : QColor(229, 110, 148));
            tabela->setItem(linha, coluna + 1, item);
        }
        ++linha;
    }
    // The widths add up to 560 + 3 × 100 = 860, which fits the 903 the window opens with and
    // leaves some room for a vertical scroll bar.
    tabela->setColumnWidth(0, 560);
    for (int coluna = 1; coluna < 4; ++coluna)
        tabela->setColumnWidth(coluna, 100);
    conteudo().addWidget(tabela, 1);
}

}
