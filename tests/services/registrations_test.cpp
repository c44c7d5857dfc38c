/*
 * Checks what the service contracts put into the SOAP registries when they load: which units
 * register, in what order, and with which interface, method, parameter and type entries. The tests
 * shorten entries of the shared registry log to texts with brief or registrationsOf and compare
 * those texts, or their counts, with literal expectations. Where an entry alone is not enough,
 * they follow its namespace and XML name into RemClassRegistry, or an interface name into
 * InvRegistry. The contracts must be loaded before a test starts; the last test loads and unloads
 * once more as a balanced pair.
 */
#include "tests/services/registry_fixture.hpp"

#include "services/boleto/de_dados_para_json.hpp"
#include "services/contract/units.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using servicestest::entriesOf;
using servicestest::uriOf;
using soap::Operation;
using soap::RegistryEntry;

const std::string Arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const std::string Message = "http://schemas.microsoft.com/Message";
const std::string Default = "http://tempuri.org/";

// Splits the log in two: these three operations describe types, the others (interface, SOAP
// action, invoke options, header, method, parameter) describe interfaces. The tests on section
// order use both sides, so a new Operation value counts as interface-side until it is added here.
bool isType(const RegistryEntry& e)
{
    return e.operation == Operation::RegisterXSInfo || e.operation == Operation::RegisterXSClass ||
           e.operation == Operation::RegisterExternalPropName;
}

// What an entry is about, in a few words: "XSClass Empresa3 (Empresa)".
std::string brief(const RegistryEntry& e)
{
    // The meaning of a position depends on the operation, and the cases index directly, so an
    // entry must carry at least as many arguments as its case reads.
    const auto& a = e.arguments;
    switch (e.operation) {
    case Operation::RegisterInterface: return "Interface " + a[0];
    case Operation::RegisterDefaultSOAPAction: return "SOAPAction " + a[1];
    case Operation::RegisterInvokeOptions: return "InvokeOptions " + a[1];
    case Operation::RegisterHeaderClass: return "Header " + a[1] + " " + a[2];
    case Operation::RegisterMethodInfo: return "Method " + a[1];
    case Operation::RegisterParamInfo: return "Param " + a[2];
    // Argument 3 is the XML name, left empty when the class name in argument 2 already serves as
    // one. Empresa3 with Empresa gives "XSClass Empresa3 (Empresa)"; an empty argument 3 gives
    // just "XSClass Empresa".
    case Operation::RegisterXSClass: return "XSClass " + a[2] + (a[3].empty() ? "" : " (" + a[3] + ")");
    case Operation::RegisterXSInfo: return "XSInfo " + a[2] + (a[3].empty() ? "" : " (" + a[3] + ")");
    case Operation::RegisterExternalPropName: return "PropName " + a[1] + " " + a[2];
    }
    return {};
}

std::vector<std::string> briefs(std::string_view unit)
{
    std::vector<std::string> out;
    for (const RegistryEntry* e : entriesOf(unit))
        out.push_back(brief(*e));
    return out;
}

// The method and parameter registrations of one operation: "param options-text xml-options".
std::vector<std::string> registrationsOf(std::string_view interfaceName, std::string_view operation)
{
    // Searches the whole log rather than one unit, since the interface name in argument 0 and the
    // operation name in argument 1 are what identify an operation.
    std::vector<std::string> out;
    for (const RegistryEntry& e : soap::registryLog()) {
        if (e.arguments.empty() || e.arguments[0] != interfaceName || e.arguments.size() < 2 || e.arguments[1] != operation)
            continue;
        // An empty options text leaves two spaces in a row: parameter arg0 with option value 8
        // becomes "arg0  8", and the expected texts below are written with that gap.
        if (e.operation == Operation::RegisterMethodInfo)
            out.push_back("method " + e.arguments[3] + " " + e.arguments[4]);
        if (e.operation == Operation::RegisterParamInfo)
            out.push_back(e.arguments[2] + " " + e.arguments[4] + " " + e.arguments[5]);
    }
    return out;
}

std::string ns(const std::string& uri)
{
    return "[Namespace=\"" + uri + "\"]";
}

