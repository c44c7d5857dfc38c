// Block H over the stock of a small company: the four valuations of a product (the price
// table resolved from its edit at the run), materials always at average or market cost, H005
// as the sum of the H010 values, COD_CTA as the account 0500 lists, and the stored inventory
// that replaces only its own base date.

#include "tests/efd/layout_017_018/bloco0_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/inventario_efd.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "shell/data_base.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/ui/data_grid.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QToolButton>
#include <QLineEdit>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoH : public Bloco0 {
protected:
    BlocoH()
    {
        exec("INSERT INTO telva_mat.familia VALUES (1, 'ESTOQUE', 1)");
        exec("UPDATE telva_mat.material SET codigo_familia = 1, custo_mercado = 7.5");
        exec("INSERT INTO telva_mat.almoxarifado VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIRO', 1, 71)");
        // 601: 10 boxes bought at 3,3333 then 2 at 3,90; 501: 100 kg with no cost of its own.
        exec("INSERT INTO telva_mat.estoque VALUES (1, 601, 1, '2023-12-01', 10, 3.3333),"
             " (2, 601, 2, '2023-12-20', 2, 3.90), (3, 501, 1, '2023-12-01', 100, NULL)");
        exec("INSERT INTO telva_pcp.custo_produto VALUES ('601', '2023-12-31', 4.126)");
        exec("INSERT INTO telva_ven.item_tabela_preco VALUES (501, '601', '2023-12-31', 5.555)");
    }

    // Block H ticked with the valuation, on account "1.1.01" (classification 1.1.01.001).
    void geraBlocoH(int valuation, const QString& tabela = "0")
    {
        exec("UPDATE telva_fis.conta_contabil SET classificacao = '1.1.01.001', data_criacao = '2020-01-01'"
             " WHERE codigo_conta_contabil = 100");
        efd::TF_ExportacaoEFD316& window = abre(db::Variant(100));
        window.CheckBox2->setChecked(true);
        window.cxRadioGroup2ValorUnitario->setItemIndex(valuation);
        window.Ed_TabelaPreco->setText(tabela);
        window.nSeq_TabelaPreco = 0;
        efd::layout018::executa(window);
        expectFileFollowsTheCheck();
    }
};

TEST_F(BlocoH, ProductsFollowTheValuationMaterialsKeepTheirCost)
{
    struct Caso {
        int valuation;
        const char* unitario;
        const char* total;
    };
    // 12 boxes (10 + 2 held by a third party, one H010: ownership the lowest, no participant).
    for (const Caso& c : {Caso{0, "4,130000", "49,56"}, Caso{1, "3,430000", "41,16"}, Caso{2, "5,560000", "66,72"},
                          Caso{3, "3,900000", "46,80"}}) {
        SCOPED_TRACE(c.valuation);
        geraBlocoH(c.valuation, "5");
        const auto h010 = withCode(linhas(), "H010");
        ASSERT_EQ(h010.size(), 2u);
        EXPECT_EQ(h010[0].field(2), "601");
        EXPECT_EQ(h010[0].field(4), "12,000");
        EXPECT_EQ(h010[0].field(5), c.unitario);
        EXPECT_EQ(h010[0].field(6), c.total);
        EXPECT_EQ(h010[0].field(7), "0");
        EXPECT_EQ(h010[0].field(8), "");
        // The material has no cost of its own: its market cost, whatever the valuation.
        EXPECT_EQ(h010[1].field(2), "M501");
        EXPECT_EQ(h010[1].field(5), "7,500000");
        EXPECT_EQ(h010[1].field(6), "750,00");
    }
}

TEST_F(BlocoH, TotalIsTheSumOfItsItemsAndTheAccountIsListed)
{
    // A unit value that truncates: 3 x 0,3333333 = 0,9999999 -> 0,99 in H010 and in H005.
    exec("INSERT INTO telva_mat.estoque VALUES (4, 701, 1, '2023-12-01', 3, NULL)");
    exec("INSERT INTO telva_ven.item_tabela_preco VALUES (501, '701', '2023-12-31', 0.3333333)");
    exec("UPDATE telva_mat.material SET custo_mercado = NULL WHERE codigo_material = 501");

    geraBlocoH(2, "5");

    const auto lines = linhas();
    EXPECT_EQ(linha("H001").field(2), "0");
    EXPECT_EQ(linha("H005").field(2), "31012024");
    EXPECT_EQ(linha("H005").field(4), "01");
    const auto h010 = withCode(lines, "H010");
    ASSERT_EQ(h010.size(), 3u);  // the material without any cost is listed at 0
    long cents = 0;
    for (const auto& line : h010) {
        const std::string value = line.field(6);
        cents += std::stol(value.substr(0, value.find(','))) * 100 + std::stol(value.substr(value.find(',') + 1));
        EXPECT_EQ(line.field(10), "1.1.01.001");
        EXPECT_EQ(line.field(11), line.field(6));
    }
    EXPECT_EQ(withCode(lines, "H010")[1].field(6), "0,99");
    const std::string total = linha("H005").field(3);
    EXPECT_EQ(std::stol(total.substr(0, total.find(','))) * 100 + std::stol(total.substr(total.find(',') + 1)), cents);
    EXPECT_EQ(linha("H990").field(2), "6");
    EXPECT_EQ(campos("0500", 6), (Strings{"1.1.01.001"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "701", "M501"}));  // the inventory's items
    expectValidFrame(lines, Blocos018);
}

