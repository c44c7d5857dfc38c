// Layouts 014 to 016: the exit telephone bills of a company of profile B go to D600, one group per
// day, model, municipality and series, and the exit bills that C500 and D500 leave out name no
// consumer in 0150.

#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class ContasPerfilB : public BlocoCFixture, public testing::WithParamInterface<const char*> {
protected:
    ContasPerfilB() { leiaute = GetParam(); }
};

TEST_P(ContasPerfilB, ExitTelephoneBillsGoToD600AndNoExitBillNamesItsConsumer)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    nota({.id = 701, .modelo = "22", .entidade = 71, .registro = "D500"});
    item(701, 1, "cfop = '5303', base_calculo_icms = 100, valor_icms = 12, valor_pis = 0.65, valor_cofins = 3");
    nota({.id = 702, .modelo = "22", .entidade = 71, .registro = "D500"});
    item(702, 1, "cfop = '5303', base_calculo_icms = 100, valor_icms = 12, valor_pis = 0.65, valor_cofins = 3");
    item(702, 2, "cfop = '5303', geraregistroitem = 0, total_item = 20, valor_contabil = 20, base_calculo_icms = 20,"
                 " valor_icms = 2.4");
    // Cancelled: the settlement does not count it, and D600 has no place for it.
    nota({.id = 703, .modelo = "22", .entidade = 71, .registro = "D500"}, "cod_sit = '02'");
    item(703, 1, "cfop = '5303'");
    // An electricity bill that C500 leaves out; its consolidation carries no tax here.
    nota({.id = 704, .modelo = "06", .entidade = 71, .registro = "C500"});
    item(704, 1, "cfop = '5253'");
    // An entry bill is still a D500 of its party.
    nota({.id = 705, .tipo = 0, .modelo = "21", .entidade = 70, .registro = "D500"});
    item(705, 1, "cfop = '1303'");

    gera(leiaute);
    confereGuia();

    const std::string dia = "1001" + std::to_string(ano(leiaute));
    EXPECT_EQ(registros("D500").size(), 1u);
    EXPECT_EQ(registros("D500")[0].field(2), "0");
    ASSERT_EQ(registros("D600").size(), 1u);
    EXPECT_EQ(registros("D600")[0].fields,
              (Strings{"D600", "22", registros("D600")[0].field(3), "1", "", "", "2", dia, "200,00", "0,00", "200,00",
                       "0", "0", "0", "220,00", "26,40", "1,30", "6,00"}));
    // The item that asks for no line counts in the analytic line only.
    EXPECT_EQ(registros("D610")[0].fields,
              (Strings{"D610", "", "601", "2,000", "CX", "200,00", "0,00", "000", "5303", "12,00", "200,00", "24,00",
                       "0", "0", "0,00", "1,30", "6,00", ""}));
    EXPECT_EQ(registros("D690")[0].fields,
              (Strings{"D690", "000", "5303", "12,00", "220,00", "220,00", "26,40", "0", "0", "0,00", ""}));
    std::vector<std::string> participantes;
    for (const EfdLine& line : registros("0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"70"}));
}

INSTANTIATE_TEST_SUITE_P(Leiautes, ContasPerfilB, testing::Values("014", "016"));

}
}
