// Block G of layouts 010 to 013 and the CIAP registers of block 0: a month with a good acquired
// in it, one acquired earlier and one written off in it, and exits taxed and exported.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>

namespace efdtest {
namespace {

class BlocoG : public Bloco0, public testing::WithParamInterface<const char*> {
protected:
    BlocoG() : Bloco0(GetParam())
    {
        const std::string ano = std::to_string(anoDe(leiaute));
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao,"
             " descricao, grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1,"
             " '2010-01-02')");
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2010-01-02')");
        exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
        // The entries that brought the goods: one in the period, one two years before it.
        nota(9301, 0, 71, ano + "-01-05", 1000, "NULL");
        item(9301, 1, "1000", "0", "0");
        nota(9302, 0, 70, std::to_string(anoDe(leiaute) - 2) + "-05-10", 2000, "NULL");
        item(9302, 1, "2000", "0", "0");
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem,"
             " id_objeto_custo, localizacao, vida_util, data_aquisicao, data_baixa, valor_original_ciap,"
             " sequencial_item_entrada, id_item_nota) VALUES"
             " (1, 1, 'NOVO', 'EMPACOTADORA', 1, 1, 'LINHA 1', 10, '" + ano + "-01-05', NULL, 480, 93011, 93011),"
             " (2, 1, 'VELHO', 'FURGAO', 1, 1, NULL, 5, '" + std::to_string(anoDe(leiaute) - 2) + "-05-12', NULL, 960,"
             " 93021, 93021),"
             " (3, 1, 'VENDIDO', 'FURGAO VENDIDO', 1, 1, NULL, 5, '" + std::to_string(anoDe(leiaute) - 2) + "-05-12', '"
             + ano + "-01-20', 1440, 93021, 93021)");
        exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
             " numero_parcela, ativo) VALUES (1, 1, '" + ano + "-01-31', 10, 1, 1), (2, 2, '" + ano + "-01-31', 20.009,"
             " 20, 1), (3, 3, '" + ano + "-01-31', 30, 20, 1)");
        // An export of three items worth 3000 in all, and a taxed sale whose base is 800.
        nota(9401, 1, 70, ano + "-01-12", 3000, "'exp'");
        for (int i = 1; i <= 3; ++i)
            item(9401, i, "1000", "0", "0");
        nota(9402, 1, 70, ano + "-01-13", 1000, "'ven'");
        item(9402, 1, "1000", "800", "96");
    }

    void nota(int id, int tipo, int entidade, const std::string& data, int total, const std::string& categoria)
    {
        // The key of its issuer: the company for an exit, entity 70 (SP) or 71 (PR) for an entry.
        const bool propria = tipo == 1;
        const std::string chave = accessKey(propria ? "50" : entidade == 70 ? "35" : "41",
                                            data.substr(2, 2) + data.substr(5, 2),
                                            propria ? "11222333000181" : entidade == 70 ? "22333444000181"
                                                                                        : "33444555000181",
                                            "55", "1", std::to_string(id));
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo,"
             " serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total,"
             " sub_operacao_categoria, chave_acesso, forma_pagamento, modalidade_frete) VALUES (" + std::to_string(id)
             + ", 1, " + std::to_string(tipo)
             + ", " + (tipo == 1 ? "0" : "1") + ", '55', ' 1 ', " + std::to_string(id) + ", '" + data + "', '" + data
             + "', " + std::to_string(entidade) + ", 'P', 'A', " + std::to_string(total) + ", " + categoria
             + ", '" + chave + "', 0, 9)");
    }

    void item(int nota, int numero, const std::string& total, const std::string& base, const std::string& icms)
    {
        const std::string id = std::to_string(nota) + std::to_string(numero);
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item,"
             " codigo_material, codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop,"
             " aliquota_icms, base_calculo_icms, valor_icms, cst_icms) VALUES (" + id + ", " + std::to_string(nota) + ", "
             + std::to_string(numero) + ", " + id + ", 601, '601', 'ITEM', 'CX', 1, " + total + ", " + total + ", '"
             + (nota >= 9400 ? "6101" : "2551") + "', 12, " + base + ", " + icms + ", '000')");
    }

    std::string codigosDoBloco(char bloco) const
    {
        std::string out;
        for (const auto& line : linhas())
            if (line.code()[0] == bloco)
                out += (out.empty() ? "" : " ") + line.code();
        return out;
    }
};

