// What layouts 002 and 003 write otherwise than layout 004: items named by a prefix of their
// side with the conversions of their units under them, the observations that the analytical
// records cite, and the cancelled contingency numbers of the period listed once after every
// range.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

namespace efdtest {
namespace {

using Leiautes002_003 = Documentos002_004;

TEST_F(Leiautes002_003, ItemsAreNamedByTheirSideAndListTheConversionsOfTheirUnits)
{
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('PC', 'PACOTE'), ('FD', 'FARDO')");
    exec("INSERT INTO telva_mat.conversao_unidade VALUES (601, 'PC', 6), (601, 'FD', 12.5), (601, 'CX', 1)");
    struct Caso {
        const char* leiaute;
        const char* data;
        const char* blocos;
    };
    for (const Caso& caso : {Caso{"003", "2010-03-10", Blocos002_003}, Caso{"002", "2009-03-10", Blocos002_003}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        // Sold in packs, bought by a third party's invoice; an exit item whose product is not
        // registered. The exits are paper invoices: an own NF-e lists no items.
        nota({.id = 1, .modelo = "01", .data = caso.data});
        nota({.id = 2, .tipo = 0, .emitente = 1, .data = caso.data, .entidade = 70});
        nota({.id = 3, .modelo = "01", .data = caso.data});
        exec("UPDATE telva_nfe.item_nota SET unidade_medida = 'PC' WHERE id_nota_fiscal = 1");
        exec("UPDATE telva_nfe.item_nota SET codigo_produto = '999' WHERE id_nota_fiscal = 3");
        abre(caso.leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        Strings itens;
        for (const EfdLine& line : linhas())
            if (line.code() == "0200" || line.code() == "0220")
                itens.push_back(line.code() + " " + line.field(2) + (line.code() == "0220" ? " " + line.field(3) : ""));
        EXPECT_EQ(itens, (Strings{"0200 M601", "0200 P601", "0220 FD 12,500000", "0220 PC 6,000000", "0200 P999-301"}));
        Strings c170;
        for (const EfdLine& line : withCode(linhas(), "C170"))
            c170.push_back(line.field(3));
        EXPECT_EQ(c170, (Strings{"P601", "M601", "P999-301"}));
    }
}

TEST_F(Leiautes002_003, TheObservationsTheAnalyticalRecordsCiteAreListedInBlockZero)
{
    struct Caso {
        const char* leiaute;
        const char* data;
        Strings codigos;  // of 0460
        const char* c190;  // COD_OBS of the entry's C190, none in layout 002's C190
    };
    for (const Caso& caso : {Caso{"003", "2010-03-10", {"000002", "000011"}, "000002"},
                             Caso{"002", "2009-03-10", {"000011"}, nullptr}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
        nota({.id = 2, .tipo = 0, .emitente = 1, .data = caso.data, .entidade = 70});
        nota({.id = 11, .modelo = "02", .data = caso.data});
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'OBSERVACAO ' || id_nota_fiscal");
        abre(caso.leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        Strings codigos;
        for (const EfdLine& line : withCode(linhas(), "0460"))
            codigos.push_back(line.field(2));
        EXPECT_EQ(codigos, caso.codigos);
        EXPECT_EQ(withCode(linhas(), "0460").back().fields, (Strings{"0460", "000011", "OBSERVACAO 11"}));
        // Layout 002 declares profile B: the note is summed, and C320 cites it.
        EXPECT_EQ(linha(caso.c190 ? "C390" : "C320").field(9), "000011");
        if (caso.c190)
            EXPECT_EQ(linha("C190").field(12), caso.c190);
        else
            EXPECT_EQ(linha("C190").fields.size(), 11u);
    }
}

// Their guides list the coupon an exit refers to (C114) under C110, which these layouts write
// only for an invoice of a third party: an exit of the company's own issue that refers to a
// fiscal printer's coupon has a C110 of its own for it, with or without an observation, whose text
// 0450 lists; one whose coupon has no number or date has that C110 alone and goes to the
// inconsistency report.
TEST_F(Leiautes002_003, AnOwnExitKeepsTheCouponItRefersToUnderAC110OfItsOwn)
{
    for (const auto& [leiaute, data] : {std::pair{"003", "2010-03-10"}, std::pair{"002", "2009-03-10"}}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_mat.nota_saida; DELETE FROM telva_fin.pdv; DELETE FROM telva_nfe.item_nota;"
             " DELETE FROM telva_nfe.nota_fiscal");
        for (const int id : {3, 4, 5})
            nota({.id = id, .data = data});
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'PEDIDO 5' WHERE id_nota_fiscal = 4");
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
             " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
        exec(std::string("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv,"
                         " numero_cupom_fiscal, data_emissao_cupom_fiscal) VALUES (3, 1, 5, '4711', '") + data
             + "'), (4, 1, 5, '4712', '" + data + "'), (5, 1, 5, NULL, NULL)");
        abre(leiaute);
        user->queueAnswer(ui::ModalResult::No);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C110", "C114", "C190", "C100", "C110", "C114", "C190", "C100",
                                         "C110", "C190", "C990"}));
        const std::string dia = std::string(data).substr(8, 2) + std::string(data).substr(5, 2) + std::string(data).substr(0, 4);
        EXPECT_EQ(withCode(linhas(), "C114")[1].fields, (Strings{"C114", "2D", "BE0987654321", "001", "4712", dia}));
        Strings textos;
        for (const EfdLine& line : withCode(linhas(), "0450"))
            textos.push_back(line.field(2) + " " + line.field(3));
        EXPECT_EQ(textos, (Strings{"000003 CUPOM FISCAL REFERENCIADO", "000004 CUPOM FISCAL REFERENCIADO",
                                   "000005 CUPOM FISCAL REFERENCIADO"}));
        EXPECT_EQ(withCode(linhas(), "C110")[1].fields, (Strings{"C110", "000004", "CUPOM FISCAL REFERENCIADO"}));
        EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',')"
                                            " FROM telva.clausula_in WHERE chave = 13"),
                  "5");
        EXPECT_EQ(user->pendingAnswers(), 0u);
    }
}

