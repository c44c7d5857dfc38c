// Block C of layouts 014 to 016 beyond the goods documents: fiscal printers with their Z readings,
// utility documents and electronic receipts (one by one for profile A, per equipment and day for
// the others). Every file is read back against its guide.

#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoCVarejo : public BlocoCFixture {
protected:
    BlocoCVarejo()
    {
        exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL'), (2, '59', 'CF-E SAT')");
        exec("INSERT INTO telva_fin.pdv VALUES (1, 1, '001', 'E1', 'ECF-IF TESTE', 'BE0123456789', NULL, 1),"
             " (2, 1, '002', 'S1', 'SAT', NULL, '900001234', 2)");
    }

    std::string dia(const std::string& d) const { return "'" + std::to_string(ano(leiaute)) + "-01-" + d + "'"; }

    // A receipt of the printer: by its series (no equipment on the exit record) or by the record.
    void cupom(int id, const std::string& d, bool peloRegistro = false, const std::string& conjunto = "")
    {
        nota({.id = id, .modelo = "2D", .registro = "C400", .dia = d},
             std::string("serie = '") + (peloRegistro ? "X9" : "E1") + "'" + (conjunto.empty() ? "" : ", " + conjunto));
        item(id, 1, "valor_contabil = 10.005, base_calculo_icms = 10, valor_icms = 1.2, valor_pis = 0.169,"
                    " valor_cofins = 0.759");
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES ("
             + std::to_string(id) + ", 1, " + (peloRegistro ? "1" : "NULL") + ")");
    }

    // A CF-e of the SAT equipment 900001234 of the company, issued in January 2022.
    static std::string chaveCfe(int id)
    {
        return accessKey("50", "2201", "11222333000181", "59", "900", "001234" + std::to_string(id), "1", "23456789");
    }

    std::vector<std::string> codigosDe(char primeiro, char ultimo) const
    {
        std::vector<std::string> codes;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == 'C' && line.code()[1] >= primeiro && line.code()[1] <= ultimo)
                codes.push_back(line.code());
        return codes;
    }
};

TEST_F(BlocoCVarejo, ZReadingsTakeTheReceiptsOfTheirStretchOfTheDay)
{
    exec("INSERT INTO telva_fis.reducao_z VALUES (1, 1, 1, " + dia("10") + ", '1', '41', 100, 5000.459, 30.02),"
         " (2, 1, 1, " + dia("10") + ", '1', '42', 200, 5030, 40), (3, 1, 1, " + dia("11") + ", '1', '43', 50, 5070, 0)");
    exec("INSERT INTO telva_fis.tipo_totalizador_ecf VALUES (1, '01T1200', 'TRIBUTADO 12%', 1), (2, 'F1', 'ST', 0)");
    exec("INSERT INTO telva_fis.reducao_z_item VALUES (1, 1, 1, 20.019), (2, 1, 2, 10), (3, 1, 1, 5)");
    cupom(99, "10");
    cupom(101, "10");
    cupom(150, "10");
    cupom(120, "10", true);
    cupom(130, "10", false, "situacao_nfe = 'C'");
    gera();
    confereGuia();

    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosDe('4', '4'), (Strings{"C400", "C405", "C410", "C420", "C420", "C460", "C470", "C490",
                                             "C405", "C410", "C460", "C470", "C460", "C470", "C460", "C460", "C470",
                                             "C490",
                                             "C405", "C410"}));
    EXPECT_EQ(linha("C400").fields, (Strings{"C400", "2D", "ECF-IF TESTE", "BE0123456789", "001"}));
    const auto reducoes = registros("C405");
    EXPECT_EQ(reducoes[0].fields, (Strings{"C405", "10012022", "1", "41", "100", "5000,45", "30,02"}));
    const auto totalizadores = registros("C420");
    EXPECT_EQ(totalizadores[0].fields, (Strings{"C420", "01T1200", "25,01", "1", "1 - TRIBUTADO 12%"}));
    EXPECT_EQ(totalizadores[1].fields, (Strings{"C420", "F1", "10,00", "", ""}));
    // Receipt 99 closes just before the first reading's COO, 101 just after it, with 120 and 150,
    // in the second reading. A reading without receipts has empty values.
    Strings recibos;
    for (const EfdLine& line : registros("C460"))
        recibos.push_back(line.field(4));
    EXPECT_EQ(recibos, (Strings{"99", "101", "120", "130", "150"}));
    const auto pis = registros("C410");
    EXPECT_EQ(pis[0].fields, (Strings{"C410", "0,16", "0,75"}));
    EXPECT_EQ(pis[2].fields, (Strings{"C410", "", ""}));
    EXPECT_EQ(registros("C460")[0].fields, (Strings{"C460", "2D", "00", "99", "10012022", "100,00", "0,16", "0,75", "", ""}));
    EXPECT_EQ(registros("C460")[3].fields, (Strings{"C460", "2D", "02", "130", "", "", "", "", "", ""}));
    EXPECT_EQ(registros("C470")[0].fields, (Strings{"C470", "601", "1,000", "000", "CX", "10,01", "000", "5102", "12,00",
                                                    "0,16", "0,75"}));
    // The cancelled receipt is left out of the totals of its reading.
    EXPECT_EQ(registros("C490")[1].fields, (Strings{"C490", "000", "5102", "12,00", "30,03", "30,00", "3,60", ""}));
    // The receipt whose series no printer carries is reported, though its exit record names one.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',') FROM telva.clausula_in WHERE chave = 12"), "120");
}

