// Block H of layouts 002 to 004: the stock of the company's own warehouses at the base date,
// whatever the situation of its materials, named and valued as each layout does, dated at the
// period's end.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"
#include "tests/efd/registros.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QToolButton>

namespace efdtest {
namespace {

class BlocoH002_004 : public Documentos002_004 {
protected:
    // Company 2 shares company 1's CNPJ and registration: one group, each with its warehouses.
    // Product 601 (material of type "P", no situation) and material 501 (blocked) are in the
    // inventory's family; material 503 only in company 2's warehouse. The stock counts up to the
    // base date, the 20th: what comes in later is left out.
    BlocoH002_004()
    {
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
             " (2, 'COMERCIO TESTE FILIAL', '11.222.333/0001-81', '28.345.678-7', 'MS')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, imprime_inventario) VALUES (1, 'GERAL', 1)");
        exec("UPDATE telva_mat.material SET codigo_familia = 1, situacao = CASE codigo_material WHEN 501 THEN 'B' END");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_familia)"
             " VALUES (503, 'PECA DA FILIAL', 'M', 'UN', 1)");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
             " (1, 1, 'CENTRAL'), (2, 1, 'LOJA'), (3, 2, 'FILIAL')");
    }

    void estoque(const std::string& ano)
    {
        exec("DELETE FROM telva_mat.estoque");
        exec("DELETE FROM telva_pcp.custo_produto");
        const std::string dia = "'" + ano + "-03-05'";
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade,"
             " custo_unitario) VALUES (1, 601, 1, " + dia + ", 4, 2), (2, 501, 1, " + dia + ", 3, 1.5),"
             " (3, 501, 2, " + dia + ", 3, 1.5), (4, 503, 3, " + dia + ", 10, 1),"
             " (5, 601, 1, '" + ano + "-03-25', 100, 2)");
        exec("INSERT INTO telva_pcp.custo_produto (codigo_produto, data_custo, custo) VALUES ('601', '" + ano
             + "-03-01', 2.1234567)");
    }
};

TEST_F(BlocoH002_004, BlockHListsTheStockOfTheCompanysOwnWarehousesAsEachLayoutNamesAndValuesIt)
{
    using Linhas = std::vector<Strings>;
    struct Caso {
        const char* leiaute;
        const char* ano;
        Linhas h010;
        const char* total;
    };
    // Two warehouses with the same quantity and value both count; a product is valued to 6 places.
    const Strings produto{"CX", "4,000", "2,123457", "8,49", "0", "", "", "246"};
    const Strings material501{"UN", "6,000", "1,500000", "9,00", "0", "", "", "246"};
    const Strings material601{"CX", "4,000", "2,000000", "8,00", "0", "", "", "246"};
    auto h010De = [](const char* codigo, const Strings& resto) {
        Strings out{"H010", codigo};
        out.insert(out.end(), resto.begin(), resto.end());
        return out;
    };
    for (const Caso& caso : {Caso{"004", "2011", {h010De("601", produto), h010De("M501", material501)}, "17,49"},
                             // Before layout 004 no material type is looked at: the product's
                             // material is listed under its own code too.
                             Caso{"003", "2010",
                                  {h010De("M501", material501), h010De("M601", material601), h010De("P601", produto)},
                                  "25,49"},
                             Caso{"002", "2009",
                                  {h010De("M501", material501), h010De("M601", material601), h010De("P601", produto)},
                                  "25,49"}}) {
        SCOPED_TRACE(caso.leiaute);
        estoque(caso.ano);
        abre(caso.leiaute);
        janela->CheckBox2->setChecked(true);
        processa();
        janela->cxdDataBase->setData(db::DateTime::fromDate(std::stoi(caso.ano), 3, 20));

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(linha("H005").fields, (Strings{"H005", std::string("3103") + caso.ano, caso.total}));
        const auto h010 = linhasDoRegistro(linhas(), "H010");
        EXPECT_EQ(h010, caso.h010);
    }
}

