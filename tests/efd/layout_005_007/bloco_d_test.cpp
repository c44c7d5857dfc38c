// Block D of layouts 005 to 007, read back against the guide of each layout: no D101 at all, the
// items and route of model 07 only, and in 005 and 006 the CT-e key of an issued document built
// from its own number when it has freight records, the older list of voided numbers and D160's
// numbers kept whole; 005 writes the freight indicator as the document stores it and has no D195.

#include "tests/efd/layout_005_007/blocos_de_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

#include <algorithm>

namespace efdtest {
namespace {

struct DiferencaD {
    const char* leiaute;
    const char* indFrtEmitido;   // the issued model 07 document: stored "9", modality 0
    const char* indFrtRecebido;  // the received one: stored "2", modality 0
    const char* tpCte07;         // the model 07 document has a freight record
    const char* chave57;         // the D100 key of the issued CT-e with two freight records
    const char* chaveCancelada;  // that of a cancelled CT-e with one
};

class BlocoD005_007 : public BlocosDE005_007, public testing::WithParamInterface<DiferencaD> {
protected:
    BlocoD005_007() : BlocosDE005_007(GetParam().leiaute) {}

    std::string dataDo(int d) const { return (d < 10 ? "0" : "") + std::to_string(d) + inicio().substr(2); }

    void frete(int id, int nota, int numero, const std::string& remetente = "70")
    {
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete, serie,"
             " numero_ctrc, data_emissao, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total,"
             " id_entidade_remetente, id_entidade_destinatario) VALUES (" + std::to_string(id) + ", 1, "
             + std::to_string(nota) + ", '1', " + std::to_string(numero) + ", '" + dia(10) + "', 9002, 9003,"
             " 'ABC1234X', 'SP', 0, 80, " + remetente + ", 71)");
    }

    void periodo()
    {
        // An issued model 07 document with its route and an observation.
        documento({.id = 901, .tipo = 1, .entidade = 70, .modelo = "07", .registro = "D100"});
        frete(1, 901, 500);
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
             " (1234567, 901, ' PRIMEIRA ')");
        // Issued CT-e: one carried by two freight records, one cancelled; and a received model 07 document.
        documento({.id = 902, .tipo = 1, .entidade = 70, .modelo = "57", .registro = "D100"});
        frete(11, 902, 501);
        frete(12, 902, 502);
        documento({.id = 904, .tipo = 1, .entidade = 70, .modelo = "57", .registro = "D100", .situacaoNfe = "C"});
        frete(13, 904, 503);
        documento({.id = 905, .tipo = 0, .entidade = 71, .modelo = "07", .registro = "D100"});
        exec("UPDATE telva_nfe.nota_fiscal SET identificador_frete = CASE id_nota_fiscal WHEN 901 THEN '9' ELSE '2' END"
             " WHERE id_nota_fiscal IN (901, 905)");
        // Voided CT-e numbers of the company and of another one.
        exec("INSERT INTO telva_fis.inutilizacao_cte VALUES (1, 1, '" + dia(15) + "', '1', '77'),"
             " (2, 2, '" + dia(15) + "', '1', '78')");
    }
};

