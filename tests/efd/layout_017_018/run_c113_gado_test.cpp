// The documents that C113 cites for cattle purchases, on a small fixture of the January 2024
// settlement: under the entry note of a cattle settlement, the rural producers' notes of its
// purchase order; under a complementary note of a settlement, the settlement's own note, whose
// participant block 0 lists even when that note is of an earlier month.

#include "tests/efd/engine/valid_identifiers.hpp"
#include "tests/efd/layout_017_018/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

class C113Gado : public Run018 {
protected:
    C113Gado()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (600, 'PRODUTOR RURAL UM', 'F', '52998224725', NULL, 'MS'),"
             " (601, 'COMERCIO TESTE LTDA', 'J', '11.222.333/0001-81', '283456787', 'MS'),"
             " (602, 'PRODUTOR DE DEZEMBRO', 'F', '11144477735', NULL, 'MS')");
        exec("INSERT INTO telva_pec.propriedade_rural (id_propriedade_rural, nome, inscricao_produtor)"
             " VALUES (600, 'FAZENDA UM', '283456781')");
        exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao, operacao) VALUES"
             " ('5101', 'VENDA', 'S'), ('1101', 'COMPRA', 'E')"
             " ON CONFLICT (cfop) DO UPDATE SET operacao = EXCLUDED.operacao");
        exec("INSERT INTO telva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) VALUES (600, 1), (601, 1)");
        // Settlement 600 of January: its entry note 960, and a complementary note 962 of no
        // complement category. Settlement 601 of December: its note 959, complemented by 961.
        nota(9600, 960, "2024-01-10", 600, "Acerto 600");
        nota(9599, 959, "2023-12-15", 602, "Acerto 601");
        nota(9601, 961, "2024-01-12", 600, "Complemento do acerto 601");
        nota(9602, 962, "2024-01-13", 600, "Complemento sem categoria");
        exec("INSERT INTO telva_pec.acerto (id_acerto, codigo_empresa, id_ordem_compra_gado, id_nota_fiscal) VALUES"
             " (600, 1, 600, 9600), (601, 1, 601, 9599)");
        exec("INSERT INTO telva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, id_nota_fiscal, tipo_nota,"
             " categoria_complemento) VALUES (1, 600, 9600, 'J', NULL), (2, 600, 9602, 'C', NULL),"
             " (3, 601, 9599, 'J', NULL), (4, 601, 9601, 'C', 1)");
    }

    // An own entry NF-e of company 1 entered on its issue day, with an item and an observation.
    void nota(int id, int documento, const std::string& dia, int entidade, const std::string& observacao)
    {
        const std::string n = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada,"
             " id_entidade, situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos,"
             " observacoes) VALUES (" + n + ", 1, 0, 0, " + n + ", '55', '1', " + std::to_string(documento) +
             ", lpad('" + n + "', 44, '5'), '" + dia + "', '" + dia + "', " + std::to_string(entidade) +
             ", 'A', 1, 0, 100, 100, '" + observacao + "')");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms,"
             " base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins) VALUES (" + n + "1, " +
             n + ", 1, 77, 'P77', 'BOVINO', 'UN', 2, 100, 100, '1101', '051', 0, 0, 0, '03', '70', '70')");
    }

    // A producer note of purchase order `ordem`, issued on day `id` of January, series 1; `modelo`
    // and `cfop` are SQL literals. An NF-e (model 5) carries the key its issuer gave it.
    void notaProdutor(int id, int ordem, const std::string& numero, const std::string& modelo,
                      const std::string& cfop, int entidade, int propriedade = 600)
    {
        const std::string emitente = entidade == 600 ? "00052998224725" : "11222333000181";
        const std::string chave = modelo == "5" ? "'" + accessKey("50", "2401", emitente, "55", 1, std::stoll(numero)) + "'"
                                                : "NULL";
        exec("INSERT INTO telva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,"
             " id_propriedade_rural, numero_nota_fiscal_produtor, id_entidade, modelo, serie, data_emissao,"
             " chave_acesso, cfop) VALUES (" + std::to_string(id) + ", " + std::to_string(ordem) + ", " +
             std::to_string(propriedade) + ", '" + numero + "', " + std::to_string(entidade) + ", " + modelo +
             ", '1', '2024-01-0" + std::to_string(id) + "', " + chave + ", " + cfop + ")");
    }

    static std::vector<Campos> c113(const std::vector<EfdLine>& lines)
    {
        std::vector<Campos> campos;
        for (const EfdLine& line : lines)
            if (line.code() == "C113")
                campos.push_back(line.fields);
        return campos;
    }
};

TEST_F(C113Gado, TheEntryNoteOfACattleSettlementCitesTheProducersNotesOfItsOrder)
{
    // operation and issuer, model and key by the producer note; the participant is the entry note's
    notaProdutor(1, 600, "11", "5", "'5101'", 600);     // producer NF-e: "55" with its key
    notaProdutor(2, 600, "22", "4", "'1101'", 601);     // an entry nature, issued by the company itself
    notaProdutor(3, 600, "33", "1", "NULL", 600);       // other models two digits wide
    notaProdutor(4, 600, "44", "NULL", "'5101'", 600);  // no model: the producer note "04"
    notaProdutor(5, 600, "55", "7", "'5101'", 600);     // model 7 is no fiscal document
    notaProdutor(6, 601, "66", "5", "'5101'", 600);     // another settlement's order
    notaProdutor(7, 600, "77", "5", "'5101'", 600, 699);  // a property that does not exist

    gera();

    EXPECT_EQ(c113(daNota("960")),
              (std::vector<Campos>{{"C113", "1", "1", "600", "55", "1", "", "11", "01012024",
                                    accessKey("50", "2401", "00052998224725", "55", 1, 11)},
                                   {"C113", "0", "0", "600", "04", "1", "", "22", "02012024", ""},
                                   {"C113", "1", "1", "600", "01", "1", "", "33", "03012024", ""},
                                   {"C113", "1", "1", "600", "04", "1", "", "44", "04012024", ""}}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(C113Gado, AComplementaryNoteCitesTheSettlementsOwnNoteWhoseParticipantIsListed)
{
    gera();

    EXPECT_EQ(c113(daNota("961")),
              (std::vector<Campos>{{"C113", "0", "0", "602", "55", "1", "", "959", "15122023",
                                    chaveDe(9599)}}));
    // Without a complement category the note cites nothing, and the settlement's note cites
    // no complement.
    EXPECT_TRUE(c113(daNota("962")).empty());
    EXPECT_TRUE(c113(daNota("960")).empty());
    bool listado = false;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        listado = listado || line.field(2) == "602";
    EXPECT_TRUE(listado);
}

}
}