TEST(Registrations, UnitsRegisterInTheModuleOrder)
{
    // Collapses each run of entries from one unit to a single name. Entries from units A A B A
    // give A B A, so a unit whose registrations are interrupted by another's appears twice and
    // fails the comparison.
    std::vector<std::string> seen;
    for (const RegistryEntry& e : soap::registryLog())
        if (seen.empty() || seen.back() != e.unit)
            seen.push_back(e.unit);
    std::vector<std::string> expected;
    for (std::string_view u : services::ordemUnidades())
        if (u != "UDeDadosParaJSON")  // fills its lists, registers nothing
            expected.emplace_back(u);
    EXPECT_EQ(seen, expected);
}

TEST(Registrations, TransportInterfacesRegisterTheirOperationsBeforeTheirTypes)
{
    struct Case {
        const char* unit;
        const char* iface;
        int methods, params;
    };
    for (const Case& c : {Case{"WSCargas", "ICargas", 101, 86}, Case{"WSNFe", "INFe", 34, 48},
                          Case{"WSCTe", "ICTe", 42, 68}, Case{"WSMDFe", "IMDFe", 11, 17}}) {
        const auto entries = entriesOf(c.unit);
        // Entries before this point must belong to the interface and entries from here on to the
        // types, which the none_of check below confirms. Without a type entry this would be the
        // end of the list.
        const auto firstType = std::find_if(entries.begin(), entries.end(), [](auto* e) { return isType(*e); });
        int head = 0, methods = 0, params = 0, results = 0;
        std::string method;
        for (auto it = entries.begin(); it != firstType; ++it) {
            const RegistryEntry& e = **it;
            if (e.operation == Operation::RegisterMethodInfo) {
                ++methods;
                // Remembers the latest method, since each parameter entry must name the operation
                // registered just before it.
                method = e.arguments[1];
            } else if (e.operation == Operation::RegisterParamInfo) {
                EXPECT_EQ(e.arguments[1], method) << c.iface;
                (e.arguments[2] == method + "Result" ? results : params)++;
            } else {
                ++head;
            }
        }
        EXPECT_EQ(head, 3) << c.iface;
        EXPECT_EQ(methods, c.methods) << c.iface;
        EXPECT_EQ(params, c.params) << c.iface;
        EXPECT_EQ(results, c.methods) << c.iface;
        EXPECT_TRUE(std::none_of(firstType, entries.end(), [](auto* e) { return !isType(*e); })) << c.iface;
    }
    // Counted again without regard to position: 3 head entries, 101 methods, 86 parameters and 101
    // results make 291.
    int cargasHead = 0;
    for (const RegistryEntry* e : entriesOf("WSCargas"))
        if (!isType(*e))
            ++cargasHead;
    EXPECT_EQ(cargasHead, 291);
}

