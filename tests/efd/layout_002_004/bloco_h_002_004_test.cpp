// Block H of layouts 002 to 004: the stock of the company's own warehouses at the base date,
// whatever the situation of its materials, named and valued as each layout does, dated at the
// period's end.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include <QCheckBox>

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
             " (2, 'COMERCIO TESTE FILIAL', '11.222.333/0001-81', '28.345.678-9', 'MS')");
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

        // The fixture's company and participants carry made-up identifiers, and its period no
        // settlement.
        expectFile002_004FollowsTheRules(caminho(), {.skip = {"identifiers", "settlement"}});
        EXPECT_EQ(linha("H005").fields, (Strings{"H005", std::string("3103") + caso.ano, caso.total}));
        Linhas h010;
        for (const EfdLine& line : withCode(linhas(), "H010"))
            h010.push_back(line.fields);
        EXPECT_EQ(h010, caso.h010);
    }
}

}
}
