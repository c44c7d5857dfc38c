// The window's before-open hooks of the register tree: children bound to their parent row,
// and the optional criteria of the block K queries.

#include "tests/efd/layout_017_018/window_fixture.hpp"

#include "platform/db/statement.hpp"
#include "shell/datamodule_library.hpp"

namespace efdtest {
namespace {

class Ganchos : public JanelaEFD316 {
protected:
    // Reads the global data module at each call, so it is usable only after the fixture's
    // constructor has loaded the module.
    db::Database& database1() { return shell::DataModule_Library->Database1; }
};

TEST_F(Ganchos, Registro1110TakesItsParametersFromThe1105Row)
{
    auto& w = abre();
    db::Statement pai(database1(), "SELECT 'P-77' AS cod_item, 12 AS id_container, 10 AS id_apuracao_icms");
    pai.execute();
    db::Statement filho(database1(), "SELECT CAST(:CODIGO_PRODUTO AS varchar) || '/' || "
                                     "CAST(:ID_CONTAINER AS varchar) || '/' || CAST(:ID_APURACAO_ICMS AS varchar)");

    // The hook copies values from the parent's current row into the child's parameters, so it must
    // run after the parent is executed and before the child is. Names differ between the two:
    // cod_item feeds CODIGO_PRODUTO.
    w.Q_Registro1110BeforeOpen(pai.row(), filho.params());
    filho.execute();

    EXPECT_EQ(filho.field(0).asString(), "P-77/12/10");
}

TEST_F(Ganchos, RegistroD197OfLayout018TakesTheNoteAndTheBookObservation)
{
    auto& w = abre();
    // The extra leading column shows that values are taken by name: binding by position would put
    // 5 in the note's place and not give "31/44".
    db::Statement pai(database1(), "SELECT 5 AS outra, 31 AS id_nota_fiscal, 44 AS id_observacao_livro");
    pai.execute();
    db::Statement filho(database1(), "SELECT CAST(:ID_NOTA_FISCAL AS varchar) || '/' || "
                                     "CAST(:ID_OBSERVACAO_LIVRO AS varchar)");

    w.Q_RegistroD197BeforeOpen(pai.row(), filho.params());
    filho.execute();

    EXPECT_EQ(filho.field(0).asString(), "31/44");
}

// A block K text with one commented and one active criterion of each group, as the SQL files
// hold them before the hook switches them.
constexpr char TextoBlocoK[] =
    "SELECT 1 FROM dual WHERE 1 = 1\n"
    "/*CRITERIO-A(R) AND a = ::x CRITERIO-A(R)*/\n"
    "/*CRITERIO-C(I)*/ AND c = :y /*CRITERIO-C(F)*/\n";

// `porPeriodo` tells which criterion must end up active: A when true, C when false. The other one
// must be commented out.
struct TipoDocumento {
    const char* nome;
    db::Variant tipo;
    bool porPeriodo;
};

class CriteriosBlocoK : public Ganchos, public testing::WithParamInterface<TipoDocumento> {};

TEST_P(CriteriosBlocoK, FollowTheDocumentKindOfThe0000Row)
{
    const TipoDocumento& c = GetParam();
    auto& w = abre();
    // Switching a criterion changes more than the comment marks: the active form has (I) and (F)
    // markers and one colon before the parameter, the commented form has (R) twice and a doubled
    // colon. The tests look for these exact strings, spaces included.
    const std::string ativoA = "/*CRITERIO-A(I)*/ AND a = :x /*CRITERIO-A(F)*/";
    const std::string ativoC = "/*CRITERIO-C(I)*/ AND c = :y /*CRITERIO-C(F)*/";
    const std::string comentadoA = "/*CRITERIO-A(R) AND a = ::x CRITERIO-A(R)*/";
    const std::string comentadoC = "/*CRITERIO-C(R) AND c = ::y CRITERIO-C(R)*/";

    // The text starts with A commented and C active. A document kind by period therefore has to
    // flip both, while the other kinds must leave both as they are, in each of the four queries.
    for (const std::string& texto :
         {w.Q_RegistroK230BeforeOpen(TextoBlocoK, c.tipo), w.Q_RegistroK260BeforeOpen(TextoBlocoK, c.tipo),
          w.Q_RegistroK290BeforeOpen(TextoBlocoK, c.tipo), w.Q_RegistroK291BeforeOpen(TextoBlocoK, c.tipo)}) {
        EXPECT_NE(texto.find(c.porPeriodo ? ativoA : comentadoA), std::string::npos) << texto;
        EXPECT_NE(texto.find(c.porPeriodo ? comentadoC : ativoC), std::string::npos) << texto;
    }
}

// A null kind is expected to behave like 0, not like the non-zero kinds.
INSTANTIATE_TEST_SUITE_P(
    Registro0000, CriteriosBlocoK,
    testing::Values(TipoDocumento{"periodo", db::Variant(0), true},
                    TipoDocumento{"nulo", db::Variant::null(), true},
                    TipoDocumento{"dia", db::Variant(1), false},
                    TipoDocumento{"ordem_producao", db::Variant(2), false}),
    [](const auto& info) { return std::string(info.param.nome); });

}
}
