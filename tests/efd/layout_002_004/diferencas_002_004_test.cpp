// What each of layouts 002 to 004 writes of its own in the registers of utility, communication and
// transport items, the freight indicator, the profile of layout 002 and the observations the
// analytical records cite before layout 004.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <map>
#include <set>

namespace efdtest {
namespace {

class Diferencas002_004 : public Documentos002_004 {
protected:
    // Every line of a block-0 register, by one of its fields.
    std::set<std::string> listados(const std::string& code, size_t campo) const
    {
        std::set<std::string> out;
        for (const EfdLine& line : withCode(linhas(), code))
            out.insert(line.field(campo));
        return out;
    }

    static const char* ano(const std::string& leiaute)
    {
        return leiaute == "004" ? "2011-03-10" : leiaute == "003" ? "2010-03-10" : "2009-03-10";
    }
};

// Each item of a utility, communication or transport document is named as 0200 lists it: "P" and
// the product before layout 004, the bare product in 004, and "M" and the material for an item
// without product; a transport entry writes no items (D110 is of exits only). Layout 002, whose profile is B, sums the
// exit utility and communication invoices' items in C610 and D610.
TEST_F(Diferencas002_004, ItemsOfUtilityCommunicationAndTransportDocumentsAreNamedAs0200ListsThem)
{
    struct Caso {
        const char* leiaute;
        Strings c510;  // the exit utility invoice's items
        Strings d510;
        Strings d110;  // the exit's item
        Strings c610;  // the exit invoices' items, summed in layout 002
        Strings d610;
    };
    for (const Caso& caso : {Caso{"004", {"601", "M501"}, {"601"}, {"601"}, {}, {}},
                             Caso{"003", {"P601", "M501"}, {"P601"}, {"P601"}, {}, {}},
                             Caso{"002", {}, {}, {"P601"}, {"M501", "P601"}, {"P601"}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
        const char* data = ano(caso.leiaute);
        nota({.id = 31, .modelo = "06", .registro = "C500", .data = data});
        // A second item of the utility invoice: a material without product.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, unidade_medida,"
             " quantidade, total_item, valor_contabil, cfop, cst_icms) VALUES"
             " (3102, 31, 2, 501, 'UN', 1, 10, 10, '5102', '000')");
        exec("UPDATE telva_nfe.nota_fiscal SET valor_total = 110 WHERE id_nota_fiscal = 31");
        nota({.id = 92, .modelo = "22", .registro = "D500", .data = data});
        nota({.id = 70, .modelo = "07", .registro = "D100", .data = data});
        nota({.id = 71, .tipo = 0, .emitente = 1, .modelo = "07", .registro = "D100", .data = data, .entidade = 70});
        exec("UPDATE telva_nfe.item_nota SET codigo_produto = NULL, codigo_material = 501, unidade_medida = 'UN'"
             " WHERE id_nota_fiscal = 71");
        abre(caso.leiaute);

        gera();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR,
                                  std::string(caso.leiaute) == "004" ? Blocos004 : Blocos002_003, regrasDosFixtures());
        const std::set<std::string> itens = listados("0200", 2);
        const std::set<std::string> unidades = listados("0190", 2);
        auto usados = [&](const std::string& code) {
            Strings out;
            for (const EfdLine& line : withCode(linhas(), code)) {
                out.push_back(line.field(3));
                EXPECT_TRUE(itens.count(line.field(3))) << code << " " << line.field(3) << " is not in 0200";
            }
            return out;
        };
        EXPECT_EQ(usados("C510"), caso.c510);
        EXPECT_EQ(usados("D510"), caso.d510);
        EXPECT_EQ(usados("D110"), caso.d110);
        EXPECT_EQ(usados("C610"), caso.c610);
        EXPECT_EQ(usados("D610"), caso.d610);
        for (const EfdLine& line : withCode(linhas(), "C510"))
            EXPECT_TRUE(unidades.count(line.field(6))) << line.field(6);
        for (const EfdLine& line : withCode(linhas(), "C610"))
            EXPECT_TRUE(unidades.count(line.field(5))) << line.field(5);
        EXPECT_TRUE(unidades.count("UN"));
    }
}

// An issued transport document none of whose items is written as an item register gives one D110
// line of the transport service with the document's total (an entry gives none: D110 is of exits
// only); 0200 and 0190 list that item and its unit once for all such documents.
TEST_F(Diferencas002_004, ATransportDocumentWithoutItemsWritesTheTransportServiceThatBlockZeroListsOnce)
{
    for (const char* leiaute : {"004", "003", "002"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        const char* data = ano(leiaute);
        nota({.id = 72, .modelo = "07", .registro = "D100", .data = data, .total = "80.55"});
        nota({.id = 73, .tipo = 0, .emitente = 1, .modelo = "07", .registro = "D100", .data = data, .entidade = 70,
              .total = "40"});
        exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        const auto d110 = withCode(linhas(), "D110");
        ASSERT_EQ(d110.size(), 1u);
        EXPECT_EQ(d110[0].fields, (Strings{"D110", "1", "SERVICO TRANSPORTE", "80,55", "0"}));
        const auto itens = withCode(linhas(), "0200");
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens[0].fields, (Strings{"0200", "SERVICO TRANSPORTE", "SERVICO TRANSPORTE", "", "", "UN", "09", "",
                                            "", "00", "", "0"}));
        EXPECT_EQ(listados("0190", 2), (std::set<std::string>{"UN"}));
        EXPECT_EQ(withCode(linhas(), "0190").size(), 1u);
    }
}

// IND_FRT takes only the values the guide of these layouts knows.
TEST_F(Diferencas002_004, TheFreightIndicatorOfATransportDocumentIsOneTheGuideKnows)
{
    struct Caso {
        const char* modalidade;
        const char* indFrt;
    };
    nota({.id = 70, .modelo = "07", .registro = "D100"});
    abre("004");
    for (const Caso& caso : {Caso{"0", "1"}, Caso{"1", "2"}, Caso{"2", "0"}, Caso{"9", "9"}, Caso{"3", "9"},
                             Caso{"4", "9"}, Caso{"NULL", "9"}}) {
        SCOPED_TRACE(caso.modalidade);
        exec(std::string("UPDATE telva_nfe.nota_fiscal SET modalidade_frete = ") + caso.modalidade);

        gera();

        EXPECT_EQ(linha("D100").field(17), caso.indFrt);
    }
}

// Only a CT-e of the company's own issue carries its key in D100, and its type with it, in every
// layout: the guide of each refuses the key of a third party's CT-e and asks none of another model.
TEST_F(Diferencas002_004, OnlyACteOfTheCompanysOwnIssueCarriesItsKey)
{
    for (const char* leiaute : {"002", "003", "004"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        const char* data = ano(leiaute);
        const std::string anoMes = std::string(data).substr(2, 2) + "03";
        const std::string propria = chaveDeAcesso("50", anoMes, "11222333000181", 1, 57, "57");
        nota({.id = 57, .modelo = "57", .registro = "D100", .data = data});
        nota({.id = 58, .tipo = 0, .emitente = 1, .modelo = "57", .registro = "D100", .data = data, .entidade = 70});
        nota({.id = 80, .modelo = "08", .registro = "D100", .data = data});
        exec("UPDATE telva_nfe.item_nota SET cfop = CASE id_nota_fiscal WHEN 58 THEN '2353' ELSE '5353' END");
        exec("UPDATE telva_nfe.nota_fiscal SET chave_acesso = CASE id_nota_fiscal WHEN 57 THEN '" + propria
             + "' WHEN 58 THEN '" + chaveDeAcesso("35", anoMes, "22333444000181", 1, 58, "57") + "' ELSE '"
             + chaveDeAcesso("50", anoMes, "11222333000181", 1, 80, "57") + "' END");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // By number: CHV_CTE and TP_CT-e.
        std::map<std::string, Strings> chaves;
        for (const EfdLine& line : withCode(linhas(), "D100"))
            chaves[line.field(9)] = {line.field(10), line.field(13)};
        EXPECT_EQ(chaves, (std::map<std::string, Strings>{{"57", {propria, "0"}}, {"58", {"", ""}}, {"80", {"", ""}}}));
    }
}

// VL_OPR of a communication invoice's analytical record is the value of its operation with the
// accessory expenses, as every one of these guides defines it: the items' book value, not their
// bare totals.
TEST_F(Diferencas002_004, TheAnalyticalRecordOfACommunicationInvoiceCountsTheItemsExpenses)
{
    for (const char* leiaute : {"002", "003", "004"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = ano(leiaute),
              .entidade = 70, .total = "24"});
        exec("UPDATE telva_nfe.item_nota SET total_item = 10.005, despesas_acessorias = 1.995, valor_contabil = 12,"
             " base_calculo_icms = 12, valor_icms = 2.04");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " unidade_medida, quantidade, total_item, despesas_acessorias, valor_contabil, cfop, cst_icms,"
             " base_calculo_icms, aliquota_icms, valor_icms) VALUES"
             " (9102, 91, 2, 601, '601', 'CX', 1, 10.005, 1.995, 12, '1102', '000', 12, 17, 2.04)");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(linha("D590").field(5), "24,00");
    }
}

// Layout 002 declares profile B whatever the company's, and its consumer sales notes are summed
// per series and day as that profile asks.
TEST_F(Diferencas002_004, Layout002DeclaresProfileBAndSumsItsConsumerSalesNotes)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
    nota({.id = 11, .modelo = "02", .data = "2009-03-10"});
    abre("002");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos002_003, regrasDosFixtures());
    EXPECT_EQ(linha("0000").field(14), "B");
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C300", "C320", "C321", "C990"}));
}

