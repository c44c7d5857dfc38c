// Block C of layout 013, what a document's observation refers to: the fiscal coupon (C114), the
// CF-e SAT (C116) and the NFC-e (C113) that an exit of a point of sale stands for, and the place
// of delivery of a model 01 exit (C115). The stock module numbers entries and exits apart, so an
// entry may carry the key of an exit's record.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"

namespace efdtest {
namespace {

// The referenced documents were issued in the month before.
const std::string DoMesAnterior = ", data_emissao = '2018-12-28', data_saida_entrada = '2018-12-28'";

class Referenciados : public BlocoC {
protected:
    explicit Referenciados(std::string leiaute = "013") : BlocoC(std::move(leiaute))
    {
        exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL'), (2, '65', 'NFC-E'),"
             " (3, '59', 'CF-E SAT')");
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, numero_serie,"
             " sat_numero_serie_equipamento, id_modelo_documento_efd) VALUES"
             " (1, 1, '0012', 'BE0123456789012345678999', '900004019123', 1),"
             " (2, 1, '002', NULL, '900004019', 2)");
    }

    // An exit of the point of sale with its observation, and its record in the stock module.
    void saidaDoPdv(int id, int pdv, const std::string& referencia, const std::string& cupom = "NULL")
    {
        nota(id, 1, "observacoes = 'CUPOM VINCULADO'");
        item(id, 1);
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
             " id_nota_fiscal_referencia, numero_cupom_fiscal, data_emissao_cupom_fiscal) VALUES (" + std::to_string(id)
             + ", 1, 'M', " + std::to_string(pdv) + ", " + referencia + ", " + cupom + ", '2019-01-09')");
    }

    // The guide lists C114 under C110 only: an exit that refers to a fiscal printer's coupon
    // without an observation of its own (none, or line breaks alone) keeps its coupon under a C110
    // of its own, coded as its observation would be and listed in 0450; an exit with an
    // observation keeps it under that one, a cancelled exit has none.
    void confereCupomSemObservacao(const std::string& data)
    {
        const struct {
            int id;
            const char* conjunto;
        } saidas[] = {{3001, "observacoes = NULL"}, {3002, "observacoes = E'\\r\\n'"},
                      {3003, "observacoes = 'PEDIDO 5'"}, {3004, "situacao_nfe = 'C'"}};
        for (const auto& saida : saidas) {
            const std::string id = std::to_string(saida.id);
            nota(saida.id, 1, saida.conjunto);
            item(saida.id, 1);
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
                 " data_emissao_cupom_fiscal) VALUES (" + id + ", 1, 1, '" + id + "', '" + data + "')");
        }

        gera();

        esperaGuia();
        EXPECT_EQ(codigosEntre("C001", "C990"),
                  (Strings{"C100", "C110", "C114", "C170", "C190", "C100", "C110", "C114", "C170", "C190", "C100", "C110",
                           "C114", "C170", "C190", "C100"}));
        EXPECT_EQ(doRegistro("C110"), (std::vector<Strings>{{"003001", "CUPOM FISCAL REFERENCIADO"},
                                                            {"003002", "CUPOM FISCAL REFERENCIADO"},
                                                            {"003003", "PEDIDO 5"}}));
        EXPECT_EQ(doRegistro("0450"), doRegistro("C110"));
        EXPECT_EQ(doRegistro("C114")[0], (Strings{"2D", "BE0123456789012345678", "001", "3001",
                                                  data.substr(8, 2) + data.substr(5, 2) + data.substr(0, 4)}));
    }

    // A coupon the exit record neither numbers nor dates takes the number and date of the coupon
    // document the record refers to; one that gets neither is no C114 line (the guide requires
    // both) and the report names its exit. ano: the year of the period, in January.
    void confereCupomSemNumeroOuData(int ano)
    {
        const std::string antes = "'" + std::to_string(ano - 1) + "-12-28'";
        nota(3110, 1, "modelo = '2D', registro_efd = 'C400', documento = 4567, data_emissao = " + antes
                          + ", data_saida_entrada = " + antes);
        nota(3111, 1, "modelo = '2D', registro_efd = 'C400', documento = 1234567, data_emissao = " + antes
                          + ", data_saida_entrada = " + antes);
        const struct {
            int id;
            const char* numero;
            bool data;
            const char* referencia;
        } saidas[] = {{3101, "NULL", false, "3110"}, {3102, "'000046'", false, "NULL"},
                      {3103, "NULL", true, "3111"}, {3104, "NULL", false, "NULL"}};
        for (const auto& saida : saidas) {
            const std::string id = std::to_string(saida.id);
            nota(saida.id, 1, "observacoes = 'CUPOM VINCULADO'");
            item(saida.id, 1);
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
                 " id_nota_fiscal_referencia, numero_cupom_fiscal, data_emissao_cupom_fiscal) VALUES (" + id
                 + ", 1, 'M', 1, " + saida.referencia + ", " + saida.numero + ", "
                 + (saida.data ? "'" + std::to_string(ano) + "-01-09'" : std::string("NULL")) + ")");
        }

        gera();

        esperaGuia();
        EXPECT_EQ(doRegistro("C114"), (std::vector<Strings>{{"2D", "BE0123456789012345678", "001", "4567",
                                                             "2812" + std::to_string(ano - 1)}}));
        EXPECT_EQ(linhasSecao(efd::layout010_013::consultas().text("Q_Inscricao"), 1, db::DateTime::fromDate(ano, 1, 1),
                              db::DateTime::fromDate(ano, 1, 31),
                              "Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data", leiaute),
                  (std::vector<LinhaSecao>{{"3102", "1", "PDV 0012 Nº 000046", " "},
                                           {"3103", "1", "PDV 0012 09/01/" + std::to_string(ano), " "},
                                           {"3104", "1", "PDV 0012", " "}}));
    }

    std::vector<Strings> doRegistro(const std::string& code) const
    {
        std::vector<Strings> out;
        for (const EfdLine& line : withCode(linhas(), code))
            out.emplace_back(line.fields.begin() + 1, line.fields.end());
        return out;
    }
};

