// What each of layouts 002 to 004 writes of its own in the registers of utility, communication and
// transport items, the freight indicator, the profile of layout 002 and the observations the
// analytical records cite before layout 004.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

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

    // The fixture's company, accountant and participants carry made-up identifiers, and its
    // period no settlement: the check leaves those two families out.
    static RuleOptions semCadastroNemApuracao() { return {.skip = {"identifiers", "settlement"}}; }

    static const char* ano(const std::string& leiaute)
    {
        return leiaute == "004" ? "2011-03-10" : leiaute == "003" ? "2010-03-10" : "2009-03-10";
    }
};

// Each item of a utility, communication or transport document is named as 0200 lists it: "P" and
// the product before layout 004, the bare product in 004, and "M" and the material for an item
// without product; a transport entry lists its items too.
TEST_F(Diferencas002_004, ItemsOfUtilityCommunicationAndTransportDocumentsAreNamedAs0200ListsThem)
{
    struct Caso {
        const char* leiaute;
        Strings c510;  // the exit utility invoice's items (none in layout 002, whose profile is B)
        Strings d510;
        Strings d110;  // the exit's item, then the entry's
    };
    for (const Caso& caso : {Caso{"004", {"601", "M501"}, {"601"}, {"601", "M501"}},
                             Caso{"003", {"P601", "M501"}, {"P601"}, {"P601", "M501"}},
                             Caso{"002", {}, {}, {"P601", "M501"}}}) {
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

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, caso.leiaute == "004" ? Blocos004 : Blocos002_003,
                                  semCadastroNemApuracao());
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
        for (const EfdLine& line : withCode(linhas(), "C510"))
            EXPECT_TRUE(unidades.count(line.field(6))) << line.field(6);
        EXPECT_TRUE(unidades.count("UN"));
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

// Layout 002 declares profile B whatever the company's, and its consumer sales notes are summed
// per series and day as that profile asks.
TEST_F(Diferencas002_004, Layout002DeclaresProfileBAndSumsItsConsumerSalesNotes)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
    nota({.id = 11, .modelo = "02", .data = "2009-03-10"});
    abre("002");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos002_003, semCadastroNemApuracao());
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
    for (const Caso& caso : {Caso{"002", "000012", "000031", "000091", {"000012", "000031", "000091"}},
                             Caso{"003", "000012", "", "000091", {"000012", "000091"}},
                             Caso{"004", "", "", "", {}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'B'");
        const char* data = ano(caso.leiaute);
        // Two consumer sales of one series and day, one of them with an observation.
        nota({.id = 11, .modelo = "02", .data = data});
        nota({.id = 12, .modelo = "02", .data = data});
        nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .data = data, .entidade = 70});
        nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .data = data, .entidade = 70});
        exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'OBSERVACAO ' || id_nota_fiscal WHERE id_nota_fiscal <> 11");
        abre(caso.leiaute);

        gera();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, caso.leiaute == "004" ? Blocos004 : Blocos002_003,
                                  semCadastroNemApuracao());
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