// Before layout 004 the analytical records of the summed consumer sales, of the utility invoices
// (layout 002) and of the communication invoices cite the observation of their invoice, each code
// listed once in 0460; layout 004 cites none.
TEST_F(Diferencas002_004, TheAnalyticalRecordsCiteTheObservationsOfTheirInvoicesListedIn0460)
{
    struct Caso {
        const char* leiaute;
        const char* c320;
        const char* c590;
        const char* d590;
        Strings obs;  // codes of 0460
    };
    for (const Caso& caso : {Caso{"002", "000011", "000031", "000091", {"000011", "000031", "000091"}},
                             Caso{"003", "000011", "", "000091", {"000011", "000091"}},
                             Caso{"004", "", "", "", {}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'B'");
        const char* data = ano(caso.leiaute);
        // Two consumer sales of one series and day, one of them with an observation: the other's
        // line breaks are none (layout 004 cites no observation, so it has none there).
        nota({.id = 11, .modelo = "02", .data = data});
        nota({.id = 12, .modelo = "02", .data = data});
        nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = data, .entidade = 70});
        nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = data, .entidade = 70});
        const std::string quebras = std::string(caso.leiaute) == "004" ? "NULL" : "E' \\r\\n '";
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = CASE id_nota_fiscal WHEN 12 THEN " + quebras
             + " ELSE 'OBSERVACAO ' || id_nota_fiscal END");
        abre(caso.leiaute);

        gera();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR,
                                  std::string(caso.leiaute) == "004" ? Blocos004 : Blocos002_003,
                                  regrasDosFixtures());
        EXPECT_EQ(linha("C320").fields.back(), caso.c320);
        EXPECT_EQ(linha("C590").fields.back(), caso.c590);
        EXPECT_EQ(linha("D590").fields.back(), caso.d590);
        Strings obs;
        for (const EfdLine& line : withCode(linhas(), "0460"))
            obs.push_back(line.field(2));
        EXPECT_EQ(obs, caso.obs);
    }
}

}
}