TEST_F(BlocoCVarejo, ReceiptsOfADayWithoutAZReadingAreReportedNotWritten)
{
    for (const std::string l : {"016", "015", "014"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        user->clear();
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_fis.reducao_z;"
             " DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        exec("INSERT INTO telva_fis.reducao_z VALUES (1, 1, 1, " + dia("10") + ", '1', '41', 100, 5000, 10)");
        exec("INSERT INTO telva_fin.pdv VALUES (3, 1, '003', 'E3', 'ECF-IF TESTE', 'BE0123456790', NULL, 1)"
             " ON CONFLICT DO NOTHING");
        cupom(90, "10");
        // The printer has no reading on days 12 and 13: by its series and by the exit record.
        cupom(91, "12");
        cupom(92, "13", true);
        // Printer 3, named by an exit record only, has no reading at all: no C400 line either.
        cupom(93, "14");
        exec("UPDATE telva_mat.nota_saida SET sequencial_pdv = 3 WHERE sequencial_nota = 93");
        gera(leiaute);
        // The settlement counts the receipts, which only their reading could carry: E110 alone
        // disagrees with the file.
        confereGuia(RuleOptions{{"settlement"}});
        EXPECT_EQ(findingsOf(caminho(), EFD_GUIDE_DIR, "settlement"),
                  (Strings{"E110 field VL_TOT_DEBITOS: 4,80, the ICMS of the exits' analytical lines gives 1,20"}));

        EXPECT_EQ(codigosDe('4', '4'), (Strings{"C400", "C405", "C410", "C460", "C470", "C490"}));
        EXPECT_EQ(registros("C460")[0].field(4), "90");
        const db::DateTime inicio = db::DateTime::fromDate(ano(l), 1, 1);
        const db::DateTime fim = db::DateTime::fromDate(ano(l), 1, 31);
        EXPECT_EQ(secao(efd::layout014_016::consultas().text("Q_Inscricao"), 1, inicio, fim,
                        "Cupons Fiscais de ECF em Dia sem Redução Z (fora do Bloco C)", l),
                  (Strings{"91", "92", "93"}));
        ASSERT_FALSE(user->messages().empty());
        EXPECT_EQ(user->messages()[0].text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    }
}

TEST_F(BlocoCVarejo, UtilityDocumentsHaveTheFieldsOfTheirLayout)
{
    for (const std::string l : {"016", "015"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 501, .tipo = 0, .modelo = "06", .entidade = 71, .registro = "C500"},
             "data_saida_entrada = data_emissao + INTERVAL '3 days', codigo_tipo_ligacao = 1, codigo_grupo_tensao = '8',"
             " observacoes = 'LEITURA ESTIMADA', cod_obs = '000501'");
        item(501, 1, "total_item = 80.005, base_calculo_icms = 80, valor_icms = 13.6, aliquota_icms = 17, cst_icms = '0',"
                     " cfop = '1253', valor_pis = 1, valor_cofins = 4.6");
        item(501, 2, "total_item = 19.995, cfop = '1253', cst_icms = '0', aliquota_icms = 17");
        nota({.id = 502, .tipo = 0, .modelo = "06", .entidade = 71, .registro = "C500"}, "cod_sit = '02'");
        item(502, 1, "cfop = '1253'");
        // Exits of a profile B company: those of models 06, 28 and 29 go to C600, the electronic
        // energy bill stays a C500 of its consumer.
        nota({.id = 503, .modelo = "66", .registro = "C500"});
        item(503, 1, "cfop = '5253'");
        nota({.id = 504, .modelo = "06", .registro = "C500"});
        item(504, 1, "cfop = '5253'");
        gera(leiaute);
        confereGuia();

        const auto documentos = registros("C500");
        ASSERT_EQ(documentos.size(), 3u);
        Strings esperado{"C500", "0", "1", "71", "06", "00", "1", "", "", "501", "10012022", "13012022", "100,00",
                         "0,00", "100,00", "0", "0", "0,00", "80,00", "13,60", "0", "0", "000501", "1,00", "4,60", "1",
                         "08", "", "", "", "", "", ""};
        if (l == "016")
            esperado.insert(esperado.end(), 7, "");
        for (std::string& campo : esperado)
            if (campo.size() == 8 && campo.substr(4) == "2022")
                campo = campo.substr(0, 4) + std::to_string(ano(l));
        EXPECT_EQ(documentos[0].fields, esperado);
        // The voided document keeps its number and date of document only.
        EXPECT_EQ(documentos[1].field(4), "");
        EXPECT_EQ(documentos[1].field(10), "502");
        EXPECT_EQ(documentos[1].field(11), "1001" + std::to_string(ano(l)));
        for (std::size_t campo = 12; campo <= 25; ++campo)
            EXPECT_EQ(documentos[1].field(campo), "") << campo;
        EXPECT_EQ(documentos[2].field(10), "503");
        EXPECT_EQ(documentos[2].field(31), "1");
        EXPECT_EQ(documentos[2].field(32), "3550308");
        // The bill the company received lists no items: C510 is of exits only.
        for (const EfdLine& c510 : registros("C510"))
            EXPECT_EQ(c510.fields.at(9).front(), '5') << c510.fields.at(9);
        EXPECT_EQ(registros("C590")[0].fields,
                  (Strings{"C590", "000", "1253", "17,00", "100,01", "80,00", "13,60", "0,00", "0,00", "0,00", ""}));
    }
}

// The guide lists C114 under C110 only: an exit that refers to a fiscal printer's coupon without
// an observation of its own (none, or line breaks alone) keeps its coupon under a C110 of its own,
// coded as its observation would be and listed in 0450; an exit with an observation keeps it
// under that one, and a cancelled exit has none. A CF-e equipment's exit is no printer's coupon.
TEST_F(BlocoCVarejo, AnExitWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    for (const std::string l : {"014", "015", "016"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        const struct {
            int id;
            const char* conjunto;
            int pdv;
        } saidas[] = {{601, "", 1}, {602, "observacoes = E'\\r\\n'", 1}, {603, "observacoes = 'PEDIDO 5'", 1},
                      {604, "situacao_nfe = 'C'", 1}, {605, "", 2}};
        for (const auto& saida : saidas) {
            const std::string id = std::to_string(saida.id);
            nota({.id = saida.id}, saida.conjunto);
            item(saida.id, 1);
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
                 " data_emissao_cupom_fiscal) VALUES (" + id + ", 1, " + std::to_string(saida.pdv) + ", '" + id + "', "
                 + dia("09") + ")");
        }

        gera(leiaute);
        confereGuia();

        const std::string data = "0901" + std::to_string(ano(l));
        for (const std::string documento : {"601", "602"}) {
            SCOPED_TRACE(documento);
            EXPECT_EQ(grupoDoDocumento(documento), (Strings{"C100", "C110", "C114", "C170", "C190"}));
        }
        EXPECT_EQ(grupoDoDocumento("603"), (Strings{"C100", "C110", "C114", "C170", "C190"}));
        EXPECT_EQ(grupoDoDocumento("604"), Strings{"C100"});
        EXPECT_EQ(grupoDoDocumento("605"), (Strings{"C100", "C170", "C190"}));
        // The code and text of each line of the register, as C110 cites them and 0450 lists them.
        const auto textos = [this](const std::string& code) {
            std::vector<Strings> out;
            for (const EfdLine& line : registros(code))
                out.push_back({line.field(2), line.field(3)});
            return out;
        };
        const std::vector<Strings> esperados{
            {"000601", "CUPOM FISCAL REFERENCIADO"}, {"000602", "CUPOM FISCAL REFERENCIADO"}, {"000603", "PEDIDO 5"}};
        EXPECT_EQ(textos("C110"), esperados);
        EXPECT_EQ(textos("0450"), esperados);
        EXPECT_EQ(registros("C114")[0].fields, (Strings{"C114", "2D", "BE0123456789", "001", "601", data}));
    }
}

// A point of sale registered without a model is the fiscal printer it stands for: its coupon is
// model 2D, never a blank COD_MOD, which the guide requires.
TEST_F(BlocoCVarejo, ACouponOfAPointOfSaleWithoutModelIsAFiscalPrintersOne)
{
    exec("INSERT INTO telva_fin.pdv VALUES (3, 1, '003', 'E3', 'ECF-IF TESTE', 'BE0999', NULL, NULL)");
    for (const std::string l : {"014", "016"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 601}, "observacoes = 'PEDIDO 5'");
        item(601, 1);
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal) VALUES (601, 1, 3, '601', " + dia("09") + ")");

        gera(leiaute);
        confereGuia();

        ASSERT_EQ(registros("C114").size(), 1u);
        EXPECT_EQ(registros("C114")[0].fields,
                  (Strings{"C114", "2D", "BE0999", "003", "601", "0901" + std::to_string(ano(l))}));
    }
}