// Layout 002's selection: the window loads the stock at the base date, the user ticks rows and
// uses the three buttons, and the run writes block H of the selected rows only.
class Selecao002 : public BlocoH002_004 {
protected:
    efd::TF_ExportacaoEFD202& abreSelecao()
    {
        estoque("2009");
        abre("002");
        janela->CheckBox2->setChecked(true);
        processa();
        janela->cxdDataBase->setData(db::DateTime::fromDate(2009, 3, 20));
        janela->chkRegistroH010->setChecked(true);
        processa();
        return static_cast<efd::TF_ExportacaoEFD202&>(*janela);
    }

    // The code and the selection of each row, in the grid's order.
    static Strings selecao(efd::TF_ExportacaoEFD202& w)
    {
        Strings out;
        w.cxGrid1->forEachDisplayedRow([&](const ui::DisplayedRow& row) {
            out.push_back(row.texts[0].toStdString() + "=" + row.values[3].toString());
        });
        return out;
    }

    // The user opens the filter of a column's title and picks `valor` ("(Todos)" for every
    // row); the texts the filter offers, in its order.
    Strings filtra(efd::TF_ExportacaoEFD202& w, int coluna, const QString& valor)
    {
        Strings oferecidos;
        user->onModal([&](QWidget& filtro) {
            auto* valores = filtro.findChild<QListWidget*>("Values");
            if (!valores)
                return ui::ModalResult::Cancel;
            for (int i = 0; i < valores->count(); ++i) {
                oferecidos.push_back(valores->item(i)->text().toStdString());
                if (valores->item(i)->text() == valor)
                    valores->setCurrentRow(i);
            }
            return ui::ModalResult::Ok;
        });
        w.cxGrid1->chooseFilter(coluna);
        processa();
        return oferecidos;
    }

    // A click on the row's box, as the grid stores and posts it.
    static void clica(efd::TF_ExportacaoEFD202& w, int linha)
    {
        ui::DataSetModel& model = w.cxGrid1->dataModel();
        const QModelIndex caixa = model.index(linha, 3);
        const bool marcado = model.data(caixa, Qt::CheckStateRole).toInt() == Qt::Checked;
        model.setData(caixa, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        processa();
    }
};

TEST_F(Selecao002, TheGridLoadsTheStockUnselectedAndTheFileListsOnlyTheRowsTheUserSelects)
{
    efd::TF_ExportacaoEFD202& w = abreSelecao();
    // The group open: the file waits for the load.
    EXPECT_TRUE(w.GroupBox1->isVisible());
    EXPECT_TRUE(w.cxRadioGroup2->isVisible());
    EXPECT_FALSE(w.cxRadioGroup3->isVisible());
    EXPECT_FALSE(w.b_AdicionaProduto->isVisible());
    EXPECT_FALSE(w.B_Imprime->isEnabled());
    EXPECT_EQ(w.chkRegistroH010->text(), QString::fromUtf8("Selecionar Itens do Inventário - RegistroH010"));

    w.cxRadioGroup2->setItemIndex(1);  // "Desmarcar Todos"
    w.SpeedButton1Click();
    EXPECT_TRUE(w.B_Imprime->isEnabled());
    EXPECT_EQ(selecao(w), (Strings{"M501=0", "M601=0", "P601=0"}));
    EXPECT_EQ(w.cxGrid1->footerText(0), "3");

    clica(w, 1);
    EXPECT_FALSE(w.Q_RegistroH005_H010.editing());
    EXPECT_EQ(selecao(w), (Strings{"M501=0", "M601=1", "P601=0"}));
    w.b_InverterSelecaoClick();
    EXPECT_EQ(selecao(w), (Strings{"M501=1", "M601=0", "P601=1"}));

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("H005").fields, (Strings{"H005", "31032009", "17,49"}));
    Strings h010;
    for (const EfdLine& line : withCode(linhas(), "H010"))
        h010.push_back(line.field(2) + " " + line.field(6));
    EXPECT_EQ(h010, (Strings{"M501 9,00", "P601 8,49"}));
    Strings itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"M501", "P601"}));
    // The selection served this file: the grid is empty and the file waits for another load.
    EXPECT_FALSE(w.Q_RegistroH005_H010.active());
    EXPECT_FALSE(w.B_Imprime->isEnabled());

    // Loaded again every row starts selected; none left selected gives an empty block H.
    w.cxRadioGroup2->setItemIndex(0);
    w.SpeedButton1Click();
    EXPECT_EQ(selecao(w), (Strings{"M501=1", "M601=1", "P601=1"}));
    w.b_DesmarcarTodosClick();
    EXPECT_EQ(selecao(w), (Strings{"M501=0", "M601=0", "P601=0"}));
    gera();
    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("H001").fields, (Strings{"H001", "1"}));
    EXPECT_TRUE(withCode(linhas(), "H005").empty());
    EXPECT_TRUE(withCode(linhas(), "H010").empty());
    EXPECT_TRUE(withCode(linhas(), "0200").empty());
}