TEST_P(BlocoD005_007, TransportDocumentsWithTheChildrenOfTheirModels)
{
    periodo();

    gera();

    // One D100 per document, with the key of its own number, however many freight records carry it.
    esperaRegras();
    const DiferencaD& l = GetParam();
    const std::string data = dataDo(10);
    const std::string valores = "|100,00|1,50|";
    Linhas esperado{
        "|D001|0|",
        "|D100|1|0|70|07|00|1||901||" + data + "|" + data + "|" + l.tpCte07 + "|" + valores + l.indFrtEmitido
            + "|100,00|100,00|12,00|0,00|||",
        "|D110|1|601|100,00|0|",
        "|D120|3550308|4106902|ABC1234|SP|",
        "|D190|000|6101|12,00|100,00|100,00|12,00|0,00||",
    };
    // The guide of 005 has no observations of transport documents.
    const bool comObservacoes = std::string(l.leiaute) != "005";
    if (comObservacoes)
        esperado.push_back("|D195|234567|PRIMEIRA|");
    // Model 57 has neither items nor route here.
    const std::string chave = l.chave57;
    esperado.push_back("|D100|1|0|70|57|00|1||902|" + chave + "|" + data + "|" + data + "|"
                       + (chave.empty() ? "" : "0") + "|" + valores + "1|100,00|100,00|12,00|0,00|||");
    esperado.push_back("|D190|000|6101|12,00|100,00|100,00|12,00|0,00||");
    // Cancelled: the identification and the key only.
    esperado.push_back("|D100|1|0||57|02|1||904|" + std::string(l.chaveCancelada) + "|" + std::string(13, '|'));
    esperado.push_back("|D100|0|1|71|07|00|1||905||" + data + "|" + data + "||" + valores + l.indFrtRecebido
                       + "|100,00|100,00|12,00|0,00|||");
    esperado.push_back("|D190|000|2101|12,00|100,00|100,00|12,00|0,00||");
    // Only the company's own voided number.
    esperado.push_back("|D100|1|0||57|05|1||77|" + std::string(14, '|'));
    esperado.push_back("|D990|" + std::to_string(esperado.size() + 1) + "|");
    EXPECT_EQ(linhasDoBloco('D'), esperado);
    EXPECT_TRUE(withCode(linhas(), "D101").empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 2 AND caracter = 'D101'"), "0");
    EXPECT_EQ(scalar("SELECT string_agg(caracter || '=' || numero, ' ' ORDER BY caracter) FROM telva.clausula_in"
                     " WHERE chave = 2 AND caracter IN ('D100', 'D110', 'D120', 'D195')"),
              std::string("D100=5 D110=1 D120=1") + (comObservacoes ? " D195=1" : ""));
}

// D100 cites a document's text by the code the document keeps: 0450 lists the text under that
// code, and not the text of a document without one, which cites nothing.
TEST_P(BlocoD005_007, ATransportDocumentsTextIsListedUnderTheCodeItCites)
{
    documento({.id = 906, .tipo = 1, .entidade = 70, .modelo = "07", .registro = "D100"});
    documento({.id = 907, .tipo = 1, .entidade = 70, .modelo = "07", .registro = "D100"});
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'FRETE ' || id_nota_fiscal,"
         " cod_obs = CASE id_nota_fiscal WHEN 906 THEN '000501' END WHERE id_nota_fiscal IN (906, 907)");

    gera();

    esperaRegras();
    EXPECT_EQ(campos("D100", 22), (Linhas{"000501", ""}));
    EXPECT_EQ(campos("0450", 2), Linhas{"000501"});
    EXPECT_EQ(campos("0450", 3), Linhas{"FRETE 906"});
}

// A sender registration longer than the guide's 14 characters: 005 and 006 write it whole, which
// is the one thing the guide refuses in their file; 007 cuts it.
TEST_P(BlocoD005_007, CargoParticipantsOfARoadDocument)
{
    documento({.id = 903, .tipo = 1, .entidade = 70, .modelo = "8B", .registro = "D100"});
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, cep) VALUES (72, 72, 'REMETENTE LTDA', 'J', '22.333.444/0001-81', '110.042.490.114.778',"
         " 'SP', 9002, '01001000')");
    frete(21, 903, 600, "72");

    gera();

    const bool inteira = std::string(GetParam().leiaute) != "007";
    const std::string d160 = std::string("|D160||22333444000181|") + (inteira ? "110042490114778" : "11004249011477")
                             + "|3550308|33444555000181||4106902|";
    const Linhas bloco = linhasDoBloco('D');
    EXPECT_EQ(std::count(bloco.begin(), bloco.end(), d160), 1);
    EXPECT_EQ(problemasDoGuia(), inteira ? Linhas{"D160 field IE_REM: longer than 14: \"110042490114778\""} : Linhas{});
    EXPECT_EQ(problemasDasRegras(), Linhas{});
    expectValidFrame(linhas(), Blocos005_007);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BlocoD005_007,
    testing::Values(DiferencaD{"005", "9", "2", "0", "50120111222333000181570010000009021000000113",
                               "50120111222333000181570010000009041000000134"},
                    DiferencaD{"006", "1", "1", "0", "50120711222333000181570010000009021000000115",
                               "50120711222333000181570010000009041000000136"},
                    DiferencaD{"007", "1", "1", "", "", ""}),
    [](const testing::TestParamInfo<DiferencaD>& info) { return std::string("L") + info.param.leiaute; });

}
}