// A coupon the exit record neither numbers nor dates takes the number and date of the coupon
// document the record refers to; one that gets neither is no C114 line (the guide requires both)
// and the report names its exit.
TEST_F(BlocoCVarejo, ACouponWithoutNumberOrDateTakesThemFromItsDocumentOrIsReported)
{
    for (const std::string l : {"014", "015", "016"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        const std::string antes = "'" + std::to_string(ano(l) - 1) + "-12-28'";
        nota({.id = 610, .modelo = "2D", .registro = "C400"},
             "documento = 4567, data_emissao = " + antes + ", data_saida_entrada = " + antes);
        nota({.id = 611, .modelo = "2D", .registro = "C400"},
             "documento = 1234567, data_emissao = " + antes + ", data_saida_entrada = " + antes);
        const struct {
            int id;
            const char* numero;
            bool data;
            const char* referencia;
        } saidas[] = {{601, "NULL", false, "610"}, {602, "'000046'", false, "NULL"}, {603, "NULL", true, "611"},
                      {604, "NULL", false, "NULL"}};
        for (const auto& saida : saidas) {
            nota({.id = saida.id}, "observacoes = 'PEDIDO 5'");
            item(saida.id, 1);
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
                 " data_emissao_cupom_fiscal, id_nota_fiscal_referencia) VALUES (" + std::to_string(saida.id) + ", 1, 1, "
                 + saida.numero + ", " + (saida.data ? dia("09") : std::string("NULL")) + ", " + saida.referencia + ")");
        }

        gera(leiaute);
        confereGuia();

        std::vector<Strings> cupons;
        for (const EfdLine& line : registros("C114"))
            cupons.push_back(line.fields);
        EXPECT_EQ(cupons, (std::vector<Strings>{{"C114", "2D", "BE0123456789", "001", "4567",
                                                 "2812" + std::to_string(ano(l) - 1)}}));
        EXPECT_EQ(linhasSecao(efd::layout014_016::consultas().text("Q_Inscricao"), 1,
                              db::DateTime::fromDate(ano(l), 1, 1), db::DateTime::fromDate(ano(l), 1, 31),
                              "Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data", l),
                  (std::vector<LinhaSecao>{{"602", "1", "PDV 001 Nº 000046", " "},
                                           {"603", "1", "PDV 001 09/01/" + std::to_string(ano(l)), " "},
                                           {"604", "1", "PDV 001", " "}}));
    }
}

