// The stored inventory of layouts 008 and 009: a load stores the system's items per item (the
// warehouse's owner is not kept), replaces every base date of the period in layout 009 and only
// its own base date in layout 008; the run with the editor writes the stored items.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/inventario_efd.hpp"
#include "platform/db/database.hpp"
#include "shell/data_base.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"

#include <QCheckBox>

namespace efdtest {
namespace {

class Inventario009 : public Run009 {
protected:
    Inventario009()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " cep, endereco, numero, bairro) VALUES (85, 85, 'ARMAZEM GERAL LTDA', 'J', '33.444.555/0001-81', 'MS', 9001,"
             " '79002000', 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, imprime_inventario) VALUES (1, 'GERAL', 1)");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, situacao, custo_mercado) VALUES (501, 'FARINHA', 'M', NULL, 'KG', 1, 'A', 2)");
        // The same flour in an own warehouse and in one a third party holds.
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'PROPRIO', 0, NULL), (2, 1, 'ARMAZEM', 1, 85)");
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (1, 501, 1, '2015-03-05', 10), (2, 501, 2, '2015-03-05', 5)");
        // An inventory stored earlier for another base date of the period.
        exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
             " cod_item, qtd, vl_unit) VALUES (900001, '1', '2015-03-01', '2015-03-31', '2015-03-15', 'VELHO', 1, 1)");
    }

    efd::ParametrosInventario parametros(const std::string& leiaute) const
    {
        efd::ParametrosInventario p;
        p.codigoEmpresa = 1;
        p.dataInicial = db::DateTime::fromDate(2015, 3, 1);
        p.dataFinal = db::DateTime::fromDate(2015, 3, 31);
        p.dataBase = db::DateTime::fromDate(2015, 3, 31);
        p.consultas = efd::engine::SqlSource::resources(efd::layout009::SqlPrefix);
        p.leiaute = leiaute;
        return p;
    }

    std::string guardados()
    {
        return testsupport::scalar(host, "SELECT string_agg(to_char(data_base, 'DD') || ':' || cod_item || ':' || qtd"
                                         " || ':' || COALESCE(CAST(vl_item AS varchar), '-') || ':' || COALESCE(cod_part, '-'),"
                                         " ' '"
                                         " ORDER BY data_base, cod_item) FROM telva_fis.inventario_efd");
    }
};

TEST_F(Inventario009, ALoadReplacesThePeriodIn009AndOnlyItsBaseDateIn008)
{
    abre();
    db::Database& base = *db::Database::find(shell::DataBaseName);
    struct Caso {
        const char* leiaute;
        const char* depois;
    };
    for (const Caso& caso : {Caso{"008", "15:VELHO:1.000:-:- 31:M501:15.000:30.0000:-"},
                             Caso{"009", "31:M501:15.000:30.0000:-"}}) {
        SCOPED_TRACE(caso.leiaute);
        EXPECT_EQ(efd::gravaInventario(base, parametros(caso.leiaute), efd::OpcaoInclusao::ValoresDoSistema), 1);
        EXPECT_EQ(guardados(), caso.depois);
    }
    EXPECT_EQ(efd::gravaInventario(base, parametros("009"), efd::OpcaoInclusao::Vazio), 0);
    EXPECT_EQ(guardados(), "");
}

TEST_F(Inventario009, TheRunWithTheEditorWritesTheStoredItems)
{
    efd::TF_ExportacaoEFD214& w = abre(db::Variant(100));
    w.CheckBox2->setChecked(true);
    processa();
    ASSERT_TRUE(w.chkRegistroH010->isChecked());
    w.cxRadioGroup3->setItemIndex(1);  // "Último Processamento": nothing stored for the base date yet
    user->queueAnswer(ui::ModalResult::Yes);
    w.SpeedButton1Click();
    exec("UPDATE telva_fis.inventario_efd SET qtd = 4, vl_unit = 2.5, vl_item = 10 WHERE cod_item = 'M501'");
    w.cxRadioGroup3->setItemIndex(1);

    gera();

    esperaRegras();
    EXPECT_EQ(linha("H010").fields,
              (std::vector<std::string>{"H010", "M501", "KG", "4,000", "2,500000", "10,00", "0", "", "", "1.1.01", "10,00"}));
    EXPECT_EQ(linha("H005").field(3), "10,00");
}

}
}
