// The fiscal coupon an exit of layouts 005 to 007 refers to (C114): the number and date its exit
// record keeps, else those of the coupon document the record refers to; a coupon that neither
// gives is no C114 line (the guide requires both) and the inconsistency report names its exit.

#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"

namespace efdtest {
namespace {

class CupomReferenciado : public BlocoC005_007, public testing::WithParamInterface<std::string> {
protected:
    CupomReferenciado() : BlocoC005_007(GetParam()) {}

    std::string data(int d) const { return dia(d).substr(8, 2) + dia(d).substr(5, 2) + dia(d).substr(0, 4); }

    // The rows of one section of the run's inconsistency report: the code column of each.
    Strings secao(const std::string& titulo) const
    {
        const Mes mes = mesDe(leiaute);
        return efdtest::secao(efd::layout005_007::consultas(leiaute).text("Q_Inscricao"), Empresa,
                              db::DateTime::fromDate(mes.ano, mes.mes, 1),
                              db::DateTime::fromDate(mes.ano, mes.mes, db::DateTime::daysInMonth(mes.ano, mes.mes)),
                              titulo, leiaute);
    }
};

TEST_P(CupomReferenciado, TheCouponHasItsNumberAndDateOrTheExitIsReported)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL'), (2, '59', 'CF-E SAT')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789012345678999', 1),"
         " (2, 1, '002', 'SAT', 'SAT0001', 2)");
    // The CF-e 321 of day 8, a document of its own, and two coupons kept as documents: one of six
    // digits and one of seven, which C114's six cannot hold.
    nota(7010, 1, "modelo = '59', registro_efd = 'C800', documento = 321, data_emissao = '" + dia(8) + "'");
    nota(7011, 1, "modelo = '59', registro_efd = 'C800', documento = 123456, data_emissao = '" + dia(7) + "'");
    nota(7012, 1, "modelo = '59', registro_efd = 'C800', documento = 1234567, data_emissao = '" + dia(7) + "'");
    // Exits referring to a printer's coupon kept on the record, to that CF-e, to a coupon the
    // record neither numbers nor dates, and through the printer to the coupon documents.
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal, id_nota_fiscal_referencia) VALUES"
         " (7001, 1, 1, '000045', '" + dia(9) + "', NULL), (7002, 1, 2, NULL, NULL, 7010), (7003, 1, 1, NULL, NULL, NULL),"
         " (7004, 1, 1, NULL, NULL, 7011), (7005, 1, 1, NULL, NULL, 7012)");
    for (const int id : {7001, 7002, 7003, 7004, 7005}) {
        nota(id, 1, "observacoes = 'CUPOM REFERENCIADO'");
        item(id, 1);
    }

    gera();

    const std::string fabricacao = leiaute == "007" ? "BE0123456789012345678" : "BE012345678901234567";
    // The CF-e is no fiscal-printer coupon, which is all C114 names.
    const auto cupons = withCode(linhas(), "C114");
    ASSERT_EQ(cupons.size(), 2u);
    EXPECT_EQ(cupons[0].fields, (Strings{"C114", "2D", fabricacao, "001", "000045", data(9)}));
    EXPECT_EQ(cupons[1].fields, (Strings{"C114", "2D", fabricacao, "001", "123456", data(7)}));
    esperaRegras();
    EXPECT_EQ(secao("Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data"), (Strings{"7003", "7005"}));
}

// The NFC-e that an exit of a point of sale stands for is no fiscal-printer coupon (C114): from
// 006 on, whose guides know model 65, C113 names it under the exit's participant (their guides
// make no exception of the model for COD_PART); 005 has no register for it.
TEST_P(CupomReferenciado, TheNfceOfAnExitOfAPointOfSaleIsItsC113FromLayout006On)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (2, '65', 'NFC-E')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, id_modelo_documento_efd)"
         " VALUES (2, 1, '002', '5', 2)");
    // NFC-e 88 of series 5, issued the month before.
    nota(7020, 1, "modelo = '65', documento = 88, serie = '5', data_emissao = DATE '" + dia(28)
                      + "' - INTERVAL '1 month', data_saida_entrada = DATE '" + dia(28) + "' - INTERVAL '1 month'");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
         " id_nota_fiscal_referencia) VALUES (7021, 1, 'M', 2, 7020)");
    nota(7021, 1, "observacoes = 'NFC-E VINCULADA'");
    item(7021, 1);

    gera();

    esperaRegras();
    EXPECT_TRUE(withCode(linhas(), "C114").empty());
    const auto referenciados = withCode(linhas(), "C113");
    if (leiaute == "005") {
        EXPECT_TRUE(referenciados.empty());
    } else {
        ASSERT_EQ(referenciados.size(), 1u);
        const std::string mesAnterior = scalar("SELECT to_char(DATE '" + dia(28) + "' - INTERVAL '1 month', 'DDMMYYYY')");
        EXPECT_EQ(referenciados[0].fields, (Strings{"C113", "1", "0", "70", "65", "5", "", "88", mesAnterior}));
    }
}

// The guide lists C114 under C110 only: an exit that refers to a fiscal printer's coupon without
// an observation of its own (none, or line breaks alone) keeps its coupon under a C110 of its own,
// coded as its observation would be and listed in 0450, or that C110 alone when the coupon has no
// number (the report names the exit); an exit with an observation keeps its coupon under that
// one, and a cancelled exit has none.
TEST_P(CupomReferenciado, AnExitWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789', 1)");
    const struct {
        int id;
        const char* conjunto;
        const char* cupom;
    } saidas[] = {{7001, "observacoes = NULL", "'000045'"}, {7002, "observacoes = E'\\r\\n'", "'000046'"},
                  {7003, "observacoes = NULL", "NULL"}, {7004, "observacoes = 'PEDIDO 5'", "'000047'"},
                  {7005, "cod_sit = '02'", "'000048'"}};
    for (const auto& saida : saidas) {
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal) VALUES (" + std::to_string(saida.id) + ", 1, 1, " + saida.cupom + ", '"
             + dia(9) + "')");
        nota(saida.id, 1, saida.conjunto);
        item(saida.id, 1);
    }

    gera();

    esperaRegras();
    std::vector<Strings> observacoes;
    for (const EfdLine& line : withCode(linhas(), "C110"))
        observacoes.push_back(line.fields);
    EXPECT_EQ(observacoes, (std::vector<Strings>{{"C110", "007001", "CUPOM FISCAL REFERENCIADO"},
                                                 {"C110", "007002", "CUPOM FISCAL REFERENCIADO"},
                                                 {"C110", "007003", "CUPOM FISCAL REFERENCIADO"},
                                                 {"C110", "007004", "PEDIDO 5"}}));
    std::vector<Strings> textos;
    for (const EfdLine& line : withCode(linhas(), "0450"))
        textos.push_back(line.fields);
    for (Strings& texto : textos)
        texto[0] = "C110";
    EXPECT_EQ(textos, observacoes);
    // Each coupon follows the C110 of its exit.
    Strings sequencia;
    for (const EfdLine& line : linhas())
        if (line.code() == "C110" || line.code() == "C114")
            sequencia.push_back(line.code() + " " + (line.code() == "C110" ? line.field(2) : line.field(5)));
    EXPECT_EQ(sequencia, (Strings{"C110 007001", "C114 000045", "C110 007002", "C114 000046", "C110 007003",
                                  "C110 007004", "C114 000047"}));
    EXPECT_EQ(secao("Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data"), Strings{"7003"});
}

INSTANTIATE_TEST_SUITE_P(Layouts, CupomReferenciado, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<std::string>& info) { return "L" + info.param; });

}
}