namespace efdtest {
namespace {

// Before layout 004 the cargo of a transport document names its entities' documents and
// registrations as stored (an exempt one as none) and the freight's cities (004: the cities of
// their postal codes, else of their registers, as the recipient without one); its analytical
// record keeps the base of CST 040; ICMS-ST has no return credits, and layout 002 gives every
// state the settlements of all states. Utility and communication invoices cite their observation
// as 0450 lists it, in every layout.
TEST_F(Diferencas002_004, TransportCargoAnalyticalRecordsStSettlementsAndObservationsOfEachLayout)
{
    struct Caso {
        const char* leiaute;
        Strings d160;
        const char* d190Base;
        Strings e210;  // the state's VL_DEVOL_ST, VL_OUT_CRED_ST and VL_RETENCAO_ST
        Strings documentos;  // what the rule between a document and its analytical records finds
    };
    exec("UPDATE telva_ven.entidade SET cep = '79002000' WHERE id_entidade = 70");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = 'ISENTO' WHERE id_entidade = 72");
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('1410', 'DEVOLUCAO DE VENDA ST')");
    for (const Caso& caso :
         {Caso{"004", {"D160", "", "22333444000181", "110042490114", "5002704", "12345678909", "", "5002704"}, "0,00",
               {"5,00", "0,00", "50,00"}, {"D100 field VL_BC_ICMS: 100,00, the sum of its D190 gives 0,00"}},
          Caso{"003", {"D160", "", "22333444000181", "110042490114", "3550308", "12345678909", "", "5002704"},
               "100,00", {"0,00", "0,00", "50,00"}, {}},
          Caso{"002", {"D160", "", "22333444000181", "110042490114", "3550308", "12345678909", "", "5002704"},
               "100,00", {"0,00", "0,00", "50,00"}, {}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_pec.frete_ctrc");
        exec("DELETE FROM telva_fis.apuracao_icms");
        const char* data = ano(caso.leiaute);
        const std::string dia = std::string("'") + data + "'";
        // A cargo transport of CST 040 carried from Sao Paulo to Campo Grande.
        nota({.id = 80, .modelo = "08", .registro = "D100", .data = data});
        exec("UPDATE telva_nfe.item_nota SET cst_icms = '040', valor_icms = 0 WHERE id_nota_fiscal = 80");
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete, numero_ctrc,"
             " data_emissao, id_cidade_coleta, id_cidade_entrega, id_entidade_remetente, id_entidade_destinatario)"
             " VALUES (1, 1, 80, 80, " + dia + ", 9002, 9001, 70, 72)");
        // A return from Sao Paulo with ICMS-ST, and the ICMS-ST settlements of two states.
        nota({.id = 41, .tipo = 0, .emitente = 1, .data = data, .entidade = 70});
        exec("UPDATE telva_nfe.item_nota SET cfop = '1410', base_calculo_icms_st = 30, valor_icms_st = 5"
             " WHERE id_nota_fiscal = 41");
        const std::string periodo = std::string(data).substr(0, 8);
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, uf, data_inicial, data_final,"
             " valor_saida, data_vencimento_recolher, codigo_receita_efd) VALUES"
             " (1, 1, 'S', 'SP', '" + periodo + "01', '" + periodo + "31', 50, '" + periodo + "28', '100099'),"
             " (2, 1, 'S', 'MS', '" + periodo + "01', '" + periodo + "31', 30, '" + periodo + "28', '100099')");
        // Utility and communication entries with an observation; the stored code is not the one
        // 0450 lists.
        nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = data, .entidade = 70});
        nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = data, .entidade = 70});
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'CONTA ' || id_nota_fiscal, cod_obs = '999999'"
             " WHERE id_nota_fiscal IN (31, 91)");
        abre(caso.leiaute);

        gera();

        // Layout 004 leaves the base of CST 040 out of D190, and D100 keeps the document's: the
        // rule flags a document with such a base there.
        RuleOptions opcoes = regrasDosFixtures();
        opcoes.skip.insert("documents");
        expectFile002_004FollowsTheRules(caminho(), opcoes);
        EXPECT_EQ(findingsOf(caminho(), "documents"), caso.documentos);
        EXPECT_EQ(linha("D160").fields, caso.d160);
        EXPECT_EQ(linha("D190").field(6), caso.d190Base);
        const EfdLine e210 = linha("E210");
        EXPECT_EQ((Strings{e210.field(4), e210.field(6), e210.field(8)}), caso.e210);
        EXPECT_EQ(linha("C500").field(23), "000031");
        EXPECT_EQ(linha("D500").field(20), "000091");
    }
}

}
}

