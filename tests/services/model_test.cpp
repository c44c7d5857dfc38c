/*
 * Checks the generated contract classes: which fields count as written, who owns an object given
 * to a setter, in which order a tree of objects is destroyed, and what the static classInfo tables
 * say. Children move into their parent through unique_ptr or array setters, and resetting the
 * outermost owner destroys the whole tree. DestructionTrace listens through an observer that is
 * set and cleared by a free function, and notes the labels of the objects as they go. Two traces
 * must not overlap, because the end of one clears the observer.
 */
#include "services/generated/contracts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>

namespace {

namespace pamcard = services::contracts::pamcard_ns;
namespace tracking = services::contracts::tracking_ns;
namespace retorno = services::contracts::ApisulLog_Modelo_Retorno;
namespace modelo = services::contracts::ApisulLog_Integracao_Modelo;

// Records the order in which labelled objects are destroyed.
class DestructionTrace {
public:
    DestructionTrace()
    {
        // The observer keeps a pointer to this trace, so the trace must stay where it is for as
        // long as the observer is set.
        soap::setDestroyObserver([this](const soap::Remotable* r) {
            // Objects without a label are passed over, so a test sees only those it named.
            if (auto it = m_labels.find(r); it != m_labels.end())
                m_gone.push_back(it->second);
        });
    }
    // Without this a later destruction would call into a dead trace. Declare the trace before the
    // objects it follows: locals die in reverse order, so objects still alive at the end of the
    // scope are gone before it.
    ~DestructionTrace() { soap::setDestroyObserver({}); }