TEST_F(Leiautes002_003, Layout002TruncatesTheSumsOfTheItemsOfConsumerSalesNotes)
{
    struct Caso {
        const char* leiaute;
        const char* data;
        const char* vlOpr;  // C320: two items of 10.005
        const char* vlItem;  // C370 of the first item
    };
    for (const Caso& caso : {Caso{"004", "2011-03-10", "20,02", "10,01"}, Caso{"002", "2009-03-10", "20,01", "10,00"}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'B'");
        nota({.id = 11, .modelo = "02", .data = caso.data, .total = "10.005"});
        nota({.id = 12, .modelo = "02", .data = caso.data, .total = "10.005"});
        abre(caso.leiaute);

        gera();

        EXPECT_EQ(linha("C320").field(5), caso.vlOpr);
        EXPECT_EQ(linha("C321").field(5), caso.vlOpr);
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
        gera();

        // Layout 002 sums the notes whatever the company's profile.
        if (std::string(caso.leiaute) == "002")
            EXPECT_TRUE(withCode(linhas(), "C370").empty());
        else
            EXPECT_EQ(withCode(linhas(), "C370")[0].field(6), caso.vlItem);
    }
}

TEST_F(Leiautes002_003, Layout002WritesUtilityAndCommunicationInvoicesWithTheFieldsOfItsGuide)
{
    nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = "2009-03-10", .entidade = 70});
    nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = "2009-03-10", .entidade = 70});
    abre("002");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("C500").fields.size(), 25u);
    EXPECT_EQ(linha("D500").fields.size(), 23u);
}

// The IPI of the invoices is consolidated per CFOP and CST of IPI in layouts 002 and 003 as in 004,
// as their guides ask: two invoices of the same pair are one E510 line with their sums.
TEST_F(Leiautes002_003, TheIpiOfTwoInvoicesOfOneCfopAndCstIsOneLine)
{
    for (const auto& [leiaute, data] : {std::pair{"002", "2009-03-10"}, std::pair{"003", "2010-03-10"}}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_fis.apuracao_ipi");
        exec("DELETE FROM telva_fis.apuracao_icms");
        nota({.id = 1, .data = data, .total = "200"});
        nota({.id = 2, .data = data});
        exec("UPDATE telva_nfe.item_nota SET cst_ipi = '50', base_calculo_ipi = total_item, aliquota_ipi = 10,"
             " valor_ipi = total_item / 10");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(linha("E510").fields, (Strings{"E510", "5102", "50", "300", "300", "30"}));
    }
}

// VL_OPR of layout 002's analytical record is the operation's value as its guide defines it: the
// goods with their freight, insurance, other expenses, ICMS-ST and IPI (the items' book value).
TEST_F(Leiautes002_003, Layout002sAnalyticalRecordCountsTheFreightOfItsItems)
{
    nota({.id = 1, .data = "2009-03-10", .total = "110"});
    exec("UPDATE telva_nfe.item_nota SET total_item = 100, valor_frete = 10");
    exec("UPDATE telva_nfe.nota_fiscal SET valor_frete = 10");
    abre("002");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("C190").field(5), "110,00");
}

TEST_F(Leiautes002_003, Layout003ListsTheCancelledContingencyNumbersOfThePeriodAfterEveryRange)
{
    exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '12345')");
    for (const int id : {41, 42, 43, 61, 62})
        nota({.id = id, .data = "2010-03-10"});
    exec("UPDATE telva_nfe.nota_fiscal SET codigo_forma_emissao = 2, id_param_nfe_contingencia = 1");
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal IN (42, 62)");
    abre("003");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(codigos('1'), (Strings{"1001", "1700", "1700", "1710", "1710", "1990"}));
    const auto faixas = withCode(linhas(), "1710");
    EXPECT_EQ(faixas[0].fields, (Strings{"1710", "42", "43"}));
    EXPECT_EQ(faixas[1].fields, (Strings{"1710", "62", "62"}));
}

}
}