TEST_P(BlocoG, TheMonthsCreditsAndTheirGoodsFollowTheGuide)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const bool truncada = leiaute == "013";
    // The initial balance counts the goods acquired before the period; the share is the taxed
    // base and exports over every exit total, each export counted once.
    EXPECT_EQ(linha("G110").fields,
              (Strings{"G110", "0101" + std::to_string(anoDe(leiaute)), "3101" + std::to_string(anoDe(leiaute)),
                       "2400,00", truncada ? "60,00" : "60,01", "3800,00", "4000,00", "0,9500",
                       truncada ? "57,00" : "57,01", "0,00"}));
    // The written-off good: its BA and OT rows, without values, before its instalment. Layout 010
    // marks BA on the ledger rows of each good's last instalment, whatever its write-off.
    const std::string vp = truncada ? "20,00" : "20,01";
    if (leiaute == "010") {
        EXPECT_EQ(campos("G125", 2), (Strings{"NOVO", "NOVO", "VELHO", "VELHO", "VENDIDO", "VENDIDO", "VENDIDO"}));
        EXPECT_EQ(campos("G125", 4), (Strings{"BA", "IM", "BA", "SI", "BA", "OT", "SI"}));
        EXPECT_EQ(campos("G125", 10), (Strings{"0,00", "10,00", "0,00", vp, "0,00", "0,00", "30,00"}));
    } else {
        EXPECT_EQ(campos("G125", 2), (Strings{"NOVO", "VELHO", "VENDIDO", "VENDIDO", "VENDIDO"}));
        EXPECT_EQ(campos("G125", 4), (Strings{"IM", "SI", "BA", "OT", "SI"}));
        EXPECT_EQ(campos("G125", 9), (Strings{"001", "020", "000", "000", "020"}));
        EXPECT_EQ(campos("G125", 10), (Strings{"10,00", vp, "0,00", "0,00", "30,00"}));
        EXPECT_EQ(campos("G125", 5), (Strings{"480,00", "960,00", "0,00", "0,00", "1440,00"}));
    }
    EXPECT_EQ(campos("G125", 3)[leiaute == "010" ? 1 : 0], "0501" + std::to_string(anoDe(leiaute)));  // IM: acquired
    // No entry document under BA; the two goods of one entry item each get both of its items.
    EXPECT_EQ(campos("G130", 3), (Strings{"71", "70", "70", "70"}));
    EXPECT_EQ(campos("G130", 5), (Strings{"1", "1", "1", "1"}));
    EXPECT_EQ(campos("G140", 2), (Strings{"1", "1", "2", "1", "2", "1", "2"}));
    EXPECT_EQ(linha("G990").field(2), std::to_string(codigosDoBloco('G').size() / 5 + 1));
    EXPECT_EQ(linha("G001").field(2), "0");

    EXPECT_EQ(campos("0300", 2), (Strings{"NOVO", "VELHO", "VENDIDO"}));
    EXPECT_EQ(campos("0305", 4), (Strings{"120", "60", "60"}));
    EXPECT_EQ(campos("0500", 6), (Strings{"1.2.3.01"}));
    EXPECT_EQ(campos("0600", 3), (Strings{"CC-1"}));
}

// A taxed sale without a category (the ordinary sale) counts in the share as one of another
// category does.
TEST_P(BlocoG, ATaxedSaleWithoutACategoryCountsInTheShare)
{
    exec("UPDATE telva_nfe.nota_fiscal SET sub_operacao_categoria = NULL WHERE id_nota_fiscal = 9402");
    gera();

    EXPECT_EQ(linha("G110").field(6), "3800,00");
    EXPECT_EQ(linha("G110").field(8), "0,9500");
}

