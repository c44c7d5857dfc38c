// Block C of layouts 010 to 013, the groups under each goods document: its items with their
// principal products, its analytic lines with the poverty fund, its book observations with the
// adjustments, and the check of key 16; and what the older layouts write of them.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

class ItensC : public BlocoC {
protected:
    explicit ItensC(std::string codigo = "013") : BlocoC(std::move(codigo))
    {
        exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1");
        exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
             " codigo_ajuste_dif_aliquota) VALUES (1, 'USO E CONSUMO', 'MS10000001'), (2, 'SEM CODIGO', NULL)");
    }

    // An entry of category `categoria` with one item of rate differential 5% on 100,00.
    void entradaComDifal(int id, int categoria)
    {
        nota(id, 0, "categoria = " + std::to_string(categoria));
        item(id, 1, "diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5,"
                    " valor_icms_diferencial = 5");
    }

    void observacao(int id, int nota, const std::string& texto)
    {
        exec("INSERT INTO telva_fis.observacao_livro VALUES (" + std::to_string(id) + ", " + std::to_string(nota) + ", "
             + texto + ")");
    }

    Strings campo(const std::string& code, std::size_t field) const
    {
        Strings out;
        for (const auto& line : withCode(linhas(), code))
            out.push_back(line.field(field));
        return out;
    }
};

TEST_F(ItensC, ItemsByTheirPrincipalProductsNumberedAsWritten)
{
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('602', 'BISCOITO' || chr(9) || ' CX 12', 601, 'CX', 1, '2010-01-01')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (603, 'BOLACHA', 'P', '603', 'CX', 1, 'A', '2010-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('603', 'BOLACHA CX', 603, 'CX', 0, '2010-01-01')");
    nota(5001, 1, "modelo = '01'");
    item(5001, 1, "quantidade = 1.23456");
    item(5001, 2, "quantidade = 0.0004");
    item(5001, 3, "codigo_material = 603, codigo_produto = '603'");
    item(5001, 4);

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C160", "C190"), (Strings{"C170", "C172", "C170", "C172", "C170", "C172", "C170", "C172"}));
    EXPECT_EQ(campo("C170", 2), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(campo("C170", 4), (Strings{"BISCOITO CX 24", "BISCOITO CX 12", "BISCOITO CX 24", "BISCOITO CX 12"}));
    EXPECT_EQ(campo("C170", 5), (Strings{"1,23400", "1,23400", "2,00000", "2,00000"}));
    EXPECT_EQ(withCode(linhas(), "C172")[0].fields, (Strings{"C172", "0", "0", "0"}));
}

TEST_F(ItensC, EachAnalyticLineIsFollowedByThePovertyFundOfTheDocument)
{
    nota(5002, 1, "id_entidade = 50");
    item(5002, 1, "valor_fcp_uf_destino = 1.5");
    item(5002, 2, "cst_icms = '70', cfop = '6102', valor_fcp_uf_destino = 0.5");
    // A document with interstate DIFAL reports its fund in C101 instead.
    nota(5003, 1);
    item(5003, 1, "valor_fcp_uf_destino = 1, valor_icms_inter_uf_destino = 2, aliq_icms_interna_uf_destino = 18");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C170", "C170", "C190", "C191", "C191", "C190", "C191", "C191",
                       "C100", "C101", "C170", "C190"}));
    const auto fundos = withCode(linhas(), "C191");
    EXPECT_EQ(fundos[0].fields, (Strings{"C191", "2,00", "0,00", "0,00"}));
    EXPECT_EQ(fundos[1].fields, (Strings{"C191", "2,00", "2,00", "0,00"}));
}

TEST_F(ItensC, AdjustmentsFollowTheFirstBookObservationOfTheDocument)
{
    entradaComDifal(5004, 1);
    observacao(11, 5004, "'PRIMEIRA'");
    observacao(12, 5004, "'SEGUNDA' || chr(13) || chr(10) || 'LINHA'");
    observacao(13, 5004, "NULL");
    // Without a book observation (one of blanks and line breaks is none) the entry takes the
    // rate-differential text the file generates, listed in 0460, and its adjustment under it.
    entradaComDifal(5006, 1);
    observacao(19, 5006, "'  ' || chr(13) || chr(10)");
    // Fundersul of an exit before March 2019: no adjustment, and no text generated for it.
    exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
    nota(5007, 1, "categoria = 1");
    item(5007, 1, "valor_fundersul = 3");
    observacao(14, 5007, "'FUNDERSUL'");
    nota(5008, 1, "categoria = 1");
    item(5008, 1, "valor_fundersul = 3");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C170", "C190", "C195", "C197", "C195", "C100", "C170", "C190", "C195", "C197",
                       "C100", "C170", "C190", "C195", "C100", "C170", "C190"}));
    const auto observacoes = withCode(linhas(), "C195");
    EXPECT_EQ(observacoes[1].fields, (Strings{"C195", "000012", "SEGUNDA  LINHA"}));
    const std::string texto = "Diferencial de al\xEDquota do ICMS";
    EXPECT_EQ(observacoes[2].fields, (Strings{"C195", "DIFALQ", texto}));
    const auto ajustes = withCode(linhas(), "C197");
    ASSERT_EQ(ajustes.size(), 2u);
    for (const auto& ajuste : ajustes)
        EXPECT_EQ(ajuste.fields, (Strings{"C197", "MS10000001", "", "601", "100,00", "5,00", "0,00", "5,00"}));
    EXPECT_EQ(campo("0460", 2), (Strings{"000011", "000012", "000014", "DIFALQ"}));
    EXPECT_EQ(campo("0460", 3).back(), texto);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 16"), "0");
}