TEST_F(BlocoH, WithoutStockTheBlockIsEmptyAndBlockZeroNamesNoInventory)
{
    exec("DELETE FROM telva_mat.estoque");

    geraBlocoH(0);

    EXPECT_EQ(linha("H001").field(2), "1");
    EXPECT_EQ(linha("H990").field(2), "2");
    EXPECT_TRUE(withCode(linhas(), "0200").empty());
    EXPECT_TRUE(withCode(linhas(), "0500").empty());
}

class InventarioGuardado : public BlocoH {
protected:
    efd::ParametrosInventario parametros(int dia) const
    {
        efd::ParametrosInventario p;
        p.codigoEmpresa = 1;
        p.dataInicial = data(1, 1, 2024);
        p.dataFinal = data(31, 1, 2024);
        p.dataBase = data(dia, 1, 2024);
        return p;
    }
    std::string guardados()
    {
        return testsupport::scalar(host, "SELECT string_agg(to_char(data_base, 'DD') || ':' || cod_item || ':' || qtd"
                                         " || ':' || COALESCE(cod_part, '-'), ' ' ORDER BY data_base, cod_item, cod_part)"
                                         " FROM telva_fis.inventario_efd");
    }
    db::Database& base() { return *db::Database::find(shell::DataBaseName); }
};

TEST_F(InventarioGuardado, StoringReplacesOnlyTheSameBaseDate)
{
    abre();
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
         " cod_item, qtd, vl_unit) VALUES (900001, '1', '2024-01-01', '2024-01-31', '2024-01-15', '601', 1, 1),"
         " (900002, '1', '2024-01-01', '2024-01-31', '2024-01-31', 'VELHO', 1, 1)");

    EXPECT_EQ(efd::gravaInventario(base(), parametros(31), efd::OpcaoInclusao::ValoresDoSistema), 3);

    // Per warehouse: the boxes held by the third party keep their participant.
    EXPECT_EQ(guardados(), "15:601:1.000:- 31:601:2.000:71 31:601:10.000:- 31:M501:100.000:-");
    EXPECT_EQ(efd::itensGuardados(base(), parametros(31)), 3);

    EXPECT_EQ(efd::gravaInventario(base(), parametros(31), efd::OpcaoInclusao::Vazio), 0);
    EXPECT_EQ(guardados(), "15:601:1.000:-");
}

TEST_F(InventarioGuardado, FailureWhileStoringLeavesTheStoredInventory)
{
    abre();
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
         " cod_item, qtd, vl_unit) VALUES (900002, '1', '2024-01-01', '2024-01-31', '2024-01-31', 'VELHO', 1, 1)");
    exec("CREATE FUNCTION telva_fis.recusa_m501() RETURNS trigger LANGUAGE plpgsql AS $$"
         " BEGIN IF NEW.cod_item = 'M501' THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$");
    exec("CREATE TRIGGER recusa BEFORE INSERT ON telva_fis.inventario_efd FOR EACH ROW"
         " EXECUTE FUNCTION telva_fis.recusa_m501()");

    EXPECT_THROW(efd::gravaInventario(base(), parametros(31), efd::OpcaoInclusao::ValoresDoSistema), db::DatabaseError);

    EXPECT_EQ(guardados(), "31:VELHO:1.000:-");
}

