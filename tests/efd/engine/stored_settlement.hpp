#pragma once

// A settlement stored before its last adjustment entry was added (other debits of 40,00, which
// E111 lists) and the same settlement stored again after it, for the tests of every family: the
// file carries the stored balance either way, and only the stale one has the report's section
// name the E110 fields the entries contradict, with the stored value and the computed one; the
// check between registers then finds the same fields, as the validator would. Header-only.

#include "tests/efd/engine/efd_file.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace efdtest {

inline constexpr char SecaoApuracaoGravada[] = "Apuração Gravada Diferente dos Documentos";

struct CasoApuracaoGravada {
    const char* nome;
    bool recalculada;  // stored again after the entry
};

inline const std::vector<CasoApuracaoGravada>& casosApuracaoGravada()
{
    static const std::vector<CasoApuracaoGravada> casos{{"StoredAfterTheEntry", true}, {"StoredBeforeTheEntry", false}};
    return casos;
}

// The layouts of a family, each with both cases, as parameters of its tests.
using LeiauteApuracaoGravada = std::tuple<std::string, CasoApuracaoGravada>;

inline auto leiautesComApuracaoGravada(const std::vector<std::string>& leiautes)
{
    return testing::Combine(testing::ValuesIn(leiautes), testing::ValuesIn(casosApuracaoGravada()));
}

inline std::string nomeApuracaoGravada(const testing::TestParamInfo<LeiauteApuracaoGravada>& info)
{
    return "L" + std::get<0>(info.param) + "_" + std::get<1>(info.param).nome;
}

// The entry of other debits of 40,00 on settlement `id`, under a code of its company's state.
inline void lancaOutrosDebitos(PGconn* host, int id)
{
    testsupport::exec(host, "INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno,"
                            " extra_apuracao, efd_gia) VALUES (9101, 'OUTROS DEBITOS APOS A APURACAO', 'D', 0, 0, 1)");
    testsupport::exec(host, "INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms,"
                            " id_historico_icms, codigo_ajuste, valor, observacao, origem, automatico)"
                            " SELECT 9101, a.id_apuracao_icms, 9101, e.uf || '000099', 40, 'LANCAMENTO', 'M', 0"
                            "   FROM telva_fis.apuracao_icms a JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa"
                            "  WHERE a.id_apuracao_icms = " + std::to_string(id));
}

// The entry added before the settlement is stored (`apura`) or after it.
template <class Apura>
void lancaEApura(PGconn* host, int id, const CasoApuracaoGravada& caso, Apura&& apura)
{
    if (caso.recalculada)
        lancaOutrosDebitos(host, id);
    apura();
    if (!caso.recalculada)
        lancaOutrosDebitos(host, id);
}

// The file and the report of the case: E110 and the own-ICMS E116 as the settlement stored them
// (nothing to pay before the entry, 40,00 after it); the section with the balance and the
// amount to pay of the stale one; the findings of the check's settlement family (`problemas`)
// only on the fields the section names.
inline void esperaApuracaoGravada(const CasoApuracaoGravada& caso, const std::vector<EfdLine>& linhas,
                                  const std::vector<LinhaSecao>& secao, const std::vector<std::string>& problemas)
{
    const std::vector<EfdLine> e110 = withCode(linhas, "E110");
    ASSERT_EQ(e110.size(), 1u);
    const std::string devido = caso.recalculada ? "40,00" : "0,00";
    EXPECT_EQ(e110[0].field(4), "40,00");  // VL_TOT_AJ_DEBITOS: the entry, as E111 lists it
    EXPECT_EQ(e110[0].field(11), devido);  // VL_SLD_APURADO
    EXPECT_EQ(e110[0].field(13), devido);  // VL_ICMS_RECOLHER
    std::vector<std::string> proprias;
    for (const EfdLine& e116 : withCode(linhas, "E116"))
        if (e116.field(2) != "090" && e116.field(2) != "003")
            proprias.push_back(e116.field(3));
    if (caso.recalculada) {
        ASSERT_EQ(proprias.size(), 1u);
        EXPECT_TRUE(proprias[0] == "40,00" || proprias[0] == "40") << proprias[0];  // as the layout forms VL_OR
    } else {
        EXPECT_TRUE(proprias.empty());
    }
    const std::vector<LinhaSecao> diferencas =
        caso.recalculada ? std::vector<LinhaSecao>{}
                         : std::vector<LinhaSecao>{{"E110", "VL_ICMS_RECOLHER", "0,00", "40,00"},
                                                   {"E110", "VL_SLD_APURADO", "0,00", "40,00"}};
    EXPECT_EQ(secao, diferencas);
    for (const std::string& problema : problemas)
        EXPECT_TRUE(problema.find("VL_SLD_APURADO") != std::string::npos
                    || problema.find("VL_ICMS_RECOLHER") != std::string::npos)
            << problema;
    EXPECT_EQ(problemas.empty(), caso.recalculada);
}

// The same over a file of `leiaute` and the report query of its run (its Q_Inscricao text), for
// the file's period and company 1, with the check's settlement family.
inline void verificaApuracaoGravada(const CasoApuracaoGravada& caso, const std::vector<EfdLine>& linhas,
                                    std::string_view consulta, const std::string& leiaute)
{
    ASSERT_FALSE(linhas.empty());
    auto data = [](const std::string& ddmmyyyy) {
        return db::DateTime::fromDate(std::stoi(ddmmyyyy.substr(4, 4)), std::stoi(ddmmyyyy.substr(2, 2)),
                                      std::stoi(ddmmyyyy.substr(0, 2)));
    };
    const EfdLine& abertura = linhas.front();
    RuleOptions options;
    options.skip = {"references", "unique", "listed", "documents", "identifiers"};
    esperaApuracaoGravada(caso, linhas,
                          linhasSecao(consulta, 1, data(abertura.field(4)), data(abertura.field(5)),
                                      SecaoApuracaoGravada, leiaute),
                          registerRuleProblems(linhas, loadGuide(EFD_GUIDE_DIR, leiaute), options));
}

}
