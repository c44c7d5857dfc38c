// Layouts 014 to 016, the exit utility and telephone bills of a company of profile B:
// consolidated per day, model, municipality and series in C600 (with their cancelled numbers,
// items and analytic lines) and D600, so that E110 counts the ICMS the file carries, and no
// consumer of theirs in 0150, and their items named as 0200 lists them; a company of profile A
// lists the same bills one by one in C500.
// Every file is read back against its guide and every rule between registers, the settlement's
// among them.

#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class ContasPerfilB : public BlocoCFixture, public testing::WithParamInterface<const char*> {
protected:
    ContasPerfilB() { leiaute = GetParam(); }

    void perfil(const std::string& perfil) { exec("UPDATE telva_fis.empresa SET perfil_efd = '" + perfil + "'"); }

    // An electricity bill of the client of São Paulo (tipo 1, exit) or of the local supplier
    // (tipo 0, entry) on day `dia`, with one item of 100,00 taxed at 12%.
    void conta(int id, int tipo, const std::string& dia, const std::string& conjunto = "")
    {
        nota({.id = id, .tipo = tipo, .modelo = "06", .entidade = tipo == 1 ? 70 : 71, .registro = "C500", .dia = dia},
             conjunto);
        item(id, 1, "cfop = '" + std::string(tipo == 1 ? "5253" : "1253") + "', base_calculo_icms = 100,"
                    " valor_icms = 12, valor_pis = 0.65, valor_cofins = 3");
    }

    std::vector<std::string> codigosDoBloco() const
    {
        std::vector<std::string> codes;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == 'C' && line.code() != "C001" && line.code() != "C990")
                codes.push_back(line.code());
        return codes;
    }

    std::string data(const std::string& dia) const { return dia + "01" + std::to_string(ano(leiaute)); }
};

TEST_P(ContasPerfilB, ExitBillsAreConsolidatedPerDayAndCountInTheSettlement)
{
    perfil("B");
    conta(701, 1, "10");
    // An item that asks for no line of its own still counts in the analytic line.
    item(701, 2, "cfop = '5253', geraregistroitem = 0, total_item = 20.555, base_calculo_icms = 20, valor_icms = 2.4");
    conta(702, 1, "10");
    // Cancelled: counted and numbered, of no value and no tax.
    conta(703, 1, "10", "cod_sit = '02'");
    conta(704, 1, "11");
    // The entry bill of the company is still a C500, without items (C510 is of exits only).
    conta(705, 0, "10");

    gera(leiaute);

    confereGuia();
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosDoBloco(), (Strings{"C500", "C590", "C600", "C601", "C610", "C690", "C600", "C610", "C690"}));
    EXPECT_EQ(linha("C500").field(2), "0");
    const auto grupos = registros("C600");
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].fields,
              (Strings{"C600", "06", "3550308", "1", "", "", "2", "1", data("10"), "200,00", "0,00", "", "200,00", "0",
                       "0", "0,00", "220,00", "26,40", "0,00", "0,00", "1,30", "6,00"}));
    EXPECT_EQ(grupos[1].field(7), "1");
    EXPECT_EQ(grupos[1].field(8), "0");
    EXPECT_EQ(grupos[1].field(9), data("11"));
    EXPECT_EQ(linha("C601").fields, (Strings{"C601", "703"}));
    const auto itens = registros("C610");
    EXPECT_EQ(itens[0].fields,
              (Strings{"C610", "", "601", "2,000", "CX", "200,00", "0,00", "000", "5253", "12,00", "200,00", "24,00",
                       "0,00", "0,00", "1,30", "6,00", ""}));
    const auto analiticos = registros("C690");
    EXPECT_EQ(analiticos[0].fields,
              (Strings{"C690", "000", "5253", "12,00", "220,56", "220,00", "26,40", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(analiticos[1].field(7), "12,00");
    // The bills' debits, entry bill's credit aside: 26,40 and 12,00 of the two days.
    EXPECT_EQ(linha("E110").field(2), "38,40");
}

TEST_P(ContasPerfilB, ACompanyOfProfileAListsTheSameBillsOneByOne)
{
    perfil("A");
    conta(701, 1, "10");
    conta(702, 1, "11");
    // Cancelled: its own line only, so that no analytic line carries ICMS the settlement leaves out.
    conta(703, 1, "11", "cod_sit = '02'");
    conta(705, 0, "10");

    gera(leiaute);

    confereGuia();
    EXPECT_TRUE(registros("C600").empty());
    Strings documentos;
    for (const EfdLine& line : registros("C500"))
        documentos.push_back(line.field(2) + ":" + line.field(10));
    EXPECT_EQ(documentos, (Strings{"1:701", "1:702", "1:703", "0:705"}));
    EXPECT_EQ(codigosDoBloco(), (Strings{"C500", "C510", "C590", "C500", "C510", "C590", "C500", "C500", "C590"}));
    EXPECT_EQ(linha("E110").field(2), "24,00");
}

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

// A bill's item of a product that is not its material's principal one: D610 names it as 0200
// lists it, by its material.
TEST_P(ContasPerfilB, D610NamesTheItemOfAProductThatIsNotItsMaterialsPrincipalAs0200Does)
{
    perfil("B");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('602', 'BISCOITO CX 12', 601, 'CX', 0, '2019-01-01')");
    nota({.id = 701, .modelo = "22", .entidade = 71, .registro = "D500"});
    item(701, 1, "codigo_produto = '602', cfop = '5303', base_calculo_icms = 100, valor_icms = 12");

    gera(leiaute);

    confereGuia();
    ASSERT_EQ(registros("D610").size(), 1u);
    EXPECT_EQ(registros("D610")[0].field(3), "601");
    Strings itens;
    for (const EfdLine& line : registros("0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"601"}));
}

// C600 consolidates the models 06, 28 and 29 only: a profile-B exit electronic energy bill (66)
// is a C500 of its consumer in every layout.
TEST_P(ContasPerfilB, AnElectronicEnergyBillStaysInC500)
{
    perfil("B");
    conta(701, 1, "10");
    nota({.id = 706, .modelo = "66", .entidade = 71, .registro = "C500"});
    item(706, 1, "cfop = '5253', base_calculo_icms = 100, valor_icms = 12");

    gera(leiaute);

    confereGuia();
    EXPECT_EQ(codigosDoBloco(), (Strings{"C500", "C510", "C590", "C600", "C610", "C690"}));
    ASSERT_EQ(registros("C500").size(), 1u);
    EXPECT_EQ(registros("C500")[0].field(5), "66");
    EXPECT_EQ(registros("C500")[0].field(10), "706");
    EXPECT_EQ(registros("C600")[0].field(7), "1");
    Strings participantes;
    for (const EfdLine& line : registros("0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"71"}));
    EXPECT_EQ(linha("E110").field(2), "24,00");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, ContasPerfilB, testing::Values("014", "015", "016"));

}
}
