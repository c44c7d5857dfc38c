// Block C of layouts 010 to 013, its last registers: utility bills with their items and
// analytic lines, the electronic coupons by the company's profile, and the closing line.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

namespace efdtest {
namespace {

class ContasC : public BlocoC {
protected:
    explicit ContasC(std::string codigo = "013") : BlocoC(std::move(codigo)) {}

    void conta(int id, int tipo, const std::string& set = "")
    {
        nota(id, tipo, "registro_efd = 'C500', modelo = '06', codigo_tipo_ligacao = 2, codigo_grupo_tensao = 3,"
                       " observacoes = 'LEITURA DO MES'" + (set.empty() ? "" : ", " + set));
        item(id, 1, "cfop = '" + std::string(tipo == 1 ? "5253" : "1253") + "', valor_pis = 0.65, valor_cofins = 3");
    }

    void perfil(const std::string& perfil) { exec("UPDATE telva_fis.empresa SET perfil_efd = '" + perfil + "'"); }

    // A CF-e of SAT equipment 9 (serial 900123456) or of none.
    void cfe(int id, int numero, const std::string& set = "", bool comEquipamento = true)
    {
        nota(id, 1, "registro_efd = 'C800', modelo = '59', documento = " + std::to_string(numero)
                        + (set.empty() ? "" : ", " + set));
        item(id, 1, "cfop = '5102', valor_pis = 0.65, valor_cofins = 3");
        if (comEquipamento) {
            exec("INSERT INTO telva_pdv.cupom VALUES (" + std::to_string(id) + ", 9)");
            // The exit record as the stock module keeps it: by the note's number, not its id.
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, id_cupom) VALUES ("
                 + std::to_string(id) + ", 1, " + std::to_string(id) + ")");
        }
    }

    void equipamentoSat()
    {
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, sat_numero_serie_equipamento)"
             " VALUES (9, 1, '9', '900123456')");
    }
};

TEST_F(ContasC, UtilityBillsWithTheirItemsAndAnalyticLines)
{
    perfil("A");
    conta(501, 0);
    item(501, 2, "cfop = '1253', geraregistroitem = 0, total_item = 20.555, base_calculo_icms = 20");
    // Cancelled: its identification and issue date, no items and no analytic lines.
    conta(502, 0, "cod_sit = '02'");
    // A bill of no value, and so of no tax.
    conta(503, 0, "valor_total = 0");
    exec("UPDATE telva_nfe.item_nota SET base_calculo_icms = 0, valor_icms = 0 WHERE id_nota_fiscal = 503");
    conta(504, 0, "data_saida_entrada = NULL");
    conta(505, 1);

    gera();

    esperaGuia();
    const auto contas = withCode(linhas(), "C500");
    ASSERT_EQ(contas.size(), 3u);
    EXPECT_EQ(contas[0].fields,
              (Strings{"C500", "0", "1", "70", "06", "00", "1", "", "", "501", "10012019", "10012019", "100,00", "0,00",
                       "100,00", "0", "0", "0,00", "120,00", "24,00", "0", "0", "000501", "0,65", "3,00", "2", "03"}));
    // The bill's observation under the code that 0450 lists it by.
    EXPECT_EQ(withCode(linhas(), "0450")[0].fields, (Strings{"0450", "000501", "LEITURA DO MES"}));
    EXPECT_EQ(contas[1].fields,
              (Strings{"C500", "0", "1", "", "06", "02", "1", "", "", "502", "10012019", "", "", "", "", "", "", "", "", "",
                       "", "", "", "", "", "2", "03"}));
    EXPECT_EQ(contas[2].field(2), "1");
    // The bill the company received lists no items: C510 is of exits only.
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C500", "C590", "C500", "C500", "C510", "C590"}));
    EXPECT_EQ(withCode(linhas(), "C510")[0].fields,
              (Strings{"C510", "1", "601", "", "2,000", "CX", "100,00", "0,00", "000", "5253", "100,00", "12,00",
                       "12,00", "0,00", "0,00", "0,00", "0", "70", "0,65", "3,00", ""}));
    // The item that asks for no line still counts in the analytic line.
    EXPECT_EQ(withCode(linhas(), "C590")[0].fields,
              (Strings{"C590", "000", "1253", "12,00", "120,56", "120,00", "24,00", "0,00", "0,00", "0,00", ""}));
}

