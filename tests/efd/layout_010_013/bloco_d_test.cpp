// Block D of layouts 010 to 013: transport documents (issued CT-e, road cargo, received, a voided
// number, a cancelled CT-e) and communication services, read back against the guide of the
// layout, with the children each model has and what layouts 010 and 011 leave out.

#include "tests/efd/layout_010_013/bloco_de_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>

namespace efdtest {
namespace {

class BlocoD : public Bloco0 {
protected:
    explicit BlocoD(std::string leiaute = "013") : Bloco0(std::move(leiaute)) {}

    std::string ano() const { return std::to_string(anoDe(leiaute)); }
    // The key of the company's CT-e of series 1 numbered `numero`, issued in January.
    std::string chave57(int numero) const
    {
        return accessKey("50", ano().substr(2) + "01", "11222333000181", "57", "1", std::to_string(numero));
    }
    std::string dia(int mes, int d) const
    {
        return "'" + ano() + "-" + (mes < 10 ? "0" : "") + std::to_string(mes) + "-" + (d < 10 ? "0" : "")
               + std::to_string(d) + "'";
    }

    // A document of block D with one item (the fixture's), routed to `registro`.
    void transporte(int id, int tipo, int entidade, const std::string& modelo, const std::string& registro,
                    const std::string& situacaoNfe = "A")
    {
        documento({.id = id, .tipo = tipo, .entidade = entidade, .material = "601", .produto = "601",
                   .unidade = "CX", .ncm = "'19053100'", .situacaoNfe = situacaoNfe, .modelo = modelo});
        exec("UPDATE telva_nfe.nota_fiscal SET registro_efd = '" + registro + "', sequencial_nota = " + std::to_string(id)
             + ", modalidade_frete = 0 WHERE id_nota_fiscal = " + std::to_string(id));
        exec("UPDATE telva_nfe.item_nota SET cst_icms = '000', base_calculo_icms = 100, valor_icms = 12,"
             " valor_desconto = 1.5 WHERE id_nota_fiscal = " + std::to_string(id));
    }

    void periodo()
    {
        exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('01001000', 9002, 'SP'), ('80010000', 9003, 'PR')");
        exec("UPDATE telva_ven.entidade SET cep = '01001000' WHERE id_entidade = 70");
        exec("UPDATE telva_ven.entidade SET cep = '80010000', rg_inscricao = 'ISENTO' WHERE id_entidade = 71");
        // An issued CT-e to a final consumer in SP: two item rows with the interstate values.
        transporte(901, 1, 70, "57", "D100");
        exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, chave_acesso) VALUES"
             " (1, 1, 901, '" + chave57(901) + "')");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms,"
             " cst_icms) VALUES (90102, 901, 2, 601, '601', 'ITEM', 'CX', 1, 50, 50, '6101', 12, '190')");
        exec("UPDATE telva_nfe.item_nota SET valor_icms_inter_uf_destino = 5, aliq_icms_interna_uf_destino = 18,"
             " valor_fcp_uf_destino = 1, valor_icms_inter_uf_remetente = 2 WHERE id_nota_fiscal = 901");
        // A road cargo document (8B) with its freight record and the invoice it carries.
        transporte(902, 1, 71, "8B", "D100");
        transporte(904, 1, 71, "55", "C100");
        exec("UPDATE telva_nfe.nota_fiscal SET quantidade_volumes = 3, peso_bruto = 120.456, peso_liquido = 100,"
             " total_produtos = 90 WHERE id_nota_fiscal = 904");
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete,"
             " id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, valor_sec_cat,"
             " valor_pedagio, id_entidade_remetente, id_entidade_destinatario, sequencial_nota_saida) VALUES"
             " (1, 1, 902, 9002, 9003, 'ABC1234X', 'SP', 0, 80, 2, 3, 70, 71, 904)");
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
             " (1234567, 902, 'PRIMEIRA' || chr(13) || chr(10) || 'SEGUNDA')");
        // A cancelled issued CT-e keeps its key and its municipalities.
        transporte(903, 1, 70, "57", "D100", "C");
        exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, chave_acesso) VALUES"
             " (2, 1, 903, '" + chave57(903) + "')");
        // Received model 07: one issued before the period and entered in it, one entered after it.
        transporte(905, 0, 71, "07", "D100");
        exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '" + std::to_string(anoDe(leiaute) - 1)
             + "-12-28', municipio_origem_frete = 4106902, municipio_destino_frete = 5002704"
               " WHERE id_nota_fiscal = 905");
        transporte(906, 0, 71, "07", "D100");
        exec("UPDATE telva_nfe.nota_fiscal SET data_saida_entrada = " + dia(2, 2) + " WHERE id_nota_fiscal = 906");
        // A voided CT-e number of the period.
        exec("INSERT INTO telva_fis.inutilizacao_cte VALUES (1, 1, " + dia(1, 15) + ", '1', '77')");
        // Communication services: one received, one issued (profile A), one received without entry date.
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'A' WHERE codigo_empresa = 1");
        transporte(907, 0, 71, "21", "D500");
        transporte(908, 1, 70, "22", "D500");
        transporte(909, 0, 71, "21", "D500");
        exec("UPDATE telva_nfe.nota_fiscal SET data_saida_entrada = NULL WHERE id_nota_fiscal = 909");
    }
};