namespace efdtest {
namespace {

// Layout 002 follows each exit item with the last entry of its goods with ICMS-ST in the period:
// each item its own, none where its goods had no such entry and none under an entry item.
TEST_F(Diferencas002_004, Layout002FollowsEachExitItemWithTheLastEntryOfItsGoodsWithIcmsSt)
{
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('1102', 'COMPRA PARA REVENDA'),"
         " ('5102', 'VENDA DE MERCADORIA')");
    for (const auto& [id, dia, unitario, baseSt] : {std::tuple{43, "2009-03-05", "50", "120"},
                                                    std::tuple{44, "2009-03-08", "55", "130"}}) {
        nota({.id = id, .tipo = 0, .emitente = 1, .data = dia, .entidade = 70});
        exec(std::string("UPDATE telva_nfe.item_nota SET valor_unitario = ") + unitario
             + ", aliquota_icms_st = 18, base_calculo_icms_st = " + baseSt
             + " WHERE id_nota_fiscal = " + std::to_string(id));
    }
    // A sale on paper of the product and of a material bought without ICMS-ST.
    nota({.id = 51, .modelo = "01", .data = "2009-03-20"});
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, unidade_medida,"
         " quantidade, total_item, valor_contabil, cfop, cst_icms) VALUES"
         " (5102, 51, 2, 501, 'UN', 1, 10, 10, '5102', '000')");
    exec("UPDATE telva_nfe.nota_fiscal SET valor_total = 110 WHERE id_nota_fiscal = 51");
    abre("002");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    Strings seguintes;  // what follows each C170 line and its C172, by its item
    const std::vector<EfdLine> todas = linhas();
    for (size_t i = 0; i + 1 < todas.size(); ++i)
        if (todas[i].field(1) == "C170") {
            size_t j = i + 1;
            while (j + 1 < todas.size() && todas[j].field(1) == "C172")
                ++j;
            seguintes.push_back(todas[i].field(3) + " " + todas[j].field(1));
        }
    EXPECT_EQ(seguintes, (Strings{"M601 C190", "M601 C190", "P601 C176", "M501 C190"}));
    EXPECT_EQ(linha("C176").fields,
              (Strings{"C176", "55", "44", "1", "08032009", "70", "2,000", "55,000", "130,000"}));
}

}
}

