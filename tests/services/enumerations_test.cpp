/*
 * Checks that the generated enumerations carry the exact texts of the contract and that arrays of
 * them keep their values. Each enumeration has an info table that turns an ordinal into its text
 * and back, and xmlText does the same from a typed value. The two using declarations bring the
 * overloads of both namespaces together, so one call form serves either.
 */
#include "services/generated/contracts.hpp"

#include <gtest/gtest.h>

namespace {

namespace enumeradores = services::contracts::Embarcador_Enumeradores;
namespace dominio = services::contracts::Enumeradores;
using services::contracts::Embarcador_Enumeradores::xmlText;
using services::contracts::Enumeradores::xmlText;

// Odd spellings such as "Atrazada" or "MetroCubito" are the expected values as they stand;
// correcting one here would break the match with the generated table.
TEST(Enumerations, TextsAreTheValuesLetterForLetter)
{
    // The ordinal is the position in the table, counted from 0, and cannot be worked out from the
    // text: in InformacaoManuseio ordinal 14 is "Im15" but 15 is "Im99".
    struct Case {
        const soap::TypeInfo& info;
        std::uint8_t ordinal;
        std::string_view text;
    };
    const Case cases[] = {
        {enumeradores::ParametroRateioFormula_info, 0, "todos"},
        {enumeradores::ParametroRateioFormula_info, 4, "ValorMercadoria"},
        {dominio::TipoCTE_info, 0, "Todos"},
        {enumeradores::TipoComponenteFrete_info, 0, "TODOS"},
        {enumeradores::TipoComponenteFrete_info, 8, "ValorKM"},
        {enumeradores::InformacaoManuseio_info, 14, "Im15"},
        {enumeradores::InformacaoManuseio_info, 15, "Im99"},
        {enumeradores::TipoContaBanco_info, 2, "Poupança"},
        {enumeradores::TipoEmbarcacao_info, 50, "LançamentoDeLinhas"},
        {enumeradores::TipoPropostaMultimodal_info, 6, "TAkePayCabotagem"},
        {enumeradores::SituacaoFilial_info, 0, "SemSitaucao"},
        {enumeradores::SituacaoFilial_info, 1, "RecibidoDeMRDR"},
        {enumeradores::SituacaoDigitalizacaoCanhoto_info, 2, "AgAprovocao"},
        {enumeradores::SituacaoFatura_info, 0, "EmAntamento"},
        {enumeradores::StatusTitulo_info, 2, "Atrazada"},
        {enumeradores::TipoCalculoCargaFracionada_info, 2, "MetroCubito"},
        {enumeradores::StatusEXP_info, 5, "EXPEXPParcialDistrib"},
        {enumeradores::TipoCobrancaMultimodal_info, 5, "CTEAquaviario"},
        {dominio::TipoPagamento_info, 1, "A_Pagar"},
        {dominio::UnidadeMedida_info, 6, "M3_ST"},
        {services::contracts::Enumerador::OrgaoEmissorRG_info, 16, "SEJUSP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.text(c.ordinal), c.text) << c.info.xmlName;
        // The way back gives an optional, so a text that is not found fails the comparison instead
        // of passing as ordinal 0.
        EXPECT_EQ(c.info.ordinalOf(c.text), c.ordinal) << c.info.xmlName;
    }
    // The C++ name has no cedilla but the text does, so a text must come from xmlText and not from
    // the identifier.
    EXPECT_EQ(xmlText(enumeradores::TipoContaBanco::Poupanca), "Poupança");
    EXPECT_EQ(xmlText(dominio::TipoSeguro::Tomador_Servico), "Tomador_Servico");
    // The identifier's spelling is not accepted as a text.
    EXPECT_EQ(enumeradores::TipoContaBanco_info.ordinalOf("Poupanca"), std::nullopt);
    EXPECT_EQ(enumeradores::ParametroRateioFormula_info.ordinalOf("Todos"), std::nullopt);
}

TEST(Enumerations, SizesAndTheShipperValues)
{
    EXPECT_EQ(enumeradores::TipoIntegracao_info.values.size(), 117u);
    EXPECT_EQ(enumeradores::TipoEmbarcacao_info.values.size(), 56u);
    // Read from the table once and reused, so the checks below compare the generated parts with
    // each other.
    const std::string_view shipper = enumeradores::TipoIntegracao_info.text(112);
    // With an empty name the two checks below would no longer prove that the name occurs there.
    EXPECT_FALSE(shipper.empty());
    EXPECT_EQ(enumeradores::TipoIntegracao_info.text(40), std::string(shipper) + "FourKites");
    // The same name ends the shipper namespace.
    EXPECT_TRUE(std::string_view(services::contracts::shipper_ns::Pedido::classInfo.namespaceUri).ends_with("Rest." + std::string(shipper)));
}

TEST(Enumerations, AnArrayOfAnEnumerationHoldsItsValues)
{
    services::contracts::WebService_Carga::CargaIntegracao2 carga;
    // Writing the array also marks the field as specified, which the last check relies on.
    carga.setDiasRestricaoEntrega({enumeradores::DiaSemana::Domingo, enumeradores::DiaSemana::Sexta});
    ASSERT_EQ(carga.DiasRestricaoEntrega().size(), 2u);
    EXPECT_EQ(xmlText(carga.DiasRestricaoEntrega()[0]), "Domingo");
    EXPECT_EQ(xmlText(carga.DiasRestricaoEntrega()[1]), "Sexta");
    EXPECT_TRUE(carga.DiasRestricaoEntrega_Specified());
}

}
