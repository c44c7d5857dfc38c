// The exit utility and communication invoices of a file of profile B, which C500 and D500 leave
// out: consolidated per day, model, municipality and series in C600 to C690 and D600 to D690, so
// that E110 counts no ICMS the file lacks. Layout 002 declares profile B whatever the company's.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include <map>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using ContasPerfilB002_004 = Documentos002_004;

TEST_F(ContasPerfilB002_004, ExitUtilityAndCommunicationInvoicesOfProfileBAreConsolidatedPerDay)
{
    struct Caso {
        const char* leiaute;
        const char* perfil;  // the company's
        const char* ano;
        Strings c610;  // the first item's line
        Strings d610;
    };
    for (const Caso& caso :
         {Caso{"002", "A", "2009",
               {"C610", "", "P601", "4,000", "CX", "200,00", "0,00", "000", "5102", "17,00", "200,00", "34,00", "0,00",
                "0,00", "0,00", "0,00", ""},
               {"D610", "", "P601", "2,000", "CX", "50,00", "0,00", "000", "5102", "17,00", "50,00", "8,50", "0,00",
                "0,00", "0,00", "0,00", "0,00", ""}},
          Caso{"003", "B", "2010",
               {"C610", "", "P601", "4,000", "CX", "200,00", "0,00", "000", "5102", "17,00", "200,00", "34,00", "0,00",
                "0,00", "0,00", "0,00", ""},
               {"D610", "", "P601", "2,000", "CX", "50,00", "0,00", "000", "5102", "17,00", "50,00", "8,50", "0,00",
                "0,00", "0,00", "0,00", "0,00", ""}},
          // Layout 004's guide asks D610 for the ICMS of other states, which the ERP does not keep.
          Caso{"004", "B", "2011",
               {"C610", "", "601", "4,000", "CX", "200,00", "0,00", "000", "5102", "17,00", "200,00", "34,00", "0,00",
                "0,00", "0,00", "0,00", ""},
               {"D610", "", "601", "2,000", "CX", "50,00", "0,00", "000", "5102", "17,00", "50,00", "8,50", "0", "0",
                "0,00", "0,00", "0,00", ""}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec(std::string("UPDATE telva_fis.empresa SET perfil_efd = '") + caso.perfil + "'");
        const std::string ano = caso.ano;
        const std::string dia10 = ano + "-03-10";
        const std::string dia11 = ano + "-03-11 14:30";
        // Two electricity bills of the 10th to consumers of Campo Grande, one of them with a
        // second item of a material, and a third one cancelled; one of the 11th; a telephone
        // bill of the 10th; and an entry bill, which C500 keeps.
        nota({.id = 31, .modelo = "06", .registro = "C500", .data = dia10.c_str()});
        nota({.id = 32, .modelo = "06", .registro = "C500", .data = dia10.c_str()});
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, unidade_medida,"
             " quantidade, total_item, valor_contabil, cfop, cst_icms) VALUES"
             " (3202, 32, 2, 501, 'UN', 1, 10, 10, '5102', '040')");
        exec("UPDATE telva_nfe.nota_fiscal SET valor_total = 110 WHERE id_nota_fiscal = 32");
        nota({.id = 33, .modelo = "06", .registro = "C500", .data = dia10.c_str()});
        exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 33");
        nota({.id = 34, .modelo = "06", .registro = "C500", .data = dia11.c_str(), .total = "60"});
        nota({.id = 92, .modelo = "22", .registro = "D500", .data = dia10.c_str(), .total = "50"});
        exec("UPDATE telva_nfe.item_nota SET quantidade = 2 WHERE id_nota_fiscal = 92");
        nota({.id = 35, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = dia10.c_str(),
              .entidade = 70});
        abre(caso.leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(codigos('C'), (Strings{"C001", "C500", "C590", "C600", "C601", "C610", "C610", "C690", "C690", "C600",
                                         "C610", "C690", "C990"}));
        const auto c600 = withCode(linhas(), "C600");
        ASSERT_EQ(c600.size(), 2u);
        EXPECT_EQ(c600[0].fields, (Strings{"C600", "06", "5002704", "1", "", "", "2", "1", "1003" + ano, "210,00", "0,00",
                                           "", "210,00", "0", "0", "0,00", "200,00", "34,00", "0,00", "0,00", "0,00",
                                           "0,00"}));
        EXPECT_EQ(c600[1].field(9), "1103" + ano);
        EXPECT_EQ(c600[1].field(18), "10,20");
        EXPECT_EQ(linha("C601").fields, (Strings{"C601", "33"}));
        // The items of the first day summed over its bills that are not cancelled, as 0200 lists
        // them.
        std::map<std::string, Strings> c610;
        int grupo = 0;
        for (const EfdLine& line : linhas()) {
            grupo += line.field(1) == "C600";
            if (grupo == 1 && line.field(1) == "C610")
                c610[line.field(3)] = line.fields;
        }
        ASSERT_EQ(c610.size(), 2u);
        ASSERT_EQ(c610.count("M501"), 1u);
        EXPECT_EQ(c610[caso.c610[2]], caso.c610);
        EXPECT_EQ(c610["M501"][5], "10,00");
        EXPECT_EQ(withCode(linhas(), "C690")[1].fields,
                  (Strings{"C690", "040", "5102", "0,00", "10,00", "0,00", "0,00", "0,00", "0,00", "0,00", ""}));
        EXPECT_EQ(codigos('D'), (Strings{"D001", "D600", "D610", "D690", "D990"}));
        EXPECT_EQ(linha("D600").fields, (Strings{"D600", "22", "5002704", "1", "", "", "1", "1003" + ano, "50,00", "0,00",
                                                 "50,00", "0", "0", "0", "50,00", "8,50", "0,00", "0,00"}));
        EXPECT_EQ(linha("D610").fields, caso.d610);
        EXPECT_EQ(linha("D690").fields,
                  (Strings{"D690", "000", "5102", "17,00", "50,00", "50,00", "8,50", caso.d610[12], caso.d610[13], "0,00",
                           ""}));
        // C600 and D600 name no participant: 0150 lists only the entry bill's.
        std::vector<std::string> participantes;
        for (const EfdLine& line : withCode(linhas(), "0150"))
            participantes.push_back(line.field(2));
        EXPECT_EQ(participantes, (Strings{"70"}));
        // The exits' ICMS of the settlement is the one of C690 and D690.
        EXPECT_EQ(linha("E110").field(2), "52,70");
    }
}

}
}