TEST(Registrations, EnumerationAndArrayRegistrationsPerTransportUnit)
{
    // First is the enumeration count, second the count of the other kinds. A unit's pair starts at
    // 0, 0 when operator[] first touches it.
    std::map<std::string, std::pair<int, int>> counts;
    // A lookup by namespace and XML name can also return bindings from other units, or other names
    // in the same unit that share the XML name. Matching unit and name picks out the binding that
    // belongs to this entry.
    for (const char* unit : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"})
        for (const RegistryEntry* e : entriesOf(unit))
            if (e->operation == Operation::RegisterXSInfo)
                for (const soap::TypeBinding* t : soap::RemClassRegistry().lookup(e->arguments[1], e->arguments[3].empty() ? e->arguments[2] : e->arguments[3]))
                    if (t->unit == unit && t->name == e->arguments[2])
                        (t->typeInfo->kind == soap::TypeKind::Enumeration ? counts[unit].first : counts[unit].second)++;
    EXPECT_EQ(counts["WSCargas"], std::make_pair(91, 89));
    EXPECT_EQ(counts["WSNFe"], std::make_pair(50, 30));
    EXPECT_EQ(counts["WSCTe"], std::make_pair(62, 49));
    EXPECT_EQ(counts["WSMDFe"], std::make_pair(32, 17));
    // The unit figures add up to the totals: 91 + 50 + 62 + 32 = 235 enumerations and 89 + 30 + 49
    // + 17 = 185 arrays.
    int enums = 0, arrays = 0;
    for (const auto& [unit, c] : counts) {
        enums += c.first;
        arrays += c.second;
    }
    EXPECT_EQ(enums, 235);
    EXPECT_EQ(arrays, 185);
    // An XML type that several units declare has one entry per unit.
    EXPECT_EQ(soap::RemClassRegistry().lookup(uriOf("Dominio.Enumeradores"), "TipoPessoa").size(), 4u);
    // Neither a WSNFe ArrayOfint or ArrayOfanyType nor a WSCargas StreamBody.
    for (const auto& [uri, name, unit] : {std::tuple{Arrays, "ArrayOfint", "WSNFe"}, std::tuple{Arrays, "ArrayOfanyType", "WSNFe"},
                                          std::tuple{Message, "StreamBody", "WSCargas"}})
        for (const soap::TypeBinding* t : soap::RemClassRegistry().lookup(uri, name))
            EXPECT_NE(t->unit, unit) << name;
}

TEST(Registrations, MdfeTypesInTheirOrder)
{
    std::vector<std::string> types;
    int infos = 0, classes = 0, props = 0;
    for (const RegistryEntry* e : entriesOf("WSMDFe"))
        if (isType(*e)) {
            types.push_back(brief(*e));
            // A true comparison adds 1, and isType lets through just these three operations, so 49
            // + 94 + 21 gives the 164 entries asserted below.
            infos += e->operation == Operation::RegisterXSInfo;
            classes += e->operation == Operation::RegisterXSClass;
            props += e->operation == Operation::RegisterExternalPropName;
        }
    // An ASSERT, because the iterator arithmetic for head and tail needs at least six and four
    // elements.
    ASSERT_EQ(types.size(), 164u);
    // Agrees with the 32 enumerations and 17 arrays counted for WSMDFe in the test above.
    EXPECT_EQ(infos, 49);
    EXPECT_EQ(classes, 94);
    EXPECT_EQ(props, 21);
    const std::vector<std::string> head(types.begin(), types.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"XSInfo ArrayOfValePedagio", "XSInfo ArrayOfVeiculo", "XSInfo ArrayOfEquipamento",
                                              "XSInfo ArrayOfCIOT", "XSInfo ArrayOfMDFe", "XSInfo TipoInclusaoPedagioBaseCalculoICMS"}));
    // Index of the first entry with exactly this text, or types.size() if there is none. Comparing
    // two such indexes compares registration order.
    const auto at = [&](const std::string& what) { return std::find(types.begin(), types.end(), what) - types.begin(); };
    // Step 8: the page's complex type, its item name, its element class.
    const auto page = at("XSClass PaginacaoOfMDFeUBGeyIFJ2 (PaginacaoOfMDFeUBGeyIFJ)");
    EXPECT_EQ(types[page + 1], "PropName Itens [ArrayItemName=\"MDFe\"]");
    EXPECT_EQ(types[page + 2], "XSClass PaginacaoOfMDFeUBGeyIFJ");
    // Two Empresa types: element classes Empresa and Empresa2, complex-type classes Empresa3 and Empresa4.
    EXPECT_LT(at("XSClass Empresa3 (Empresa)"), at("XSClass Empresa"));
    // EXPECT_LT allows other entries in between, whereas the + 1 in the next check demands direct
    // neighbours.
    EXPECT_LT(at("XSClass Empresa"), at("XSClass Empresa4 (Empresa)"));
    EXPECT_EQ(at("XSClass Empresa4 (Empresa)") + 1, at("XSClass Empresa2 (Empresa)"));
    // Step 20: Viagem's item name right after its complex-type class; its element class much later.
    const auto viagem = at("XSClass Viagem2 (Viagem)");
    EXPECT_EQ(types[viagem + 1], "PropName Schedules [ArrayItemName=\"Schedule\"]");
    // At least five entries, the item name among them, must separate the two classes.
    EXPECT_GT(at("XSClass Viagem"), viagem + 5);
    const std::vector<std::string> tail(types.end() - 4, types.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"XSClass GrupoPessoa2 (GrupoPessoa)", "PropName ModelosVeiculares [ArrayItemName=\"ModeloVeicular\"]",
                                              "PropName TiposOperacaoes [ArrayItemName=\"TipoOperacao\"]", "XSClass GrupoPessoa"}));
}