TEST_F(ContasC, ExitBillsOfACompanyOfProfileBAreConsolidatedPerDay)
{
    perfil("B");
    conta(505, 1);
    conta(506, 1);
    item(506, 2, "cfop = '5253', geraregistroitem = 0, total_item = 20.555, base_calculo_icms = 20");
    // Cancelled: counted and numbered, of no value.
    conta(507, 1, "cod_sit = '02'");
    // An entry bill of the company is still a C500, without items (C510 is of exits only).
    conta(501, 0);

    gera();
    esperaGuia();

    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C500", "C590", "C600", "C601", "C610", "C690"}));
    EXPECT_EQ(linha("C500").field(2), "0");
    EXPECT_EQ(linha("C600").fields,
              (Strings{"C600", "06", "3550308", "1", "", "", "2", "1", "10012019", "200,00", "0,00", "", "200,00", "0",
                       "0", "0,00", "220,00", "36,00", "0,00", "0,00", "1,30", "6,00"}));
    EXPECT_EQ(linha("C601").fields, (Strings{"C601", "507"}));
    // The item that asks for no line counts in the analytic line only.
    EXPECT_EQ(linha("C610").fields,
              (Strings{"C610", "", "601", "4,000", "CX", "200,00", "0,00", "000", "5253", "12,00", "200,00", "24,00",
                       "0,00", "0,00", "1,30", "6,00", ""}));
    EXPECT_EQ(linha("C690").fields,
              (Strings{"C690", "000", "5253", "12,00", "220,56", "220,00", "36,00", "0,00", "0,00", "0,00", ""}));
}

TEST_F(ContasC, CouponsOfProfileAOneByOne)
{
    perfil("A");
    equipamentoSat();
    cfe(801, 11);
    cfe(802, 12, "situacao_nfe = 'C', cod_sit = '00'");
    cfe(803, 13, "cod_sit = '02'");

    gera();

    expectLinesFollowTheRules(caminho(), linhas(), loadGuide(EFD_GUIDE_DIR, leiaute), blocosDe(leiaute), {}, {});
    const auto cupons = withCode(linhas(), "C800");
    ASSERT_EQ(cupons.size(), 3u);
    EXPECT_EQ(cupons[0].fields,
              (Strings{"C800", "59", "00", "11", "10012019", "100,00", "0,65", "3,00", "", "900123456",
                       chave(801), "0,00", "100,00", "0,00", "12,00", "0", "0"}));
    // Annulled by the SAT, though the document says situation 00: a cancelled CF-e, its
    // identification, equipment and key only, and no analytic line.
    EXPECT_EQ(cupons[1].fields,
              (Strings{"C800", "59", "02", "12", "", "", "", "", "", "900123456",
                       chave(802), "", "", "", "", "", ""}));
    // Cancelled as the document says: the same.
    EXPECT_EQ(cupons[2].fields,
              (Strings{"C800", "59", "02", "13", "", "", "", "", "", "900123456",
                       chave(803), "", "", "", "", "", ""}));
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C800", "C850", "C800", "C800"}));
    EXPECT_EQ(withCode(linhas(), "C850")[0].fields,
              (Strings{"C850", "000", "5102", "12,00", "100,00", "100,00", "12,00", ""}));
    EXPECT_TRUE(withCode(linhas(), "C860").empty());
}

TEST_F(ContasC, CouponsOfProfileBPerEquipmentAndDay)
{
    perfil("B");
    equipamentoSat();
    cfe(801, 11);
    cfe(802, 12);
    cfe(803, 13, "cod_sit = '02'");
    cfe(804, 14, "", false);

    gera();

    // A CF-e of no known SAT equipment takes the serial its key holds; the cancelled coupon counts
    // in the range of its equipment's day and adds no values.
    expectLinesFollowTheRules(caminho(), linhas(), loadGuide(EFD_GUIDE_DIR, leiaute), blocosDe(leiaute), {}, {});
    EXPECT_TRUE(withCode(linhas(), "C800").empty());
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C860", "C890", "C860", "C890"}));
    const auto grupos = withCode(linhas(), "C860");
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].fields.at(2), chave(804).substr(22, 9));
    EXPECT_EQ(grupos[0].fields.at(4), "14");
    EXPECT_EQ(grupos[1].fields, (Strings{"C860", "59", "900123456", "10012019", "11", "13"}));
    const auto analiticos = withCode(linhas(), "C890");
    ASSERT_EQ(analiticos.size(), 2u);
    EXPECT_EQ(analiticos[1].fields, (Strings{"C890", "000", "5102", "12,00", "200,00", "200,00", "24,00", ""}));
}

class ContasC010 : public ContasC {
protected:
    ContasC010() : ContasC("010") {}
};

// Layout 010 too: the settlement leaves the annulled coupon out, so its values in the file would
// be debits the settlement never had.
TEST_F(ContasC010, ACouponAnnulledByTheSatIsACancelledOne)
{
    perfil("A");
    equipamentoSat();
    cfe(802, 12, "situacao_nfe = 'C', cod_sit = '00'");

    gera();

    esperaGuia();
    EXPECT_EQ(linha("C800").fields,
              (Strings{"C800", "59", "02", "12", "", "", "", "", "", "900123456",
                       chave(802), "", "", "", "", "", ""}));
    EXPECT_TRUE(withCode(linhas(), "C850").empty());
}

}
}
