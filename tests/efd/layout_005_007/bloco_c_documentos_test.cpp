// Block C of layouts 005 to 007, the goods documents: the fields of C100 by layout, the children
// of a document and where C113 to C115 go, the models and situations these layouts
// do not exclude, the lengths of C115, and the registers they write as layout 010 does.

#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

#include <algorithm>

namespace efdtest {
namespace {

std::string codigo(const testing::TestParamInfo<std::string>& info)
{
    return "L" + info.param;
}

class DocumentosC : public BlocoC005_007, public testing::WithParamInterface<std::string> {
protected:
    DocumentosC() : BlocoC005_007(GetParam()) {}

    std::string data(int d) const { return dia(d).substr(8, 2) + dia(d).substr(5, 2) + dia(d).substr(0, 4); }
};

TEST_P(DocumentosC, TheFieldsOfTheDocumentsByLayout)
{
    // An NFC-e routed to C100, with the payment and freight told both ways.
    nota(4001, 1, "modelo = '65', forma_pagamento = 1, modalidade_frete = 0, ind_pgto = '2', identificador_frete = '9'");
    item(4001, 1, "total_item = 120");
    // An exit with a discount: its goods are its items in every layout.
    nota(4002, 1);
    item(4002, 1, "total_item = 130, valor_desconto = 0.5");
    // An entry issued by the supplier, freight by the recipient.
    nota(4003, 0, "modalidade_frete = 1");
    item(4003, 1);
    // A voided NF-e of the series that the company keeps for raw-material entries, and a voided
    // NFC-e, which these layouts do not list.
    exec("INSERT INTO telva_ven.parametros (codigo_empresa, serie, serie_materia_prima) VALUES (1, '1', '7')");
    exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
         " numero_final, data_criacao) VALUES (1, 1, '7', 3001, 3001, '" + dia(20) + "')");
    exec("INSERT INTO telva_pdv.inutilizacao_nfce VALUES (1, 1, '5', 3004, 3004, '" + dia(21) + "')");

    gera();

    esperaRegras();
    const std::string& l = leiaute;
    const auto notas = withCode(linhas(), "C100");
    const auto chave = [&](int nota) {
        return scalar("SELECT chave_acesso FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(nota));
    };
    ASSERT_EQ(notas.size(), 4u);
    // The guides of 007 and 006 know the NFC-e: it names no participant, has no freight and leaves
    // ST, IPI, PIS and COFINS blank. That of 005 does not: there it is a model 55 without the key
    // of a model 65, with the freight its document tells.
    const bool nfce = l != "005";
    EXPECT_EQ(notas[0].fields,
              (Strings{"C100", "1", "0", nfce ? "" : "70", nfce ? "65" : "55", "00", "1", "4001",
                       nfce ? chave(4001) : "", data(10), data(10), "100,00",
                       l == "005" ? "2" : "1", "0,00", "0", l == "007" ? "120,00" : "100,00", "9",
                       "0,00", "0", "0,00", "100,00", "12,00", nfce ? "" : "0,00", nfce ? "" : "0,00",
                       nfce ? "" : "0,00", nfce ? "" : "0,00", nfce ? "" : "0,00", nfce ? "" : "0", nfce ? "" : "0"}));
    EXPECT_EQ(notas[1].field(16), "130,00");
    // Before April 2012 a third party's key is not written.
    EXPECT_EQ(notas[2].field(9), l == "005" ? "" : chave(4003));
    EXPECT_EQ(notas[2].field(17), l == "005" ? "1" : "2");
    EXPECT_EQ(notas[3].fields, (Strings{"C100", "1", "0", "", "55", "05", "7", "3001", "", "", "", "", "", "", "", "",
                                        "", "", "", "", "", "", "", "", "", "", "", "", ""}));

    // Situation 08 keeps its date, not its values, which the guide requires (so this file is not
    // held against it).
    nota(4004, 1, "cod_sit = '08'");
    item(4004, 1);
    gera();

    const EfdLine regime = withCode(linhas(), "C100")[3];
    EXPECT_EQ(regime.field(8), "4004");
    EXPECT_EQ(regime.field(10), data(10));
    EXPECT_EQ(regime.field(11), "");
    EXPECT_EQ(regime.field(12), "");
}

TEST_P(DocumentosC, TheChildrenOfEachDocument)
{
    // A return of a sale with its observation, referring to the exit it returns.
    nota(5001, 0, "origem = 'DS', observacoes = 'DEVOLUCAO DE VENDA'");
    item(5001, 1);
    nota(5002, 1, "documento = 77, id_entidade = 50");
    item(5002, 1);
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 5001, 5002)");
    // Two sales of a point of sale's coupon, the second with an observation.
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789012345678999', 1)");
    for (const int nota : {5003, 5004})
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal) VALUES (" + std::to_string(nota) + ", 1, 1, '1234567', '" + dia(9) + "')");
    nota(5003, 1);
    item(5003, 1);
    nota(5004, 1, "observacoes = 'CUPOM 1234567'");
    item(5004, 1);

    gera();