TEST(Registrations, AnXmlNameTwiceInAUnitRegistersItsNameSeparately)
{
    // Arguments 2 and 3 are both tested because the first registration uses the XML name as its
    // own name, while the later ones carry a numbered name and put the XML name in argument 3.
    std::vector<std::string> pedidos;
    for (const RegistryEntry* e : entriesOf("WSCargas"))
        if (e->operation == Operation::RegisterXSInfo && (e->arguments[2] == "ArrayOfPedido" || e->arguments[3] == "ArrayOfPedido"))
            pedidos.push_back(brief(*e));
    EXPECT_EQ(pedidos, (std::vector<std::string>{"XSInfo ArrayOfPedido", "XSInfo ArrayOfPedido2 (ArrayOfPedido)",
                                                 "XSInfo ArrayOfPedido3 (ArrayOfPedido)", "XSInfo ArrayOfPedido4 (ArrayOfPedido)"}));
    // Same XML name, different namespaces, different item types.
    const auto carga = soap::RemClassRegistry().lookup(uriOf("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfPedido");
    const auto resumo = soap::RemClassRegistry().lookup(uriOf("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "ArrayOfPedido");
    ASSERT_EQ(carga.size(), 1u);
    ASSERT_EQ(resumo.size(), 1u);
    // Item types are written "{namespace}Name", so each array must point to the Pedido of its own
    // namespace.
    EXPECT_EQ(carga[0]->typeInfo->itemType, "{" + uriOf("Dominio.ObjetosDeValor.WebService.Carga") + "}Pedido");
    EXPECT_EQ(resumo[0]->typeInfo->itemType, "{" + uriOf("Dominio.ObjetosDeValor.WebService.Carga.Resumo") + "}Pedido");
    // The enumeration UnidadeMedida beside the CT-e complex type UnidadeMedida.
    for (const char* unit : {"WSCargas", "WSCTe"}) {
        // The number tells the names apart inside a unit: the complex type's class takes 2 and the
        // enumeration 3.
        const auto b = briefs(unit);
        EXPECT_NE(std::find(b.begin(), b.end(), "XSInfo UnidadeMedida3 (UnidadeMedida)"), b.end()) << unit;
        EXPECT_NE(std::find(b.begin(), b.end(), "XSClass UnidadeMedida2 (UnidadeMedida)"), b.end()) << unit;
    }
}

TEST(Registrations, SmallServicesMakeExactlyTheirEntries)
{
    // Complete lists for each unit, so an additional entry fails just as a missing one does.
    // "SOAPAction " with nothing after the space is an empty default action.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"WS_PamCard", {"Interface WSTransacional", "SOAPAction ", "InvokeOptions ioDocument", "Method execute", "Param arg0",
                        "Param return", "XSInfo responseTO", "XSClass requestTO", "PropName fields [ArrayItemName=\"fields\"]",
                        "XSClass fieldTO"}},
        {"WS_CEP", {"Interface ISDMCep", "SOAPAction urn:U_SDM-ISDMCep#%operationName%", "XSClass CepStruct", "XSInfo CepStructArray"}},
        {"WS_MDE", {"Interface ISDM", "SOAPAction urn:U_SDM-ISDM#%operationName%", "XSClass NFeStruct", "XSInfo NFeStructArray"}},
        {"U_WSIntegracaoCTF", {"Interface WsCopiaSoap", "SOAPAction " + Default + "%operationName%", "InvokeOptions ioDocument",
                               "Header SoapLogin SoapLogin", "XSClass SoapLogin2 (SoapLogin)", "XSClass SoapLogin", "XSClass VO",
                               "XSClass ParametrosCopia"}},
        {"U_AverbacaoSeguroATM", {"Interface ATMWebSvrPortType", "SOAPAction urn:ATMWebSvr#%operationName%"}},
        {"WSIntegracaoSafeTrace", {"Interface LeitorCarnesWS", "SOAPAction ", "InvokeOptions ioDocument"}},
        {"InvoiceCareServices1", {"Interface InvoiceCareServicesSoap", "SOAPAction " + Default + "%operationName%", "InvokeOptions ioDocument",
                                  "XSInfo ObterDadosNFeResult", "XSInfo ObterListagemNFeResult"}},
        {"U_RoterizacaoVisilogWS", {"Interface VisiLog_Rotas_PRO_WSSoap", "SOAPAction " + Default + "%operationName%", "InvokeOptions ioDocument"}},
    };
    for (const auto& [unit, entries] : expected)
        EXPECT_EQ(briefs(unit), entries) << unit;

    EXPECT_EQ(registrationsOf("WSTransacional", "execute"),
              (std::vector<std::string>{"method [ReturnName=\"return\"] 9", "arg0  8", "return [ArrayItemName=\"fields\"] 8"}));
    // Encodings are compared exactly, so "utf-8" and "UTF-8" are different expectations, and
    // WSTransacional is expected to have none.
    const std::map<std::string, std::string> encodings = {{"ISDMCep", "utf-8"}, {"ATMWebSvrPortType", "ISO-8859-1"},
                                                          {"LeitorCarnesWS", "UTF-8"}, {"WSTransacional", ""}};
    for (const auto& [iface, encoding] : encodings)
        EXPECT_EQ(soap::InvRegistry().find(iface)->wsdlEncoding, encoding) << iface;
    const auto& header = soap::InvRegistry().find("WsCopiaSoap")->headers.at(0);
    EXPECT_EQ(header.name, "SoapLogin");
    EXPECT_EQ(header.namespaceUri, Default);
    // The header is bound to the element class SoapLogin, not to the complex-type class
    // SoapLogin2.
    EXPECT_TRUE(header.headerClass->elementClass);
    EXPECT_FALSE(header.required);
}