// A filter set in the titles of the code, description and unit columns limits the rows the grid
// shows and the three buttons walk; the box's column has no filter, and every row selected
// under any filter reaches the file.
TEST_F(Selecao002, AFilterInTheColumnTitlesLimitsTheThreeButtonsToTheRowsTheGridShows)
{
    efd::TF_ExportacaoEFD202& w = abreSelecao();
    w.cxRadioGroup2->setItemIndex(1);  // "Desmarcar Todos"
    w.SpeedButton1Click();

    EXPECT_EQ(filtra(w, 2, "CX"), (Strings{"(Todos)", "CX", "UN"}));
    EXPECT_EQ(selecao(w), (Strings{"M601=0", "P601=0"}));
    w.b_SelecionarTodosClick();
    EXPECT_EQ(selecao(w), (Strings{"M601=1", "P601=1"}));
    // Both filters hold: the code's filter lists every code, the unit's stays.
    EXPECT_EQ(filtra(w, 0, "P601"), (Strings{"(Todos)", "M501", "M601", "P601"}));
    EXPECT_EQ(selecao(w), (Strings{"P601=1"}));
    w.b_InverterSelecaoClick();
    EXPECT_EQ(selecao(w), (Strings{"P601=0"}));
    filtra(w, 0, "(Todos)");
    filtra(w, 2, "(Todos)");
    EXPECT_EQ(selecao(w), (Strings{"M501=0", "M601=1", "P601=0"}));
    EXPECT_EQ(filtra(w, 1, "PECA"), (Strings{"(Todos)", "BISCOITO", "BISCOITO CX 24", "PECA"}));
    w.b_InverterSelecaoClick();
    EXPECT_EQ(selecao(w), (Strings{"M501=1"}));
    EXPECT_EQ(w.cxGrid1->columnFilter(1), std::optional<QString>("PECA"));
    const std::size_t filtros = user->modalRuns().size();
    w.cxGrid1->chooseFilter(3);
    EXPECT_EQ(user->modalRuns().size(), filtros);

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    Strings h010;
    for (const EfdLine& line : withCode(linhas(), "H010"))
        h010.push_back(line.field(2));
    EXPECT_EQ(h010, (Strings{"M501", "M601"}));
}