// From March 2019 layout 013 writes the Fundersul of an exit's items in C197 under its first book
// observation; an exit without one takes the Fundersul text the file generates, listed in 0460,
// so that the adjustment is in the file as the closing counts it, with an order category or
// without (the closing asks for none).
TEST_F(ItensC, FromMarch2019AnExitWithFundersulAndNoObservationTakesTheFundersulText)
{
    noMes(3);
    exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
    nota(5020, 1, "categoria = 1");
    item(5020, 1, "valor_fundersul = 3");
    nota(5021, 1, "categoria = 1");
    item(5021, 1, "valor_fundersul = 2");
    observacao(30, 5021, "'FUNDERSUL'");
    nota(5022, 1);
    item(5022, 1, "valor_fundersul = 4");
    // The closing's Fundersul entry, which E116 pays.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, efd_gia) VALUES"
         " (90, 'FUNDERSUL', 'D', 0, 1)");
    exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_historico_fundersul, codigo_ajuste_fundersul)"
         " VALUES (1, 90, 'MS050002')");
    exec("SELECT pkg_apuracao_icms.apurar_fundersul(1, data_inicial, data_final, 10, 0, 1)"
         " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C170", "C190", "C195", "C197", "C100", "C170", "C190", "C195", "C197",
                       "C100", "C170", "C190", "C195", "C197"}));
    const std::string texto = "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL";
    const auto observacoes = withCode(linhas(), "C195");
    ASSERT_EQ(observacoes.size(), 3u);
    EXPECT_EQ(observacoes[0].fields, (Strings{"C195", "FUNDER", texto}));
    EXPECT_EQ(observacoes[1].fields, (Strings{"C195", "000030", "FUNDERSUL"}));
    EXPECT_EQ(observacoes[2].fields, (Strings{"C195", "FUNDER", texto}));
    const auto ajustes = withCode(linhas(), "C197");
    ASSERT_EQ(ajustes.size(), 3u);
    EXPECT_EQ(ajustes[0].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "3,00", "0,00"}));
    EXPECT_EQ(ajustes[1].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "2,00", "0,00"}));
    EXPECT_EQ(ajustes[2].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "4,00", "0,00"}));
    EXPECT_EQ(campo("0460", 2), (Strings{"000030", "FUNDER"}));
    EXPECT_EQ(campo("0460", 3), (Strings{"FUNDERSUL", texto}));
}

// A book observation or a document's own of blanks and line breaks is no observation in any
// layout: 0460 and 0450 do not list it, C195 and C110 do not carry it.
class ObservacaoEmBranco : public ItensC, public testing::WithParamInterface<const char*> {
protected:
    ObservacaoEmBranco() : ItensC(GetParam()) {}
};