TEST(Registrations, TrackingUnitRegistersThreeBindingsFirst)
{
    const auto b = briefs("WSIntegracaoRavex");
    const std::vector<std::string> head(b.begin(), b.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"Interface SiviraFullWebServiceSoap", "SOAPAction http://rastreamento.invalid/sivirafull/Service.asmx/%operationName%",
                                              "InvokeOptions ioDocument", "Interface SiviraFullWebServiceHttpGet", "SOAPAction ",
                                              "Interface SiviraFullWebServiceHttpPost", "SOAPAction "}));
    // The unit makes no method registrations, yet the interface descriptions still list the
    // operations, as the method counts at the end of this test show.
    EXPECT_TRUE(std::none_of(b.begin(), b.end(), [](const std::string& s) { return s.starts_with("Method"); }));
    // The two local ReturnDataset types: one XML name, two classes.
    EXPECT_NE(std::find(b.begin(), b.end(), "XSClass ReturnDataset"), b.end());
    EXPECT_NE(std::find(b.begin(), b.end(), "XSClass ReturnDataset2 (ReturnDataset)"), b.end());
    // Three arrays are bound to two array types each.
    EXPECT_EQ(std::count(b.begin(), b.end(), "XSInfo ArrayOfAnomalia"), 1);
    EXPECT_EQ(std::count(b.begin(), b.end(), "XSInfo ArrayOfAnomalia2 (ArrayOfAnomalia)"), 1);
    EXPECT_EQ(soap::InvRegistry().find("SiviraFullWebServiceHttpGet")->info->methods.size(), 11u);
    EXPECT_EQ(soap::InvRegistry().find("SiviraFullWebServiceSoap")->info->methods.size(), 27u);
}

TEST(Registrations, HttpBindingsTakeEveryParameterAsText)
{
    // Reads the parameter type from the interface description, because this unit registers no
    // methods in the log. The interface must be registered, since the pointer from find is used
    // directly.
    const auto typeOf = [](const char* iface, std::string_view op, std::string_view param) {
        for (const soap::MethodInfo& m : soap::InvRegistry().find(iface)->info->methods)
            if (m.name == op)
                for (const soap::ParamInfo& p : m.params)
                    if (p.name == param)
                        return std::string(p.typeName);
        // No XML type is called "?", so an operation or parameter that is not found fails the two
        // equality checks below.
        return std::string("?");
    };
    for (const auto& [op, param] : {std::pair{"CancelarViagem", "IdViagem"}, std::pair{"RetornarAnomalias", "viagemFechadas"},
                                    std::pair{"sgrRetornaReservasCliente", "dtInicial"}}) {
        EXPECT_EQ(typeOf("SiviraFullWebServiceHttpGet", op, param), "xs:string") << op;
        EXPECT_EQ(typeOf("SiviraFullWebServiceHttpPost", op, param), "xs:string") << op;
        EXPECT_NE(typeOf("SiviraFullWebServiceSoap", op, param), "xs:string") << op;
    }
}