class BlocoD013 : public BlocoD {};

TEST_F(BlocoD013, TransportAndServiceDocumentsWithTheChildrenOfTheirModels)
{
    periodo();

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const std::string a = ano();
    EXPECT_EQ(linhasDoBloco(linhas(), 'D'), (Strings{
        "|D001|0|",
        "|D100|1|0|70|57|00|1||901|" + chave57(901) + "|1001" + a + "|1001" + a
            + "|0||100,00|1,50|1|100,00|100,00|12,00|0,00|||5002704|3550308|",
        // Two qualifying item rows: two equal lines.
        "|D101|1,00|5,00|2,00|",
        "|D101|1,00|5,00|2,00|",
        // The origin digit of CST 190 is dropped, and its base counts 0.
        "|D190|000|6101|12,00|100,00|100,00|12,00|0,00||",
        "|D190|090|6101|12,00|50,00|0,00|0,00|0,00||",
        // Cancelled: the identification, the key and the municipalities of model 57.
        "|D100|1|0||57|02|1||903|" + chave57(903) + "||||||||||||||5002704|3550308|",
        "|D100|1|0|71|8B|00|1||902||1001" + a + "|1001" + a + "|||100,00|1,50|1|100,00|100,00|12,00|0,00|||||",
        "|D130|||1|3550308|4106902|ABC1234|80,00|2,00||3,00||80,00|SP|",
        // The recipient is "ISENTO": no registration.
        "|D160||22333444000181|110042490114|3550308|33444555000181||4106902|",
        "|D162|55|1|904|1001" + a + "|100,00|90,00|3|120,45|100,00|",
        "|D190|000|6101|12,00|100,00|100,00|12,00|0,00||",
        "|D195|234567|PRIMEIRA  SEGUNDA|",
        // Received: issued before the period and entered in it; no items of its own (D110, D120).
        "|D100|0|1|71|07|00|1||905||2812" + std::to_string(anoDe(leiaute) - 1) + "|1001" + a
            + "|||100,00|1,50|1|100,00|100,00|12,00|0,00|||||",
        "|D190|000|2101|12,00|100,00|100,00|12,00|0,00||",
        // The voided number.
        "|D100|1|0||57|05|1||77|||||||||||||||||",
        // The received service (the one without entry date is left out), then the issued one.
        "|D500|0|1|71|21|00|1||907|1001" + a + "|1001" + a + "|100,00|1,50|100,00|0|0|0|100,00|12,00||0,00|0,00||1|",
        "|D590|000|2101|12,00|100,00|100,00|12,00|0,00|0,00|0,00||",
        "|D500|1|0|70|22|00|1||908|1001" + a + "|1001" + a + "|100,00|1,50|100,00|0|0|0|100,00|12,00||0,00|0,00||1|",
        "|D510|1|601||1,000|CX|100,00|1,50|000|6101|100,00|12,00|12,00|0,00|0,00|0|70|0,00|0,00||",
        "|D590|000|6101|12,00|100,00|100,00|12,00|0,00|0,00|0,00||",
        "|D990|22|",
    }));
}

TEST_F(BlocoD013, AServiceDocumentAloneGivesMovementAndStoresNoTransportCounts)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A' WHERE codigo_empresa = 1");
    transporte(908, 1, 70, "22", "D500");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(linha("D001").field(2), "0");
    EXPECT_TRUE(withCode(linhas(), "D100").empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 2 AND caracter IN ('D100', 'D101')"), "0");
}

TEST_F(BlocoD013, ADocumentIsOneLineWhateverTheAccountsOfItsItems)
{
    periodo();
    // One item with an account, the other without: still one D100 of the whole document.
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '1.01' WHERE id_item_nota = 90102");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    std::vector<EfdLine> documento;
    for (const EfdLine& line : withCode(linhas(), "D100"))
        if (line.field(9) == "901")
            documento.push_back(line);
    ASSERT_EQ(documento.size(), 1u);
    EXPECT_EQ(documento[0].field(23), "1.01");
    EXPECT_EQ(documento[0].field(18), "100,00");  // VL_BC_ICMS of both items
    EXPECT_EQ(withCode(linhas(), "D101").size(), 2u);
    EXPECT_EQ(withCode(linhas(), "D190").size(), 4u);
}

// Layouts 010 and 011: D100 without the municipalities, and no account code in D100 and D500.
class BlocoDLeiautes : public BlocoD, public testing::WithParamInterface<const char*> {
protected:
    BlocoDLeiautes() : BlocoD(GetParam()) {}
};

TEST_P(BlocoDLeiautes, OlderLayoutsWriteD100WithoutTheMunicipalities)
{
    periodo();
    // Two account codes on the items of one document: one line all the same.
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '1.01' WHERE id_item_nota IN (90102, 90701)");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    for (const EfdLine& line : withCode(linhas(), "D100"))
        EXPECT_EQ(line.fields.size(), 23u);
    const Strings numeros = campos("D100", 9);
    EXPECT_EQ(std::count(numeros.begin(), numeros.end(), "901"), 1);
    for (const std::string& cta : campos("D100", 23))
        EXPECT_EQ(cta, "");
    for (const std::string& cta : campos("D500", 23))
        EXPECT_EQ(cta, "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoDLeiautes, testing::Values("010", "011"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