    template <class T>
    std::unique_ptr<T> make(std::string label)
    {
        auto p = std::make_unique<T>();
        // The key is the address as a Remotable pointer, the same form the observer receives, so
        // the lookup matches whatever the derived type is.
        m_labels[p.get()] = std::move(label);
        return p;
    }
    template <class T>
    T* label(T* p, std::string label)
    {
        m_labels[p] = std::move(label);
        return p;
    }
    const std::vector<std::string>& gone() const { return m_gone; }

private:
    std::map<const soap::Remotable*, std::string> m_labels;
    std::vector<std::string> m_gone;
};

// True if a const T offers Id_Specified(). It lets a test assert at compile time that the method
// does not exist, which a plain call could not express because it would not compile.
template <class T>
concept HasIdFlag = requires(const T& t) { t.Id_Specified(); };

TEST(ContractModel, WritingAnOptionalFieldMarksItAlsoWithEmptyZeroOrFalse)
{
    modelo::SMPModeloIntegracao2 smp;
    EXPECT_FALSE(smp.CNPJEmbarcador_Specified());
    EXPECT_FALSE(smp.AnoSMP_Specified());
    EXPECT_FALSE(smp.Motoristas_Specified());
    // The flag follows the call and not the value: an empty text, a zero and an empty list all
    // count as written, which keeps them apart from a field that was never set.
    smp.setCNPJEmbarcador("");
    smp.setAnoSMP(0);
    smp.setMotoristas({});
    EXPECT_TRUE(smp.CNPJEmbarcador_Specified());
    EXPECT_TRUE(smp.AnoSMP_Specified());
    EXPECT_TRUE(smp.Motoristas_Specified());
    EXPECT_FALSE(smp.NomeRota_Specified());  // never written: left out

    retorno::RetornoModelo2 r;
    r.setTransacaoOk(false);
    EXPECT_TRUE(r.TransacaoOk_Specified());
    r.setTransacaoOk(true);
    r.setTransacaoOk(false);
    EXPECT_TRUE(r.TransacaoOk_Specified());  // nothing clears a flag

    pamcard::requestTO request;
    EXPECT_FALSE(request.fields_Specified());
    (void)request.setfields({});
    EXPECT_TRUE(request.fields_Specified());

    // A required field has no flag: it is always written.
    static_assert(!HasIdFlag<tracking::Retorno2>);
    tracking::Retorno2 retornoRastreio;
    // A required field has a defined value before any write, here 0.
    EXPECT_EQ(retornoRastreio.Id(), 0);
    EXPECT_FALSE(retornoRastreio.Mensagem_Specified());
}

TEST(ContractModel, ObjectSetterHandsBackTheEarlierObject)
{
    DestructionTrace trace;
    auto smp = std::make_unique<modelo::SMPModeloIntegracao2>();
    auto first = trace.make<soap::XsDateTime>("first");
    soap::XsDateTime* firstRaw = first.get();
    // Nothing was held before, so the setter hands back null. The next call hands back the first
    // object together with its ownership; dropping that result would destroy it at once.
    EXPECT_EQ(smp->setDataInicioViagem(std::move(first)), nullptr);
    std::unique_ptr<soap::XsDateTime> back = smp->setDataInicioViagem(trace.make<soap::XsDateTime>("second"));
    EXPECT_EQ(back.get(), firstRaw);
    EXPECT_TRUE(smp->DataInicioViagem_Specified());
    // smp was made without a label, so its own destruction does not show in the trace.
    smp.reset();
    EXPECT_EQ(trace.gone(), (std::vector<std::string>{"second"}));  // the instance destroys only what it holds
    back.reset();
    EXPECT_EQ(trace.gone(), (std::vector<std::string>{"second", "first"}));
}

TEST(ContractModel, DerivedTypeDestroysItsOwnFieldsThenRunsItsBase)
{
    // Runs once with the complex-type class and once with the element class derived from it; both
    // must give the same order. The trace is new in each round, so labels do not mix.
    for (bool elementClass : {false, true}) {
        DestructionTrace trace;
        std::unique_ptr<retorno::RetornoMensagemModelo2> result =
            elementClass ? std::unique_ptr<retorno::RetornoMensagemModelo2>(trace.make<retorno::RetornoMensagemModelo>("result"))
                         : trace.make<retorno::RetornoMensagemModelo2>("result");
        retorno::ArrayOfRetornoMensagem erros, avisos, sucessos;
        erros.push_back(trace.make<retorno::RetornoMensagem2>("erro 0"));
        avisos.push_back(trace.make<retorno::RetornoMensagem2>("aviso 0"));
        avisos.push_back(nullptr);  // an empty slot is skipped
        avisos.push_back(trace.make<retorno::RetornoMensagem2>("aviso 2"));
        sucessos.push_back(trace.make<retorno::RetornoMensagem2>("sucesso 0"));
        (void)result->setMensagensErro(std::move(erros));
        (void)result->setMensagensAviso(std::move(avisos));
        (void)result->setMensagensSucesso(std::move(sucessos));
        // The pointer has the base type in both rounds, so the element class is destroyed through
        // its base here.
        result.reset();
        // Errors were set first but go last of the three lists: the order belongs to the classes,
        // not to the setter calls. Within a list it follows the index, and "result" is reported
        // after everything it held.
        EXPECT_EQ(trace.gone(), (std::vector<std::string>{"aviso 0", "aviso 2", "sucesso 0", "erro 0", "result"}))
            << (elementClass ? "element class" : "complex-type class");
    }
}

TEST(ContractModel, ArraysOfObjectsGoBeforeSingleObjectsAndNestedListsDepthFirst)
{
    DestructionTrace trace;
    // The type can hold a list of its own kind, which gives the nesting this test needs.
    auto outer = trace.make<modelo::SMPPontoDocumentoSMPModeloIntegracao2>("outer");
    auto inner = trace.make<modelo::SMPPontoDocumentoSMPModeloIntegracao2>("inner");
    modelo::ArrayOfSMPPontoDocumentoSMPModeloIntegracao innerList;
    innerList.push_back(trace.make<modelo::SMPPontoDocumentoSMPModeloIntegracao2>("inner.0"));
    (void)inner->setListDocumentoSMP(std::move(innerList));
    (void)inner->setValor(trace.make<soap::XsDecimal>("inner.valor"));
    modelo::ArrayOfSMPPontoDocumentoSMPModeloIntegracao list;
    // The inner object is complete before it moves into the list; after the move the local pointer
    // is null and must not be used.
    list.push_back(std::move(inner));
    list.push_back(trace.make<modelo::SMPPontoDocumentoSMPModeloIntegracao2>("sibling"));
    (void)outer->setListDocumentoSMP(std::move(list));
    (void)outer->setValor(trace.make<soap::XsDecimal>("outer.valor"));
    outer.reset();
    // The outer list goes first, element by element: inner loses its own list (inner.0), then its
    // value, then is reported itself, and only then does sibling follow. The outer value and the
    // outer object come last.
    EXPECT_EQ(trace.gone(), (std::vector<std::string>{"inner.0", "inner.valor", "inner", "sibling", "outer.valor", "outer"}));
}

TEST(ContractModel, TripDestroysDeliveriesInvoicesAndItemsThenItsOwnObjects)
{
    DestructionTrace trace;
    // The tree is built from the inside out, since each child has to be moved into its parent.
    auto nota = trace.make<tracking::NotaFiscal>("nota");
    tracking::ArrayOfItem itens;
    itens.push_back(trace.make<tracking::Item>("item"));
    (void)nota->setItens(std::move(itens));
    tracking::ArrayOfNotaFiscal notas;
    notas.push_back(std::move(nota));
    auto entrega = trace.make<tracking::Entrega>("entrega");
    (void)entrega->setNotasFiscais(std::move(notas));
    tracking::ArrayOfEntrega entregas;
    entregas.push_back(std::move(entrega));
    auto viagem = trace.make<tracking::Viagem>("viagem");
    (void)viagem->setEntregas(std::move(entregas));
    (void)viagem->setPeso(trace.make<soap::XsDecimal>("peso"));
    (void)viagem->setEstimativaInicio(trace.make<soap::XsDateTime>("estimativa"));
    viagem.reset();
    // The deepest object goes first: item, nota, entrega. Of the two single objects estimativa
    // goes before peso, although peso was set first.
    EXPECT_EQ(trace.gone(), (std::vector<std::string>{"item", "nota", "entrega", "estimativa", "peso", "viagem"}));
}

TEST(ContractModel, EnvelopeObjetoIsNillableUnlessItsPayloadIsAPlainValue)
{
    namespace vuv = services::contracts::VUV_WebService;
    // Gives the options of the field named Objeto, or -1 if the class lists none. As -1 equals
    // none of the expected values, a missing field fails the check.
    const auto objeto = [](const soap::ClassInfo& c) {
        const auto it = std::find_if(c.fields.begin(), c.fields.end(), [](const soap::FieldInfo& f) { return f.xmlName == "Objeto"; });
        return it == c.fields.end() ? -1 : it->options;
    };
    EXPECT_EQ(objeto(vuv::RetornoOfboolean2::classInfo), soap::XmlOptional);
    EXPECT_EQ(objeto(vuv::RetornoOfint2::classInfo), soap::XmlOptional);
    EXPECT_EQ(objeto(vuv::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::classInfo), soap::XmlOptional);
    EXPECT_EQ(objeto(vuv::RetornoOfStatusMDFeCgwIm_SdB2::classInfo), soap::XmlOptional);
    // A string is treated like the object payload below it and may be nil, unlike the boolean and
    // int payloads above.
    EXPECT_EQ(objeto(vuv::RetornoOfstring2::classInfo), soap::XmlOptional | soap::XmlNillable);
    EXPECT_EQ(objeto(vuv::RetornoOfCargaVQbIXuKl2::classInfo), soap::XmlOptional | soap::XmlNillable);
    std::vector<std::string_view> names;
    for (const soap::FieldInfo& f : vuv::RetornoOfCTepIzbOyUQ2::classInfo.fields)
        names.push_back(f.xmlName);
    // Also fixes the position of Objeto at index 3, which the checks below read directly.
    EXPECT_EQ(names, (std::vector<std::string_view>{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
    // The two CTe envelopes carry the CTe of two namespaces.
    EXPECT_EQ(vuv::RetornoOfCTepIzbOyUQ2::classInfo.fields[3].typeName,
              "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe}CTe");
    EXPECT_EQ(vuv::RetornoOfCTe_S2VakUsz2::classInfo.fields[3].typeName,
              "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe}CTe");
}

TEST(ContractModel, DocumentFieldGivesUpItsReference)
{
    auto document = std::make_shared<const soap::XmlDocument>("<xs:schema/>");
    {
        tracking::ReturnDataset withSchema;
        withSchema.setschema(document);
        // One reference is held here and one by withSchema. The count drops back to 1 after the
        // block only if the destructor gives its reference up.
        EXPECT_EQ(document.use_count(), 2);
        tracking::ReturnDataset2 empty;  // no schema element: nothing to release
        EXPECT_EQ(empty.schema(), nullptr);
    }
    EXPECT_EQ(document.use_count(), 1);
}

TEST(ContractModel, ElementClassAddsNothingToItsComplexType)
{
    static_assert(std::is_base_of_v<tracking::Retorno2, tracking::Retorno>);
    // Equal sizes show that the element class brings no data members of its own.
    static_assert(sizeof(tracking::Retorno) == sizeof(tracking::Retorno2));
    static_assert(std::is_base_of_v<soap::SoapHeader, services::contracts::default_ns::SoapLogin2>);
    const soap::ClassInfo& element = tracking::Retorno::classInfo;
    EXPECT_TRUE(element.elementClass);
    EXPECT_EQ(element.base, &tracking::Retorno2::classInfo);
    // The element class lists no fields, so code that wants them has to follow base to the complex
    // type.
    EXPECT_TRUE(element.fields.empty());
    // Name and namespace are the same for both classes and cannot tell them apart; the
    // elementClass flag does.
    EXPECT_EQ(element.xmlName, tracking::Retorno2::classInfo.xmlName);
    EXPECT_EQ(element.namespaceUri, tracking::Retorno2::classInfo.namespaceUri);
}

TEST(ContractModel, TypeInformationKeepsFieldOrderKindsAndItemNames)
{
    const soap::ClassInfo& request = pamcard::requestTO::classInfo;
    // Stops the test on a wrong count, before the fields are read by index.
    ASSERT_EQ(request.fields.size(), 2u);
    EXPECT_EQ(request.fields[0].xmlName, "context");
    EXPECT_EQ(request.fields[0].options, soap::XmlOptional | soap::XmlUnqualified);
    EXPECT_EQ(request.fields[1].member, "Ffields");
    EXPECT_EQ(request.fields[1].kind, soap::FieldKind::Array);
    EXPECT_EQ(request.fields[1].options, 15);
    EXPECT_EQ(request.fields[1].itemName, "fields");
    EXPECT_EQ(request.fields[1].typeName, "{http://pagamento-frete.invalid/}responseTO");
    // A derived type's own fields only; the base's come from its base.
    const soap::ClassInfo& derived = services::contracts::ApisulLog_Negocio_Integracao_Modelo_Retorno::RetornoInserePreSMP2::classInfo;
    // The link leads to the complex-type class and not to its element class. Code that needs the
    // complete field list has to walk these base links.
    EXPECT_EQ(derived.base, &retorno::RetornoMensagemModelo2::classInfo);
    ASSERT_EQ(derived.fields.size(), 2u);
    EXPECT_EQ(derived.fields[0].xmlName, "AnoSMP");
    EXPECT_EQ(derived.fields[0].kind, soap::FieldKind::Short);
}

}