TEST(Registrations, RiskServiceRegistersTheSecondParameterOfEachOperation)
{
    EXPECT_EQ(registrationsOf("ISMP", "BuscaListaSMP"),
              (std::vector<std::string>{"method [ReturnName=\"BuscaListaSMPResult\"] 5",
                                        "BuscaListaSMPResult " + ns(uriOf("ApisulLog.Integracao.Modelo.Retorno")) + " 4"}));
    // A registered input parameter stands between the method and the result. Its options text
    // joins a namespace and an item name, so it is written out instead of built with ns.
    EXPECT_EQ(registrationsOf("ISMP", "InserePontoSMP"),
              (std::vector<std::string>{"method [ReturnName=\"InserePontoSMPResult\"] 5",
                                        "listPontoSMP [Namespace=\"" + uriOf("ApisulLog.Integracao.Modelo") + "\", ArrayItemName=\"SMPPontoModeloIntegracao\"] 4",
                                        "InserePontoSMPResult " + ns(uriOf("ApisulLog.Integracao.Modelo.Retorno")) + " 4"}));
    EXPECT_EQ(soap::InvRegistry().find("ISMP")->soapAction("InsereSMP"), Default + "ISMP/InsereSMP");
}

TEST(Registrations, TransportOperationEdgeCases)
{
    const std::string carga = ns(uriOf("Dominio.ObjetosDeValor.WebService.Carga"));
    const std::string vuv = ns(uriOf("VUV.WebService"));
    // The cases of this test share two shapes: a method whose return name is the operation name
    // plus Result, with option value 5, and a result part in the VUV.WebService namespace with 4.
    const auto method = [](const std::string& op) { return "method [ReturnName=\"" + op + "Result\"] 5"; };
    const auto result = [&](const std::string& op) { return op + "Result " + vuv + " 4"; };
    // params lists only the input parameters; the loop adds the method line before them and the
    // result line after them.
    struct Case {
        const char* iface;
        std::string op;
        std::vector<std::string> params;
    };
    // An empty list means that the operation registers nothing but its method and its result. In
    // these rows, parameters in the Message namespace or in an Enumeradores namespace carry 0 and
    // the others 4.
    const std::vector<Case> cases = {
        {"ICargas", "BuscarCargasPorTransportador", {}},
        {"ICargas", "BuscarCargasAgrupadasAguardandoIntegracao", {}},
        {"ICargas", "BuscarCargasCanceladasPorTransportador", {}},
        {"ICargas", "BuscarCargaPedidoDestinado", {}},
        {"ICargas", "InformarSeparacaoMercadoria", {}},
        {"ICargas", "CriarFaixaTemperatura", {"codigoIntegracao  4", "descricao  4"}},
        {"ICargas", "AtualizarFaixaTemperatura", {"codigoIntegracao  4", "descricao  4", "faixaInicial  4", "faixaFinal  4"}},
        {"ICargas", "BuscarCargasPorTransportadorV2", {"naoRetornarCargasComplementares  4"}},
        {"ICargas", "AverbarCarga", {"numeroBooking  4", "numeroOrgemServico  4", "forma " + ns(uriOf("Dominio.Enumeradores")) + " 0"}},
        {"ICargas", "BuscarDocumentacao", {"protocolo " + ns(uriOf("Dominio.ObjetosDeValor.Embarcador.Documentos")) + " 4"}},
        {"ICargas", "AgruparCargas", {"ProtocoloCargas [Namespace=\"" + Arrays + "\", ArrayItemName=\"int\"] 4"}},
        {"ICargas", "SolicitarCancelamentoDoPedido", {"motivoDoCancelamento  4"}},
        {"INFe", "SolicitarCancelamentoDoPedido", {"motivoDoCancelamento  4"}},
        {"INFe", "BuscarNotasFiscaisVinculadas", {"chaveCTe  4"}},
        {"INFe", "BuscarCanhotosAvulsos", {}},
        {"INFe", "SolicitarNotasFiscais", {}},
        {"INFe", "EnviarStreamImagemCanhoto", {"imagem " + ns(Message) + " 0"}},
        {"INFe", "EnviarXMLNotaFiscal", {"arquivo " + ns(Message) + " 0"}},
        {"INFe", "EnviarImagemCanhoto", {"latitude  4", "longitude  4", "tokenImagem  4", "dataEntregaNotaCliente  4", "chaveNFe  4", "cnpjCpfEmissor  4"}},
        {"INFe", "EnvioNFeColeta", {"numeroOS  4", "numeroContainer  4", "listaLacres [Namespace=\"" + Arrays + "\", ArrayItemName=\"string\"] 4",
                                    "listaChaves [Namespace=\"" + Arrays + "\", ArrayItemName=\"string\"] 4"}},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {"protocolo " + carga + " 4", "TokensXMLNotasFiscais [Namespace=\"" + uriOf("Dominio.ObjetosDeValor.Embarcador.NFe") + "\", ArrayItemName=\"TokenNF\"] 4",
          "Averbacao " + ns(uriOf("Dominio.ObjetosDeValor.Embarcador.Carga")) + " 4", "ValePedagio " + ns(uriOf("Dominio.ObjetosDeValor.MDFe")) + " 4"}},
        {"ICTe", "QuitarTituloCTe", {"dataPagamento  4", "observacao  4"}},
        {"ICTe", "BuscarCTes", {"protocolo " + carga + " 4", "tipoDocumentoRetorno " + ns(uriOf("Dominio.ObjetosDeValor.Embarcador.Enumeradores")) + " 0"}},
        {"ICTe", "EnviarArquivoXMLCTe", {"arquivo " + ns(Message) + " 0"}},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", {"chaveMDFe  4", "statusMDFe " + ns(uriOf("Dominio.Enumeradores")) + " 0", "protocolo  4",
                                                      "mensagemRetornoSefaz  4", "motivo  4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected{method(c.op)};
        expected.insert(expected.end(), c.params.begin(), c.params.end());
        expected.push_back(result(c.op));
        EXPECT_EQ(registrationsOf(c.iface, c.op), expected) << c.iface << "." << c.op;
    }
    // Both interfaces have an operation of this name, so the interface part of the action is what
    // keeps the two apart.
    EXPECT_EQ(soap::InvRegistry().find("ICargas")->soapAction("SolicitarCancelamentoDoPedido"), Default + "ICargas/SolicitarCancelamentoDoPedido");
    EXPECT_EQ(soap::InvRegistry().find("INFe")->soapAction("SolicitarCancelamentoDoPedido"), Default + "INFe/SolicitarCancelamentoDoPedido");
}

