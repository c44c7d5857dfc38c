// Layouts 005 to 007, the exit utility and telephone bills of a company of profile B: written
// once, consolidated per day in C600 (with the numbers of the cancelled ones, the items and the
// analytic lines) and D600, counted by blocks C and D and by block 9, with no consumer in 0150, so
// that the settlement the file carries is the one the books close. An entry bill is still a C500.

#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

std::string codigo(const testing::TestParamInfo<std::string>& info)
{
    return "L" + info.param;
}

class ContasPerfilB005_007 : public BlocoC005_007, public testing::WithParamInterface<std::string> {
protected:
    ContasPerfilB005_007() : BlocoC005_007(GetParam())
    {
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES (71, 71, 'DISTRIBUIDORA LTDA', 'J', '33.444.555/0001-81',"
             " 'ISENTO', 'SP', 9002, 'RUA B', '2', 'CENTRO')");
    }

    // A bill of the period routed to `registro` (an exit to entity 70, an entry from entity 71)
    // with the default item of CFOP `cfop`; `set` is an UPDATE's SET list on the bill.
    void conta(int id, int tipo, const std::string& registro, const std::string& modelo, const std::string& cfop,
               const std::string& set = "")
    {
        nota(id, tipo, "registro_efd = '" + registro + "', modelo = '" + modelo + "'"
                           + (tipo == 0 ? ", id_entidade = 71" : "") + (set.empty() ? "" : ", " + set));
        item(id, 1, "cfop = '" + cfop + "'");
    }

    long contagem(const std::string& code) const
    {
        for (const auto& line : withCode(linhas(), "9900"))
            if (line.field(2) == code)
                return std::stol(line.field(3));
        return 0;
    }

    std::string dia10() const { return "10" + inicio().substr(2); }
};

TEST_P(ContasPerfilB005_007, ExitBillsAreConsolidatedPerDayAndWrittenOnce)
{
    conta(501, 1, "C500", "06", "5253");
    conta(502, 1, "C500", "06", "5253");
    // Cancelled: counted and numbered, of no value and no tax.
    conta(503, 1, "C500", "06", "5253", "cod_sit = '02'");
    conta(511, 1, "D500", "22", "5303");
    conta(521, 0, "C500", "06", "1253");

    gera();

    esperaRegras();
    // The entry bill keeps its C500 and C590 without items (C510 is of exits only).
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C500", "C590", "C600", "C601", "C610", "C690"}));
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(linha("C500").field(10), "521");
    EXPECT_EQ(linha("C600").fields,
              (Strings{"C600", "06", "3550308", "1", "", "", "2", "1", dia10(), "200,00", "0,00", "", "200,00", "0", "0",
                       "0,00", "200,00", "24,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(linha("C601").fields, (Strings{"C601", "503"}));
    EXPECT_EQ(linha("C610").fields,
              (Strings{"C610", "", "601", "4,000", "CX", "200,00", "0,00", "000", "5253", "12,00", "200,00", "24,00",
                       "0,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(linha("C690").fields,
              (Strings{"C690", "000", "5253", "12,00", "200,00", "200,00", "24,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(codigosEntre("D001", "D990"), (Strings{"D600", "D610", "D690"}));
    EXPECT_EQ(linha("D001").field(2), "0");
    EXPECT_EQ(linha("D600").field(7), "1");
    EXPECT_EQ(linha("D690").fields,
              (Strings{"D690", "000", "5303", "12,00", "100,00", "100,00", "12,00", "0", "0", "0,00", ""}));
    EXPECT_EQ(contagem("C600"), 1);
    EXPECT_EQ(contagem("C690"), 1);
    EXPECT_EQ(contagem("D600"), 1);
    // The exits' 24,00 and 12,00 over the entry's 12,00.
    EXPECT_EQ(linha("E110").field(2), "36,00");
    EXPECT_EQ(linha("E110").field(6), "12,00");
    // The consumers of the consolidated bills are named nowhere; the supplier of the entry is.
    EXPECT_EQ(campos("0150", 2), (Strings{"71"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ContasPerfilB005_007, testing::Values("005", "006", "007"), codigo);

}
}
