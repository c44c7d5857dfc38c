// Layouts 010 to 013: the exit telephone bills of a company of profile B go to D600, one group per
// day, model, municipality and series, and neither they nor its exit electricity bills (C600)
// name their consumer in 0150.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

class ContasPerfilB : public BlocoC, public testing::WithParamInterface<const char*> {
protected:
    ContasPerfilB() : BlocoC(GetParam()) {}

    // A bill of entity `entidade`, routed to `registro`, with one item of CFOP `cfop`.
    void conta(int id, int tipo, int entidade, const std::string& registro, const std::string& modelo,
               const std::string& cfop, const std::string& set = "")
    {
        nota(id, tipo, "registro_efd = '" + registro + "', modelo = '" + modelo + "', id_entidade = "
                           + std::to_string(entidade) + (set.empty() ? "" : ", " + set));
        item(id, 1, "cfop = '" + cfop + "', valor_pis = 0.65, valor_cofins = 3");
    }
};

TEST_P(ContasPerfilB, ExitTelephoneBillsGoToD600AndNoExitBillNamesItsConsumer)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    conta(701, 1, 71, "D500", "22", "5303");
    conta(702, 1, 71, "D500", "22", "5303");
    item(702, 2, "cfop = '5303', geraregistroitem = 0, total_item = 20, valor_contabil = 20, base_calculo_icms = 20,"
                 " valor_icms = 2.4");
    // Cancelled: the settlement does not count it, and D600 has no place for it.
    conta(703, 1, 71, "D500", "22", "5303", "cod_sit = '02'");
    conta(704, 1, 72, "C500", "06", "5253", "codigo_tipo_ligacao = 2, codigo_grupo_tensao = 3");
    // An entry bill is still a D500 of its party (with no items listed).
    conta(705, 0, 70, "D500", "21", "1303");

    gera();
    esperaGuia();

    EXPECT_EQ(codigosEntre("D001", "D990"), (Strings{"D500", "D590", "D600", "D610", "D690"}));
    EXPECT_EQ(linha("D500").field(2), "0");
    EXPECT_EQ(linha("D600").fields,
              (Strings{"D600", "22", linha("D600").field(3), "1", "", "", "2", "10" + std::string("01")
                       + std::to_string(anoDe(leiaute)), "200,00", "0,00", "200,00", "0", "0", "0", "220,00",
                       "26,40", "1,30", "6,00"}));
    // The item that asks for no line counts in the analytic line only.
    EXPECT_EQ(linha("D610").fields,
              (Strings{"D610", "", "601", "4,000", "CX", "200,00", "0,00", "000", "5303", "12,00", "200,00", "24,00",
                       "0", "0", "0,00", "1,30", "6,00", ""}));
    EXPECT_EQ(linha("D690").fields,
              (Strings{"D690", "000", "5303", "12,00", "220,00", "220,00", "26,40", "0", "0", "0,00", ""}));
    EXPECT_EQ(campos("0150", 2), (Strings{"70"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
}

// C600 consolidates the models 06, 28 and 29 only: a profile-B exit of another model that the ERP
// routes to C500 (here the electronic energy bill, 66) is a C500 of its consumer.
TEST_P(ContasPerfilB, AnExitBillOfAModelC600DoesNotTakeStaysInC500)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    conta(704, 1, 72, "C500", "06", "5253");
    conta(706, 1, 71, "C500", "66", "5253");

    gera();
    esperaGuia();

    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C500", "C510", "C590", "C600", "C610", "C690"}));
    EXPECT_EQ(campos("C500", 10), (Strings{"706"}));
    EXPECT_EQ(linha("C600").field(7), "1");
    EXPECT_EQ(campos("0150", 2), (Strings{"71"}));
    EXPECT_EQ(linha("E110").field(2), "24,00");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, ContasPerfilB, testing::Values("010", "013"));

}
}