TEST_F(Referenciados, AnExitOfAPointOfSaleNamesTheCouponItStandsFor)
{
    // 3001: a fiscal printer's coupon; 3002 and 3003: an NFC-e and a CF-e SAT of the terminal.
    saidaDoPdv(3001, 1, "NULL", "'1234567'");
    nota(3010, 1, "modelo = '65', documento = 88, serie = '5'" + DoMesAnterior);
    saidaDoPdv(3002, 2, "3010");
    nota(3011, 1, "modelo = '59', documento = 1234567" + DoMesAnterior);
    saidaDoPdv(3003, 2, "3011");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C110", "C114", "C170", "C190", "C100", "C110", "C113", "C170", "C190", "C100", "C110",
                       "C116", "C170", "C190"}));
    EXPECT_EQ(doRegistro("C114"), (std::vector<Strings>{{"2D", "BE0123456789012345678", "001", "123456", "09012019"}}));
    EXPECT_EQ(doRegistro("C113"), (std::vector<Strings>{{"1", "0", "", "65", "5", "", "88", "28122018",
                                                         chave(3010)}}));
    EXPECT_EQ(doRegistro("C116"), (std::vector<Strings>{{"59", "900004019", chave(3011),
                                                         "123456", "28122018"}}));
}

// A point of sale registered without a model is the fiscal printer it stands for: its coupon is
// model 2D, never a blank COD_MOD, which the guide requires.
TEST_F(Referenciados, ACouponOfAPointOfSaleWithoutModelIsAFiscalPrintersOne)
{
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, numero_serie,"
         " sat_numero_serie_equipamento, id_modelo_documento_efd) VALUES (3, 1, '003', 'BE0999', NULL, NULL)");
    saidaDoPdv(3001, 3, "NULL", "'777'");

    gera();

    esperaGuia();
    EXPECT_EQ(doRegistro("C114"), (std::vector<Strings>{{"2D", "BE0999", "003", "777", "09012019"}}));
}

// Layout 010 names the NFC-e in C113 too, in the nine fields it has (no key), under the exit's
// participant: its guide (2.0.19) knows no exception of model 65 for COD_PART.
class Referenciados010 : public Referenciados {
protected:
    Referenciados010() : Referenciados("010") {}
};

TEST_F(Referenciados010, AnExitOfAPointOfSaleNamesTheNfceItStandsFor)
{
    nota(3010, 1, "modelo = '65', documento = 88, serie = '5', data_emissao = '2015-12-28', data_saida_entrada = '2015-12-28'");
    saidaDoPdv(3002, 2, "3010");

    gera();

    esperaGuia();
    EXPECT_EQ(doRegistro("C113"), (std::vector<Strings>{{"1", "0", "70", "65", "5", "", "88", "28122015"}}));
    EXPECT_TRUE(doRegistro("C114").empty());
}

TEST_F(Referenciados, AnEntryNeverTakesTheCouponOfTheExitRecordWithItsKey)
{
    nota(4001, 0, "observacoes = 'DEVOLUCAO'");
    item(4001, 1);
    // The exit record 4001 of the stock module is another document's.
    nota(4010, 1, "modelo = '65', documento = 88, serie = '5'" + DoMesAnterior);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
         " id_nota_fiscal_referencia, numero_cupom_fiscal, data_emissao_cupom_fiscal) VALUES"
         " (4001, 1, 'M', 1, 4010, '55', '2019-01-09')");

    gera();
    esperaGuia();

    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C110", "C170", "C190"}));
}

TEST_F(Referenciados, AnExitWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    confereCupomSemObservacao("2019-01-09");
}

TEST_F(Referenciados010, AnExitWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    confereCupomSemObservacao("2016-01-09");
}

TEST_F(Referenciados, ACouponWithoutNumberOrDateTakesThemFromItsDocumentOrIsReported)
{
    confereCupomSemNumeroOuData(2019);
}

TEST_F(Referenciados010, ACouponWithoutNumberOrDateTakesThemFromItsDocumentOrIsReported)
{
    confereCupomSemNumeroOuData(2016);
}

}
}