TEST_F(InventarioGuardado, RunWithTheEditorTakesTheStoredInventory)
{
    efd::TF_ExportacaoEFD316& window = abre();
    window.CheckBox2->setChecked(true);
    ASSERT_TRUE(window.chkRegistroH010->isChecked());
    window.cxRadioGroup3->setItemIndex(1);  // "Último Processamento": nothing stored, the system's
    user->queueAnswer(ui::ModalResult::Yes);
    window.SpeedButton1Click();
    EXPECT_EQ(window.Q_InventarioEFD.recordCount(), 3);
    exec("UPDATE telva_fis.inventario_efd SET qtd = 4, vl_unit = 2.5, vl_item = 10 WHERE cod_item = 'M501'");

    efd::layout018::executa(window);
    expectFileFollowsTheCheck();

    const auto h010 = withCode(linhas(), "H010");
    ASSERT_EQ(h010.size(), 2u);
    EXPECT_EQ(h010[1].field(4), "4,000");
    EXPECT_EQ(h010[1].field(6), "10,00");
    EXPECT_EQ(h010[0].field(7), "0");  // the lowest ownership of the item's rows
}

TEST_F(InventarioGuardado, EditorWritesEachPostedAndDeletedRowAtOnce)
{
    efd::TF_ExportacaoEFD316& window = abre();
    window.CheckBox2->setChecked(true);
    user->queueAnswer(ui::ModalResult::Yes);  // "Valores do Sistema"
    window.SpeedButton1Click();
    ASSERT_EQ(window.Q_InventarioEFD.recordCount(), 3);

    window.b_AdicionaProdutoClick();
    db::Query& q = window.Q_InventarioEFD;
    q.fieldByName("COD_ITEM").setAsString("M999");
    q.fieldByName("UNID").setAsString("UN");
    q.fieldByName("QTD").setAsInteger(3);
    q.fieldByName("VL_UNIT").setAsString("1,333333");  // as typed in the grid
    q.post();
    EXPECT_EQ(testsupport::scalar(host, "SELECT empresa || ' ' || to_char(data_base, 'DD/MM/YYYY') || ' ' || trunc(vl_item, 6)"
                                        " || ' ' || COALESCE(ind_prop, 9) FROM telva_fis.inventario_efd WHERE cod_item = 'M999'"),
              "1 31/01/2024 3.999999 9");  // unrounded; own stock without ownership

    q.first();
    const std::string primeiro = q.fieldByName("COD_ITEM").asString();
    user->queueAnswer(ui::ModalResult::Yes);
    window.b_ExcluiProdutoClick();
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva_fis.inventario_efd WHERE cod_item = '" + primeiro + "'"),
              "1");  // 601 had two rows, one per warehouse
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva_fis.inventario_efd"), "3");
}

// The item code of a grid row: typed, it brings the item's description and unit from the
// item list (products by their code, materials "M" and code) and clears both for a code of
// no item; F3 in the cell searches that list and puts the chosen code into the row.
TEST_F(InventarioGuardado, ItemCodeIsLookedUpWhenTypedAndChosenWithTheSearch)
{
    efd::TF_ExportacaoEFD316& window = abre();
    window.CheckBox2->setChecked(true);
    user->queueAnswer(ui::ModalResult::Yes);  // "Valores do Sistema"
    window.SpeedButton1Click();
    window.b_AdicionaProdutoClick();
    db::Query& q = window.Q_InventarioEFD;
    struct Digitado {
        const char* codigo;
        const char* descricao;
        const char* unidade;
    };
    for (const Digitado& d : {Digitado{"601", "BISCOITO CX 24", "CX"}, Digitado{"M501", "FARINHA", "KG"},
                              Digitado{"M601", "", ""}, Digitado{"900", "", ""}}) {
        q.fieldByName("COD_ITEM").setAsString(d.codigo);
        EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), d.descricao) << d.codigo;
        EXPECT_EQ(q.fieldByName("UNID").asString(), d.unidade) << d.codigo;
    }

    q.post();  // the search puts a posted row back into editing

    std::vector<std::string> listados;
    user->onModal([&](QWidget& dialogo) {
        auto& pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5&>(dialogo);
        for (pesquisa.Query.first(); !pesquisa.Query.eof(); pesquisa.Query.next())
            listados.push_back(pesquisa.Query.fields(0).asString());
        EXPECT_TRUE(pesquisa.Query.locate("Código", {db::Variant("701")}));
        pesquisa.B_OK->click();
        return pesquisa.modalResult();
    });
    window.cxGrid1->setCurrentIndex(window.cxGrid1->model()->index(q.recNo() - 1, 0));
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(window.cxGrid1, &f3);

    EXPECT_EQ(listados, (std::vector<std::string>{"601", "701", "M501"}));
    EXPECT_EQ(q.fieldByName("COD_ITEM").asString(), "701");
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "SOJA EM GRAO");
    EXPECT_EQ(q.fieldByName("UNID").asString(), "KG");
}

}
}
