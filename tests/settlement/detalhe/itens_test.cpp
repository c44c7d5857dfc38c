// The two routines other pages call on invoice items: the marked items into scratch-list key
// 99, and the stored presumed-credit values of one item.

#include "detalhe_fixture.hpp"

#include "platform/ui/tab_pages.hpp"

namespace detalhetest {
namespace {

// Seeds one March invoice with four items that both tests share. Item 10 has every presumed-credit
// column filled, items 11 and 12 have none, and item 4294967306 has only the adjustment code.
class Itens : public DetalheTest {
protected:
    Itens()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        historico(5, 'C', 0);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao) VALUES (1, 11, 1, '55', 1, '2024-03-10')");
        // The last key is 2^32 + 10, so cutting it to 32 bits would turn it into 10, the key of
        // the first item, and the tests would notice the mix-up.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop,"
             " cod_ajuste_credito_presumido, id_historico_cred_presumido, aliquota_credito_presumido,"
             " valor_credito_presumido, base_credito_presumido)"
             " VALUES (10, 1, 1, '5101', 'MS020001', 5, 2.5, 25, 1000), (11, 1, 2, '5101', NULL, NULL, NULL, NULL, NULL),"
             " (12, 1, 3, '5102', NULL, NULL, NULL, NULL, NULL),"
             " (4294967306, 1, 4, '5102', 'MS020002', NULL, NULL, NULL, NULL)");
    }
};

TEST_F(Itens, MarkedExitItemsGoToKey99InDisplayOrder)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    db::Query& saidas = *janela->Q_NotaSaidaICMS;
    ASSERT_EQ(saidas.recordCount(), 4);
    // Item 11 stays unmarked, so a count of 3 out of 4 rows proves that the mark decides. The
    // query below sorts by numero itself, so the marking order does not affect the expected text.
    for (long long item : {12LL, 10LL, 4294967306LL}) {
        ASSERT_TRUE(saidas.locate("id_item_nota", {db::Variant(item)}));
        saidas.edit();
        saidas.fieldByName("selecionado").setAsInteger(1);
        saidas.post();
    }
    EXPECT_EQ(janela->GravaItensSelecionados("S"), 3);
    // Keys beyond 32 bits go whole.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(numero AS bigint) AS varchar), ',' ORDER BY numero)"
                     " FROM telva.clausula_in WHERE chave = 99"),
              "10,12,4294967306");
    // Nothing is marked among the entries: the key is emptied.
    EXPECT_EQ(janela->GravaItensSelecionados("E"), 0);
    // The three keys stored by the "S" call must be gone although the "E" call had nothing to put
    // in their place.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 99"), "0");
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    foto("itens-saida");
}

TEST_F(Itens, StoredPresumedCreditOfAnItemIsReadBack)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    settlement::TF_ApuracaoIcmsIPIDetalhe::DadosCreditoPresumido dados;
    // A sentinel text tells "left alone" from "written as blank": item 0 must not touch the
    // struct.
    dados.vCodAjusteDoc = "intocado";
    janela->BuscaDadosAlterados(0, dados);
    EXPECT_EQ(dados.vCodAjusteDoc, "intocado");
    janela->BuscaDadosAlterados(10, dados);
    EXPECT_EQ(dados.vCodAjusteDoc, "MS020001");
    EXPECT_EQ(dados.vHistorico.toInt(), 5);
    EXPECT_EQ(dados.vAliquota.toString(), db::Variant(db::Currency::parse("2.5")).toString());
    EXPECT_EQ(dados.vValor.toInt(), 25);
    // Cut to 32 bits, this key would read item 10 and leave MS020001 in place.
    janela->BuscaDadosAlterados(4294967306LL, dados);
    EXPECT_EQ(dados.vCodAjusteDoc, "MS020002");
    // The struct is reused, so null columns must overwrite what the previous item left: the code
    // becomes an empty string and the base a null Variant.
    janela->BuscaDadosAlterados(11, dados);
    EXPECT_EQ(dados.vCodAjusteDoc, "");
    EXPECT_TRUE(dados.vBase.isNull());
    foto("itens-credito-presumido");
}

}
}