TEST_P(BlocoG, GoodsKnownByTheirEntryItemAloneAreListedInBlock0AsG130AndG140NameThem)
{
    // The goods bought two years before keep only the sequence of their entry item, of a
    // material and unit no document of the period names, from a party no document names.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (602, 'FURGAO', 'M', NULL, 'TON', 1, 'A',"
         " '2010-01-01')");
    exec("UPDATE telva_nfe.item_nota SET codigo_material = 602, codigo_produto = NULL, unidade_medida = 'TON'"
         " WHERE id_item_nota = 93021");
    const std::string ano = std::to_string(anoDe(leiaute) - 2);
    exec("UPDATE telva_nfe.nota_fiscal SET id_entidade = 72, chave_acesso = '"
         + accessKey("26", ano.substr(2, 2) + "05", "00012345678909", "55", "1", "9302")
         + "' WHERE id_nota_fiscal = 9302");
    exec("UPDATE telva_fis.bem SET id_item_nota = NULL WHERE id_bem IN (2, 3)");

    gera();

    // The entry moved to party 72, a person of another state, with the key of that party.
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(campos("G130", 3), (Strings{"71", "72", "72", "72"}));
    EXPECT_EQ(campos("G140", 3)[1], "M602");
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M602"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "TON"}));
    const Strings participantes = campos("0150", 2);
    EXPECT_NE(std::find(participantes.begin(), participantes.end(), "72"), participantes.end());
}

TEST_P(BlocoG, WithoutInstalmentsTheBlockAndTheAssetRegistersAreEmpty)
{
    exec("UPDATE telva_fis.conta_corrente_ciap SET data_movimento = data_movimento + INTERVAL '1 month'");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(codigosDoBloco('G'), "G001 G990");
    EXPECT_EQ(linha("G001").field(2), "1");
    EXPECT_EQ(linha("G990").field(2), "2");
    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

TEST_P(BlocoG, InstalmentsWithoutExitsAppropriateNothing)
{
    exec("DELETE FROM telva_nfe.item_nota WHERE id_nota_fiscal IN (9401, 9402)");
    exec("DELETE FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal IN (9401, 9402)");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    const EfdLine g110 = linha("G110");
    EXPECT_EQ(g110.field(6), "0,00");
    EXPECT_EQ(g110.field(7), "0,00");
    EXPECT_EQ(g110.field(8), "0,0000");
    EXPECT_EQ(g110.field(9), "0,00");
}

TEST_P(BlocoG, WithoutAQualifyingMovementTheBalanceAndTheInstalmentsAreZero)
{
    // Instalments of the period on inactive ledger rows of goods in use: layouts 011 to 013 list
    // no movement of them in G125, yet G110 has its row.
    exec("UPDATE telva_fis.conta_corrente_ciap SET ativo = 0");
    exec("UPDATE telva_fis.bem SET data_baixa = NULL");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    const EfdLine g110 = linha("G110");
    EXPECT_FALSE(g110.field(4).empty());
    EXPECT_FALSE(g110.field(5).empty());
    if (leiaute != "010") {
        EXPECT_TRUE(withCode(linhas(), "G125").empty());
        EXPECT_EQ(g110.field(4), "0,00");
        EXPECT_EQ(g110.field(5), "0,00");
    }
}

TEST_P(BlocoG, ExitsThatAddUpToNothingGiveAShareOfZero)
{
    exec("UPDATE telva_nfe.nota_fiscal SET valor_total = 0 WHERE id_nota_fiscal IN (9401, 9402)");
    exec("UPDATE telva_nfe.item_nota SET valor_icms = 0 WHERE id_nota_fiscal = 9402");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(linha("G110").field(8), "0,0000");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoG, testing::Values("010", "011", "012", "013"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