TEST_F(BlocoCVarejo, ElectronicReceiptsGoOneByOneForProfileAAndPerEquipmentAndDayOtherwise)
{
    for (const std::string perfil : {"A", "B"}) {
        SCOPED_TRACE(perfil);
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_pdv.cupom;"
             " DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = '" + perfil + "'");
        exec("INSERT INTO telva_pdv.cupom VALUES (1, 2), (2, 2), (3, 2)");
        int cupom = 0;
        for (const auto& [id, situacao] : {std::pair{801, "A"}, {802, "A"}, {803, "C"}}) {
            nota({.id = id, .modelo = "59", .registro = "C800", .situacaoNfe = situacao},
                 "chave_acesso = '" + chaveCfe(id) + "'");
            item(id, 1, "valor_contabil = 100, base_calculo_icms = 100, valor_icms = 12, valor_pis = 1.65, valor_cofins = 7.6");
            exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, id_cupom) VALUES (" + std::to_string(id)
                 + ", 1, " + std::to_string(++cupom) + ")");
        }
        gera();
        confereGuia();

        if (perfil == "A") {
            EXPECT_EQ(codigosDe('8', '8'), (Strings{"C800", "C850", "C800", "C850", "C800"}));
            EXPECT_EQ(registros("C800")[0].fields,
                      (Strings{"C800", "59", "00", "801", "10012022", "100,00", "1,65", "7,60", "", "900001234",
                               chaveCfe(801), "0,00", "100,00", "0,00", "12,00", "0", "0"}));
            EXPECT_EQ(registros("C850")[0].fields, (Strings{"C850", "000", "5102", "12,00", "100,00", "100,00", "12,00", ""}));
            // Cancelled: its number and key, no date and no value.
            const EfdLine cancelado = registros("C800")[2];
            EXPECT_EQ(cancelado.field(3), "02");
            EXPECT_EQ(cancelado.field(4), "803");
            for (const std::size_t campo : {5u, 6u, 7u, 8u, 12u, 13u, 14u, 15u, 16u, 17u})
                EXPECT_EQ(cancelado.field(campo), "") << campo;
        } else {
            // The CF-e without values count in the range of their equipment's day.
            EXPECT_EQ(codigosDe('8', '8'), (Strings{"C860", "C890"}));
            EXPECT_EQ(registros("C860").at(0).fields, (Strings{"C860", "59", "900001234", "10012022", "801", "803"}));
            // Every item of the equipment's day but the cancelled CF-e's, which carries no values.
            EXPECT_EQ(registros("C890")[0].fields, (Strings{"C890", "000", "5102", "12,00", "200,00", "200,00", "24,00", ""}));
        }
    }
}

}
}