    esperaRegras();
    // C113 to C115 only under an observation, as the guide puts them: the coupon of the document
    // without observation stands under a C110 of its own.
    esperaRegras();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C110", "C113", "C170", "C190", "C100", "C170", "C190", "C100", "C110", "C114", "C170",
                       "C190", "C100", "C110", "C114", "C170", "C190"}));
    // 007 lists the document returned, 005 and 006 the return itself.
    EXPECT_EQ(linha("C113").fields, leiaute == "007"
                                        ? (Strings{"C113", "1", "0", "50", "55", "1", "", "77", data(10)})
                                        : (Strings{"C113", "0", "1", "70", "55", "1", "", "5001", data(10)}));
    EXPECT_EQ(withCode(linhas(), "C114").back().fields,
              (Strings{"C114", "2D", leiaute == "007" ? "BE0123456789012345678" : "BE012345678901234567", "001", "123456",
                       data(9)}));
}

TEST_P(DocumentosC, NeitherNfceNorCancelledExitsAreLeftOut)
{
    // An NFC-e with its observation, book observation and service taxes.
    nota(6001, 1, "modelo = '65', observacoes = 'NFC-E'");
    item(6001, 1);
    exec("INSERT INTO telva_fis.observacao_livro VALUES (1, 6001, 'OBSERVACAO' || chr(13) || chr(10) || 'DO LIVRO')");
    exec("INSERT INTO telva_fis.tributacao_saida VALUES (1, 600101, 11, 100, 5)");
    // Model 01 exits with volumes unknown, one of them cancelled.
    nota(6002, 1, "modelo = '01', placa = 'ABC1234', uf_placa = 'MS'");
    item(6002, 1);
    nota(6003, 1, "modelo = '01', placa = 'ABC1234', uf_placa = 'MS', situacao_nfe = 'C'");
    item(6003, 1);

    gera();

    esperaRegras();
    // From 006 on, whose guides know the model, the NFC-e has only its analytic lines and book
    // observations; in 005 it is a model 55 with every child.
    const std::vector<EfdLine> bloco = linhas();
    Strings filhos;
    for (auto line = std::find_if(bloco.begin(), bloco.end(), [](const EfdLine& l) { return l.code() == "C100"; });
         line != bloco.end() && (filhos.empty() || line->code() != "C100"); ++line)
        filhos.push_back(line->code());
    if (leiaute == "005") {
        EXPECT_EQ(filhos, (Strings{"C100", "C110", "C130", "C170", "C190", "C195"}));
        EXPECT_EQ(linha("C110").fields, (Strings{"C110", "006001", "NFC-E"}));
        EXPECT_EQ(linha("C130").fields, (Strings{"C130", "100", "100", "5", "0", "0", "0", "0"}));
    } else {
        EXPECT_EQ(filhos, (Strings{"C100", "C190", "C195"}));
    }
    EXPECT_EQ(linha("C195").fields, (Strings{"C195", "000001", "OBSERVACAO  DO LIVRO"}));
    // An unknown number of volumes or weight is 0 in every layout; 005 and 006 keep the cancelled exit.
    const auto volumes = withCode(linhas(), "C160");
    ASSERT_EQ(volumes.size(), leiaute == "007" ? 1u : 2u);
    for (const EfdLine& volume : volumes)
        EXPECT_EQ(volume.fields, (Strings{"C160", "70", "ABC1234", "0", "0,00", "0,00", "MS"}));
}

TEST_P(DocumentosC, ThePlaceOfDeliveryIsCutToTheGuidesLengths)
{
    // A registration of the company and one of the customer longer than the guide's 14 digits.
    exec("UPDATE telva_fis.empresa SET inscricao_estadual = '28.345.678-9012345'");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110.042.490.114.777' WHERE id_entidade = 70");
    exec("INSERT INTO telva_fin.local_entrega VALUES (1, '79002000')");
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, id_local_entrega) VALUES (1, 1)");
    nota(8001, 1, "modelo = '01', sequencial_pedido = 1, observacoes = 'ENTREGA'");
    item(8001, 1);

    gera();

    // The registrations of 0000 and 0150 stay as long as stored; C115 cuts its own.
    EXPECT_EQ(linha("C115").fields, (Strings{"C115", "0", "11222333000181", "28345678901234", "", "5002704",
                                             "22333444000181", "11004249011477", "", "5002704"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DocumentosC, testing::Values("005", "006", "007"), codigo);

// The bills and the items are those of layout 010: every payable by its own value and due date,
// not the part of it that a supplier's advance paid, nor a due date moved to the document's; the
// items always moved and without account.
class DocumentosComo010 : public BlocoC005_007 {
protected:
    DocumentosComo010() : BlocoC005_007("005") {}
};

TEST_F(DocumentosComo010, BillsAndItemsAreWrittenAsLayout010WritesThem)
{
    nota(7001, 0, "modelo = '01'");
    item(7001, 1, "ind_mov = 0, cod_cta_item = '1.1.01'");
    exec("INSERT INTO telva_fin.titulo_pagar VALUES (81, 1, 'P1', 'BOL', '" + dia(5) + "', 100)");
    exec("INSERT INTO telva_mat.vencimentos_nota VALUES (1, 7001, 81, '" + dia(5) + "', 30)");
    exec("INSERT INTO telva_fin.adiantamento_fornecedor VALUES (1, 81)");

    gera();

    esperaRegras();
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C140", "C141", "C170", "C190"}));
    EXPECT_EQ(linha("C140").fields, (Strings{"C140", "1", "99", "", "P1", "1", "100,00"}));
    EXPECT_EQ(linha("C141").fields, (Strings{"C141", "1", "05012012", "100,00"}));
    const EfdLine c170 = linha("C170");
    EXPECT_EQ(c170.field(9), "1");
    EXPECT_EQ(c170.field(37), "");
}

}
}
