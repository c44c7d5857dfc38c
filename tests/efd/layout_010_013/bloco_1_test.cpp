// Block 1 of layouts 010 to 013: the indicators of 1010 in each layout's width, the card payments
// of 1600 with their operator listed in 0150, and the municipal values of 1400 only when the
// settlement asks for them.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class Bloco1 : public RunLeiaute, public testing::WithParamInterface<const char*> {
protected:
    Bloco1() : RunLeiaute(GetParam())
    {
        const std::string dia = std::to_string(anoDe(leiaute)) + "-01-31 18:00";
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES (600, 6000, 'OPERADORA DE CARTOES SA', 'J',"
             " '44555666000181', '283222336', 'MS', 9001, 'RUA DAS FLORES', '10', 'CENTRO')");
        exec("INSERT INTO telva_pdv.cartao_operadora VALUES (1, 'OPERADORA', 600), (2, 'OUTRA', NULL)");
        exec("INSERT INTO telva_pdv.cartao_tarifa VALUES (1, 1, 'C'), (2, 1, 'D')");
        exec("INSERT INTO telva_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao) VALUES (1, 1, '" + dia
             + "', 'A'), (2, 1, '" + dia + "', 'C')");
        // A credit and a debit by the operator, a credit whose payment names another operator, and
        // a payment of a cancelled coupon.
        exec("INSERT INTO telva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, valor, id_cartao_tarifa,"
             " id_cartao_operadora) VALUES (1, 1, 100, 1, 1), (2, 1, 50.5, 2, 1), (3, 1, 7, 1, 2), (4, 2, 1000, 1, 1)");
    }
};

TEST_P(Bloco1, CardPaymentsPerOperatorAndTheIndicatorsFollowTheGuide)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // The operator by the code 0150 lists it under (its entity id, not its entity code 6000).
    EXPECT_EQ(linha("1600").fields,
              (Strings{"1600", "600", leiaute == "013" ? "107" : "100", "50,5"}));
    const EfdLine indicadores = linha("1010");
    EXPECT_EQ(indicadores.fields.size(), leiaute == "013" ? 13u : 10u);
    EXPECT_EQ(indicadores.field(2), "N");  // no export
    EXPECT_EQ(indicadores.field(6), "N");  // 1400 not asked for
    EXPECT_EQ(indicadores.field(8), "S");  // card payments
    EXPECT_EQ(linha("1001").field(2), "0");
    EXPECT_EQ(linha("1990").field(2), "4");
    // The operator is listed among the participants by its entity.
    EXPECT_EQ(withCode(linhas(), "0150").size(), 1u);
    EXPECT_EQ(linha("0150").field(2), "600");
    EXPECT_EQ(linha("0150").field(3), "OPERADORA DE CARTOES SA");
}

TEST_P(Bloco1, WithoutPaymentsTheBlockHoldsTheIndicatorsOnly)
{
    exec("DELETE FROM telva_pdv.cupom_recebimento");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_TRUE(withCode(linhas(), "1600").empty());
    EXPECT_EQ(linha("1010").field(8), "N");
    EXPECT_EQ(linha("1990").field(2), "3");
    EXPECT_TRUE(withCode(linhas(), "0150").empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, Bloco1, testing::Values("010", "012", "013"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