// A code the stock lists under two units is two rows: each keeps its own tick and each is
// inverted once; nothing of the selection reaches the database.
TEST_F(Selecao002, TwoRowsOfOneCodeKeepTheirOwnTicks)
{
    efd::TF_ExportacaoEFD202& w = abreSelecao();
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_familia) VALUES (602, 'BISCOITO AVULSO', 'P', '601', 'UN', 1)");
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade,"
         " custo_unitario) VALUES (6, 602, 1, '2009-03-05', 7, 1)");
    w.SpeedButton1Click();
    ASSERT_EQ(selecao(w), (Strings{"M501=1", "M601=1", "M602=1", "P601=1", "P601=1"}));
    clica(w, 3);
    w.b_InverterSelecaoClick();
    EXPECT_EQ(selecao(w), (Strings{"M501=0", "M601=0", "M602=0", "P601=1", "P601=0"}));

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    Strings h010;
    for (const EfdLine& line : withCode(linhas(), "H010"))
        h010.push_back(line.field(2) + " " + line.field(3) + " " + line.field(4));
    EXPECT_EQ(h010, (Strings{"P601 CX 4,000"}));
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva_fis.inventario_efd"), "0");
}

// A company's stock larger than one fetch: the grid shows the first rows, counts every item,
// and the buttons under a title filter, the inversion and a tick after a sort on the server act
// on every row, fetched or not; the file lists exactly the rows ticked, in the query's order.
TEST_F(Selecao002, ASelectionLargerThanOneFetchReachesTheFileWhole)
{
    constexpr int Itens = 120;
    constexpr int Busca = 25;
    efd::TF_ExportacaoEFD202& w = abreSelecao();
    // Item n (material 1000 + n): quantity n at 1.00, unit KG, UN or CX by n % 3.
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_familia)"
         " SELECT 1000 + g, 'ITEM ' || g, 'M', (ARRAY['KG', 'UN', 'CX'])[g % 3 + 1], 1"
         " FROM generate_series(1, " + std::to_string(Itens) + ") g");
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade,"
         " custo_unitario) SELECT 100 + g, 1000 + g, 1, '2009-03-05', g, 1"
         " FROM generate_series(1, " + std::to_string(Itens) + ") g");
    db::Query& q = w.Q_RegistroH005_H010;
    EXPECT_EQ(q.fetchRows(), ui::GridFetchRows);
    q.setFetchRows(Busca);
    w.cxRadioGroup2->setItemIndex(1);  // "Desmarcar Todos"
    w.SpeedButton1Click();
    ui::DataSetModel& modelo = w.cxGrid1->dataModel();
    EXPECT_EQ(modelo.rowCount(), Busca);
    EXPECT_EQ(w.cxGrid1->footerText(0).toStdString(), std::to_string(Itens + 3));

    filtra(w, 2, "KG");
    EXPECT_EQ(modelo.rowCount(), Busca);
    EXPECT_EQ(w.cxGrid1->footerText(0).toStdString(), std::to_string(Itens + 3));
    w.b_SelecionarTodosClick();
    filtra(w, 2, "(Todos)");
    w.b_InverterSelecaoClick();
    // The greatest code first: the last row of the query, then unticked.
    QHeaderView& titulos = *w.cxGrid1->horizontalHeader();
    emit titulos.sectionClicked(0);
    emit titulos.sectionClicked(0);
    EXPECT_EQ(modelo.rowCount(), Busca);
    EXPECT_EQ(modelo.displayText(0, 0), "P601");
    clica(w, 0);

    // Most rows never reached the client: the file takes the ticks from the server.
    EXPECT_EQ(q.recordCount(), Busca);
    // Every UN and CX item but P601, in the query's order.
    const std::string marcados = testsupport::scalar(
        host, "SELECT string_agg(c, ' ' ORDER BY c) FROM (SELECT CAST('M' || codigo_material AS varchar) c"
              " FROM telva_mat.material WHERE codigo_material > 1000 AND unidade_medida <> 'KG'"
              " UNION ALL VALUES ('M501'), ('M601')) s");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    std::string h010;
    for (const EfdLine& line : withCode(linhas(), "H010"))
        h010 += (h010.empty() ? "" : " ") + line.field(2);
    EXPECT_EQ(h010, marcados);
}

}
}
