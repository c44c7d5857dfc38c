#include "platform/soap/option_text.hpp"
#include "platform/soap/registry.hpp"

#include <gtest/gtest.h>

namespace {

using namespace soap;

constexpr ParamInfo consultaParams[] = {{"codigo", Passing::Const, "xs:int"}, {"filtro", Passing::Var, "{urn:t}Filtro"}};
constexpr MethodInfo methods[] = {{"Consulta", consultaParams, "{urn:t}Resposta"}, {"Lista", {}, "xs:string"}};
constexpr InterfaceInfo servico{"IServicoTeste", "{00000000-0000-0000-0000-000000000001}", methods};

constexpr FieldInfo fields[] = {{"FItens", "Itens", FieldKind::Array, "{urn:t}ArrayOfItem", XmlOptional | XmlNillable, "Item"}};
constexpr ClassInfo resposta{"Resposta2", "Resposta", "urn:t", nullptr, fields, false};
constexpr ClassInfo respostaElemento{"Resposta", "Resposta", "urn:t", &resposta, {}, true};

// The registries live for the whole process: register this fixture's entries once.
const std::vector<RegistryEntry>& registered()
{
    static const std::size_t first = [] {
        const std::size_t before = registryLog().size();
        RegisteringUnit unit("UnidadeTeste");
        InvRegistry().RegisterInterface(servico, "urn:t", "utf-8", "", "");
        InvRegistry().RegisterDefaultSOAPAction(servico, "urn:t#%operationName%");
        InvRegistry().RegisterInvokeOptions(servico, InvokeOption::ioDocument);
        InvRegistry().RegisterMethodInfo(servico, "Consulta", "", "[ReturnName=\"ConsultaResult\"]", 5);
        InvRegistry().RegisterParamInfo(servico, "Consulta", "filtro", "", "[Namespace=\"urn:f\", ArrayItemName=\"F\"]", 4);
        InvRegistry().RegisterParamInfo(servico, "Consulta", "ConsultaResult", "", "", 4);
        RemClassRegistry().RegisterXSClass(resposta, "urn:t", "Resposta2", "Resposta", false, MultiRefOption::ocDefault);
        RemClassRegistry().RegisterExternalPropName(resposta, "Itens", "[ArrayItemName=\"Item\"]");
        RemClassRegistry().RegisterXSClass(respostaElemento, "urn:t", "Resposta", "", false, MultiRefOption::ocDefault);
        return before;
    }();
    static const std::vector<RegistryEntry> mine(registryLog().begin() + std::ptrdiff_t(first), registryLog().end());
    return mine;
}

TEST(Registry, LogsEveryEntryWithItsUnitInOrder)
{
    const auto& log = registered();
    ASSERT_EQ(log.size(), 9u);
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].unit, "UnidadeTeste");
        if (i) {
            EXPECT_EQ(log[i].sequence, log[i - 1].sequence + 1);
        }
    }
    EXPECT_EQ(operationName(log[0].operation), "RegisterInterface");
    EXPECT_EQ(log[0].arguments, (std::vector<std::string>{"IServicoTeste", "{00000000-0000-0000-0000-000000000001}",
                                                          "urn:t", "utf-8", "", ""}));
    EXPECT_EQ(log[4].arguments, (std::vector<std::string>{"IServicoTeste", "Consulta", "filtro", "",
                                                          "[Namespace=\"urn:f\", ArrayItemName=\"F\"]", "4"}));
    EXPECT_EQ(log[6].arguments, (std::vector<std::string>{"Resposta2", "urn:t", "Resposta2", "Resposta", "false", "ocDefault"}));
}

TEST(Registry, BindsTheInterfaceToWhatWasRegistered)
{
    registered();
    const InterfaceBinding* b = InvRegistry().find("IServicoTeste");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->namespaceUri, "urn:t");
    EXPECT_TRUE(b->document);
    EXPECT_EQ(b->soapAction("Consulta"), "urn:t#Consulta");
    const MethodBinding* m = b->method("Consulta");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->returnName, "ConsultaResult");
    EXPECT_EQ(m->options, 5);
    ASSERT_EQ(m->params.size(), 2u);
    EXPECT_EQ(m->params[0].namespaceUri, "urn:f");
    EXPECT_EQ(m->params[0].arrayItemName, "F");
    EXPECT_EQ(m->params[1].name, "ConsultaResult");
    EXPECT_EQ(b->method("Lista"), nullptr);  // declared, not registered
    EXPECT_EQ(InvRegistry().find("INaoRegistrada"), nullptr);
}

TEST(Registry, BothClassesOfOneXmlTypeAreFoundByNamespaceAndName)
{
    registered();
    const auto found = RemClassRegistry().lookup("urn:t", "Resposta");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->classInfo, &resposta);
    EXPECT_EQ(found[0]->name, "Resposta2");
    EXPECT_EQ(found[1]->classInfo, &respostaElemento);
    EXPECT_EQ(found[1]->unit, "UnidadeTeste");
    EXPECT_TRUE(RemClassRegistry().lookup("urn:outro", "Resposta").empty());
    EXPECT_EQ(RemClassRegistry().arrayItemName(resposta, "Itens"), "Item");
    EXPECT_EQ(RemClassRegistry().arrayItemName(respostaElemento, "Itens"), "");
}

TEST(OptionText, ParsesSettingsInOrderAndRefusesOtherShapes)
{
    EXPECT_TRUE(parseOptionText("").empty());
    const auto s = parseOptionText("[Namespace=\"http://x/y\", ArrayItemName=\"Motorista\"]");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(optionValue(s, "Namespace"), "http://x/y");
    EXPECT_EQ(optionValue(s, "ArrayItemName"), "Motorista");
    EXPECT_EQ(optionValue(s, "ReturnName"), "");
    EXPECT_EQ(optionText(s), "[Namespace=\"http://x/y\", ArrayItemName=\"Motorista\"]");
    for (const char* bad : {"ReturnName=\"x\"", "[ReturnName=x]", "[ReturnName=\"x\"; Namespace=\"y\"]", "[=\"x\"]", "[A=\"x\""})
        EXPECT_THROW(parseOptionText(bad), std::invalid_argument) << bad;
}

}
