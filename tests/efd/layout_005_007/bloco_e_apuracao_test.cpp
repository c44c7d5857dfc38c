// Own ICMS of layouts 005 to 007 as the guide balances it: the entries by their stored codes (a
// fund kept out of the settlement's balance is a special debit, paid by an obligation of its own),
// an entry stored without a code named by its history's kind, the information entries left out,
// and E110 the sums of those lines, so the file follows the rules between registers.

#include "tests/efd/layout_005_007/blocos_de_fixture.hpp"

namespace efdtest {
namespace {

class ApuracaoE005_007 : public BlocosDE005_007, public testing::WithParamInterface<const char*> {
protected:
    ApuracaoE005_007() : BlocosDE005_007(GetParam()) {}
};

TEST_P(ApuracaoE005_007, SpecialDebitsAndUncodedEntriesAddUpInE110AndE116)
{
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER')");
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0, 0), (2, 'CREDITO OUTORGADO', 'C', 0, 0), (3, 'FEEF', 'D', 0, 1),"
         " (4, 'FUNDEINFRA', 'D', 0, 0), (5, 'ESTORNO DE DEBITO', 'D', 1, 0), (6, 'DEBITO ESPECIAL', 'D', 0, 1)");
    // The balance the closing keeps: 150 - 30 - 20, the special debits and the information
    // entry apart. The reversal and one special debit are stored without a code.
    exec("UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015', data_vencimento_recolher = '" + dia(20)
         + "' WHERE id_apuracao_icms = 10");
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " codigo_ajuste, valor, origem, data_vencimento) VALUES"
         " (1, 10, 1, 'MS000001', 150, NULL, NULL), (2, 10, 2, 'MS020001', 30, NULL, NULL),"
         " (3, 10, 3, 'MS050001', 64, 'F', '" + dia(25) + "'), (4, 10, 4, 'MS000099', 12, 'I', NULL),"
         " (5, 10, 5, NULL, 20, NULL, NULL), (6, 10, 6, NULL, 8, NULL, NULL)");

    gera();

    const std::string mes = inicio().substr(2);
    const Linhas bloco = linhasDoBloco('E');
    const Linhas apuracao(bloco.begin() + 2, bloco.begin() + 11);
    EXPECT_EQ(apuracao, (Linhas{
        "|E110|0,00|0,00|150,00|0,00|0,00|0,00|30,00|20,00|0,00|100,00|0,00|100,00|0,00|72,00|",
        "|E111|MS000001|OUTROS DEBITOS|150|",
        "|E111|MS020001|CREDITO OUTORGADO|30|",
        "|E111|MS050001|FEEF|64|",
        "|E111|MS039999|ESTORNO DE DEBITO|20|",
        "|E111|MS059999|DEBITO ESPECIAL|8|",
        // The amount to pay, then each special debit on its due date (the settlement's without one).
        "|E116|000|100|20" + mes + "|1015|||||" + mes + "|",
        "|E116|090|8|20" + mes + "|1015||||DEBITO ESPECIAL|" + mes + "|",
        "|E116|090|64|25" + mes + "|1015||||FEEF|" + mes + "|",
    }));
    esperaRegras();
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoE005_007, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