namespace efdtest {
namespace {

// A text of line breaks, tabs and blanks alone is no complementary text: 0450 does not list it
// and neither C110 nor the COD_INF of C500, D100 and D500 cites it, in every layout; a text with
// a visible character beside it is listed and cited.
TEST_F(Diferencas002_004, ATextOfLineBreaksAndBlanksAloneIsNeitherListedNorCited)
{
    for (const char* leiaute : {"004", "003", "002"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        const char* data = ano(leiaute);
        // Third parties' invoices (C110 before layout 004 too), a utility and a communication
        // entry, and a transport exit.
        nota({.id = 1, .tipo = 0, .emitente = 1, .data = data, .entidade = 70});
        nota({.id = 2, .tipo = 0, .emitente = 1, .data = data, .entidade = 70});
        nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = data, .entidade = 70});
        nota({.id = 80, .modelo = "08", .registro = "D100", .data = data});
        nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = data, .entidade = 70});
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = CASE id_nota_fiscal WHEN 2 THEN E'\\r\\nDEVOLUCAO\\r\\n'"
             " ELSE E'\\r\\n \\t\\r\\n' END");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(listados("0450", 2), (std::set<std::string>{"000002"}));
        Strings c110;
        for (const EfdLine& line : withCode(linhas(), "C110"))
            c110.push_back(line.field(2));
        EXPECT_EQ(c110, (Strings{"000002"}));
        EXPECT_EQ(linha("C500").field(23), "");
        EXPECT_EQ(linha("D100").field(22), "");
        EXPECT_EQ(linha("D500").field(20), "");
    }
}

}
}
