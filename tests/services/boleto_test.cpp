/*
 * Checks the five global field lists, the routine that frees a list, and the load and unload calls
 * that fill and empty the globals. A list maps a string key, by position, to an object that holds
 * a data set column, a JSON name and a value kind. The tests share these globals: the first needs
 * them loaded, and the last unloads them and has to leave them filled again for any test that runs
 * after it in the same process.
 */
#include "services/boleto/de_dados_para_json.hpp"

#include <gtest/gtest.h>

namespace {

using namespace services::boleto;

TEST(Boleto, ListsHoldTheirEntriesInOrderWithKeysAndKinds)
{
    // The globals are null after an unload, so this stops the test before one is dereferenced.
    ASSERT_TRUE(CamposTitulo && CamposImpressao && CamposCedente && CamposConta && CamposConvenio);
    EXPECT_EQ(CamposTitulo->Count(), 58);
    EXPECT_EQ(CamposImpressao->Count(), 1);
    EXPECT_EQ(CamposCedente->Count(), 11);
    EXPECT_EQ(CamposConta->Count(), 10);
    EXPECT_EQ(CamposConvenio->Count(), 15);

    // Holds a reference into a global list, so a case is valid only while the lists stay loaded.
    struct Case {
        const ListaCampos& lista;
        int index;
        const char* key;
        const char* column;
        const char* json;
        TJSONTipoCampo kind;
    };
    const Case cases[] = {
        {*CamposTitulo, 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
        {*CamposTitulo, 22, "VALOR", "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
        {*CamposTitulo, 25, "", "", "TituloCodDesconto", TJSONTipoCampo::tpString},
        {*CamposTitulo, 57, "", "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
        {*CamposImpressao, 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger},
        {*CamposCedente, 0, "CedenteRazaoSocial", "", "", TJSONTipoCampo::tpString},
        {*CamposConta, 8, "ContaValidacaoAtiva", "", "", TJSONTipoCampo::tpBoolean},
        {*CamposConvenio, 8, "Conta", "", "", TJSONTipoCampo::tpInteger},
        {*CamposConvenio, 14, "ConvenioNossoNumeroBanco", "", "", TJSONTipoCampo::tpBoolean},
    };
    for (const Case& c : cases) {
        // The key is checked apart from the names in the object, since they can differ: the first
        // entry of CamposCedente has a key but an empty column and an empty JSON name.
        EXPECT_EQ(c.lista.Strings(c.index), c.key) << c.index;
        const TDeDadosParaJSON* o = c.lista.Objects(c.index);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->NomeColunaDataSet(), c.column) << c.index;
        EXPECT_EQ(o->NomeColunaAPI(), c.json) << c.index;
        EXPECT_EQ(o->TipoDoCampoJSON(), c.kind) << c.index;
    }
    // Entries 14, 17, 18, 25, 35, 36 and 38 use the JSON key as their column.
    for (int n : {14, 17, 18, 25, 35, 36, 38})
        EXPECT_EQ(CamposTitulo->Objects(n - 1)->NomeColunaDataSet(), CamposTitulo->Objects(n - 1)->NomeColunaAPI()) << n;
    // Several entries share the empty key: a lookup finds the first of them.
    EXPECT_EQ(CamposTitulo->IndexOf(""), 25);
    EXPECT_EQ(CamposTitulo->IndexOf("MULTA"), 36);
    // An unknown key gives -1, not an exception.
    EXPECT_EQ(CamposTitulo->IndexOf("NAO_EXISTE"), -1);
}

TEST(Boleto, FreeingAListGoesOnPastAnObjectThatFails)
{
    auto lista = std::make_unique<ListaCampos>();
    for (const char* key : {"A", "B", "C"})
        lista->Add(key, std::make_unique<TDeDadosParaJSON>(key, key, TJSONTipoCampo::tpString));
    std::vector<std::string> destroyed;
    // The callback takes ownership of each object, so the object is gone when the callback ends,
    // even by a throw. The exception for B must neither stop the loop nor reach the caller: C
    // still follows and the variable ends up null.
    LiberaLista(lista, [&](std::unique_ptr<TDeDadosParaJSON> o) {
        const std::string key = o->NomeColunaAPI();
        // Noted before the throw, so that B appears in the list too.
        destroyed.push_back(key);
        if (key == "B")
            throw std::runtime_error("falha ao destruir");
    });
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(lista, nullptr);
    std::unique_ptr<ListaCampos> vazia;
    LiberaLista(vazia);  // an empty variable: nothing happens
    EXPECT_EQ(vazia, nullptr);
}

TEST(Boleto, UnloadFreesTheListsOnlyAfterALoad)
{
    UDeDadosParaJSON_Finalization();  // after the load of the run: frees the five lists
    EXPECT_FALSE(CamposTitulo || CamposImpressao || CamposCedente || CamposConta || CamposConvenio);
    UDeDadosParaJSON_Finalization();  // no load before it: frees nothing, fails nothing
    EXPECT_EQ(CamposTitulo, nullptr);
    UDeDadosParaJSON_Initialization();  // the counter was moved on by the extra unload
    EXPECT_EQ(CamposTitulo, nullptr);
    // Two unloads need two loads: the first only makes up for the extra unload, and this one fills
    // the lists.
    UDeDadosParaJSON_Initialization();
    ASSERT_NE(CamposTitulo, nullptr);
    EXPECT_EQ(CamposTitulo->Count(), 58);
    EXPECT_EQ(CamposConvenio->Count(), 15);
}

}