TEST(Registrations, TheTypeProceduresOfTheLargeUnitsKeepEveryClassPairAndItemName)
{
    // Every complex-type class comes before its element class, its item names in between, and
    // a base's classes before those of its extensions.
    for (const char* unit : {"WSCargas", "WSNFe", "WSCTe", "ApisulLog", "WSMDFe"}) {
        // Position of each class entry within the unit, keyed by the ClassInfo address so that
        // classes with equal XML names are not confused.
        std::map<const soap::ClassInfo*, std::size_t> at;
        std::size_t i = 0;
        for (const RegistryEntry* e : entriesOf(unit)) {
            ++i;
            if (e->operation != Operation::RegisterXSClass)
                continue;
            // Finds the ClassInfo behind the log entry, whose arguments are just texts. Unit and
            // class name select the right binding among those that share the XML name.
            for (const soap::TypeBinding* t : soap::RemClassRegistry().lookup(e->arguments[1], e->arguments[3].empty() ? e->arguments[2] : e->arguments[3]))
                if (t->unit == unit && t->name == e->arguments[2])
                    at[t->classInfo] = i;
        }
        for (const auto& [info, position] : at) {
            // An element class has its complex-type class as base, so this one comparison covers
            // both the class pairs and the extensions.
            if (info->base) {
                // The base has to be registered by the same unit. Checking that first also keeps
                // at[info->base] from inserting a new key while the map is being traversed.
                ASSERT_TRUE(at.count(info->base)) << unit << " " << info->name;
                EXPECT_LT(at[info->base], position) << unit << " " << info->name;
            }
        }
    }
}

TEST(Registrations, LoadingTwiceRegistersOnceAndUnloadingRemovesNothing)
{
    const std::size_t before = soap::registryLog().size();
    // This list leaves no trace in the registry log, so its address is kept: an unchanged pointer
    // at the end is the sign that the list was not replaced.
    services::boleto::ListaCampos* titulo = services::boleto::CamposTitulo.get();
    services::RegistraServicos();  // every init counter goes to -2: nothing registered
    EXPECT_EQ(soap::registryLog().size(), before);
    // Must balance the RegistraServicos above; otherwise the counters would stay one step too low
    // for the TearDown of the test environment.
    services::FinalizaServicos();  // back to -1: still loaded, nothing removed or freed
    EXPECT_EQ(soap::registryLog().size(), before);
    EXPECT_NE(soap::InvRegistry().find("ICargas"), nullptr);
    EXPECT_EQ(services::boleto::CamposTitulo.get(), titulo);
    EXPECT_EQ(*services::contractUnit("WSCargas")->initCount, -1);
}

}