TEST_P(ObservacaoEmBranco, IsNeitherListedNorNamed)
{
    nota(5010, 1, "observacoes = chr(13) || chr(10)");
    item(5010, 1);
    observacao(20, 5010, "'   '");
    observacao(21, 5010, "chr(13) || chr(10)");
    observacao(22, 5010, "' ' || chr(10) || ' '");
    nota(5011, 1, "observacoes = ' ' || chr(10) || '  '");
    item(5011, 1);
    observacao(23, 5011, "' VALE ' || chr(10)");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C170", "C190", "C100", "C170", "C190", "C195"}));
    EXPECT_EQ(campo("0450", 2), Strings{});
    EXPECT_EQ(campo("C195", 2), (Strings{"000023"}));
    EXPECT_EQ(campo("0460", 2), (Strings{"000023"}));
    EXPECT_EQ(campo("0460", 3), (Strings{"VALE"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ObservacaoEmBranco, testing::Values("010", "011", "012", "013"),
                         [](const auto& info) { return std::string("L") + info.param; });

// An NFC-e exit has no items in the file whatever its items ask for: the guide writes no C170
// under a C100 of model 65.
class ItensNfce : public ItensC, public testing::WithParamInterface<const char*> {
protected:
    ItensNfce() : ItensC(GetParam()) {}
};

TEST_P(ItensNfce, AnNfceExitHasNoItems)
{
    nota(5012, 1, "modelo = '65'");
    item(5012, 1, "geraregistroitem = 1");
    nota(5013, 1);
    item(5013, 1, "geraregistroitem = 1");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C190", "C100", "C170", "C190"}));
    EXPECT_EQ(withCode(linhas(), "C100")[0].field(5), "65");
}

INSTANTIATE_TEST_SUITE_P(Layouts, ItensNfce, testing::Values("010", "011", "012", "013"),
                         [](const auto& info) { return std::string("L") + info.param; });

// What C170 takes from the registers where the document item lacks it, in every layout.
class ItemDoCadastro : public ItensC, public testing::WithParamInterface<const char*> {
protected:
    ItemDoCadastro() : ItensC(GetParam()) {}
};

// An exit of a material the sales module has no product for (a raw material sold or returned):
// C170 names it by its material, as an entry's item, and 0200 lists that code.
TEST_P(ItemDoCadastro, AnExitOfAMaterialWithoutProductNamesItsMaterial)
{
    nota(5014, 1, "modelo = '01'");
    item(5014, 1, "codigo_material = 501, codigo_produto = NULL, unidade_medida = 'KG'");

    gera();

    esperaGuia();
    EXPECT_EQ(campo("C170", 3), (Strings{"M501"}));
    EXPECT_EQ(campo("0200", 2), (Strings{"M501"}));
}

// An item stored without a unit: C170 writes the unit of its material's product, which 0190 lists.
TEST_P(ItemDoCadastro, AnItemWithoutUnitTakesTheUnitOfItsProduct)
{
    nota(5015, 1, "modelo = '01'");
    item(5015, 1, "unidade_medida = NULL");

    gera();

    esperaGuia();
    EXPECT_EQ(campo("C170", 6), (Strings{"CX"}));
    EXPECT_EQ(campo("0190", 2), (Strings{"CX"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ItemDoCadastro, testing::Values("010", "011", "012", "013"),
                         [](const auto& info) { return std::string("L") + info.param; });

TEST_F(ItensC, ADifferentialWithoutAdjustmentCodeIsReportedOncePerItemAndObservation)
{
    entradaComDifal(5005, 2);
    item(5005, 2, "diferencial_aliquota_icms = 5, valor_icms_diferencial = 1");
    observacao(15, 5005, "'DIFAL'");
    observacao(16, 5005, "'DIFAL 2'");

    gera();

    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',') FROM telva.clausula_in"
                     " WHERE chave = 16"),
              "5005,5005,5005,5005");
    EXPECT_EQ(campo("C197", 2), (Strings{"", ""}));
}

// What the layouts before 013 write of the items and adjustments.
struct DiferencaItens {
    std::string leiaute;
    std::string indMov;
    std::string codCta;
    std::size_t linhasC191;
    Strings c197;  // empty: no C197 (nor key 16)
};

class ItensLeiaute : public ItensC, public testing::WithParamInterface<DiferencaItens> {
protected:
    ItensLeiaute() : ItensC(GetParam().leiaute) {}
};

TEST_P(ItensLeiaute, MovementAccountFundAndAdjustmentsByLayout)
{
    entradaComDifal(5008, 1);
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '1.01.03', valor_fcp_uf_destino = 1 WHERE id_nota_fiscal = 5008");
    // Layouts 011 and 012 carry the differential as ICMS of C197, a credit of the settlement.
    if (leiaute == "011" || leiaute == "012")
        creditosDosDocumentos = "5";
    observacao(17, 5008, "'USO E CONSUMO'");

    gera();

    esperaGuia();
    const EfdLine itemLine = withCode(linhas(), "C170")[0];
    EXPECT_EQ(itemLine.field(9), GetParam().indMov);
    EXPECT_EQ(itemLine.field(37), GetParam().codCta);
    // The account C170 names is listed in 0500.
    EXPECT_EQ(campos("0500", 6), GetParam().codCta.empty() ? Strings{} : Strings{GetParam().codCta});
    EXPECT_EQ(withCode(linhas(), "C191").size(), GetParam().linhasC191);
    const auto ajustes = withCode(linhas(), "C197");
    if (GetParam().c197.empty()) {
        EXPECT_TRUE(ajustes.empty());
    } else {
        ASSERT_EQ(ajustes.size(), 1u);
        EXPECT_EQ(ajustes[0].fields, GetParam().c197);
    }

    // A differential whose category has no code goes to key 16 from layout 011 on.
    entradaComDifal(5009, 2);
    observacao(18, 5009, "'SEM CODIGO'");
    gera();

    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 16"), GetParam().c197.empty() ? "0" : "1");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ItensLeiaute,
    testing::Values(DiferencaItens{"010", "1", "", 0, {}},
                    DiferencaItens{"011", "1", "", 0, {"C197", "MS10000001", "", "601", "100,00", "5,00", "5,00", "0,00"}},
                    DiferencaItens{"012", "0", "1.01.03", 0,
                                   {"C197", "MS10000001", "", "601", "100,00", "5,00", "5,00", "0,00"}},
                    DiferencaItens{"013", "0", "1.01.03", 1,
                                   {"C197", "MS10000001", "", "601", "100,00", "5,00", "0,00", "5,00"}}),
    [](const auto& info) { return info.param.leiaute; });

}
}
