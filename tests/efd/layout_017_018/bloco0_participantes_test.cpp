// The participants that come from outside the documents: the bank agencies of the card-sale
// bank credits, and the producer registration of natural persons from their rural properties.

#include "tests/efd/layout_017_018/bloco0_fixture.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(Bloco0, BankAgenciesOfCardSaleCreditsAreParticipants)
{
    // An ordinary document gives the participant table an entry of its own, so the test also shows
    // the agencies listed after it.
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    exec("UPDATE telva_fis.empresa SET gerar_registro_1601 = 1, mov_manuais_1601 = 1 WHERE codigo_empresa = 1");
    // 5 is the bank history that all four movements below carry.
    exec("INSERT INTO telva_fis.empresa_historico_bancario_efd VALUES (1, 5)");
    exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen) VALUES (1, 'BRASIL', '1058'), (2, 'PARAGUAI', '5860')");
    // Agencies 1 and 2 share a CNPJ (one participant); 3 is abroad; 4 has no credit in the period.
    exec("INSERT INTO telva_fin.agencia (id_agencia, cnpj, nome, endereco, numero, bairro, id_cidade, uf, id_pais) VALUES"
         " (1, '00360305000104', 'BANCO UM AG CENTRO', 'AV PAULISTA', '1000', 'BELA VISTA', 9002, 'SP', 1),"
         " (2, '360305000104', 'BANCO UM AG 2', 'RUA X', '1', 'SE', 9002, 'SP', 1),"
         " (3, '12345678000195', 'BANCO DO LAGO', 'CALLE 1', '2', 'CENTRO', 9002, '', 2),"
         " (4, '99888777000363', 'BANCO PARADO', 'RUA Z', '3', 'CENTRO', 9002, 'SP', 1)");
    // Movement 4 differs in its date, 2024-02-01, one day past the period, and so agency 4 must
    // appear in neither register.
    exec("INSERT INTO telva_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_agencia,"
         " id_historico_bancario, tipo, origem, data_movimento, valor) VALUES"
         " (1, 1, 1, 5, 'C', 'B', '2024-01-10', 50), (2, 1, 2, 5, 'C', 'B', '2024-01-11', 25),"
         " (3, 1, 3, 5, 'C', 'B', '2024-01-12', 10), (4, 1, 4, 5, 'C', 'B', '2024-02-01', 10)");

    gera();

    // The participant code is the CNPJ without leading zeros: 00360305000104 and 360305000104 both
    // become 360305000104, which merges agencies 1 and 2 into one line.
    EXPECT_EQ(campos("1601", 2), (Strings{"360305000104", "12345678000195"}));
    EXPECT_EQ(campos("0150", 2), (Strings{"70", "360305000104", "12345678000195"}));
    const auto agencias = withCode(linhas(), "0150");
    // Guards the indexing of the second and third lines below.
    ASSERT_EQ(agencias.size(), 3u);
    const auto& banco = agencias[1];
    const auto& exterior = agencias[2];
    // Of the two agencies merged under this code, agency 1 supplies the name and address.
    EXPECT_EQ(banco.field(3), "BANCO UM AG CENTRO");
    // The country code is filled with zeros to five digits, 1058 to 01058.
    EXPECT_EQ(banco.field(4), "01058");
    // Unlike the code in field 2, the CNPJ field keeps all fourteen digits.
    EXPECT_EQ(banco.field(5), "00360305000104");
    EXPECT_EQ(banco.field(8), "3550308");
    EXPECT_EQ(banco.field(10), "AV PAULISTA");
    EXPECT_EQ(exterior.field(4), "05860");
    EXPECT_EQ(exterior.field(5), "");  // no CNPJ or city abroad
    EXPECT_EQ(exterior.field(8), "");
    expectValidFrame(linhas(), Blocos018);
}

// Each producer covers one source of the registration, in order of precedence: a property with the
// producer's own number, then the property the document names, then the registration on the entity
// itself.
TEST_F(Bloco0, NaturalPersonsTakeTheRegistrationOfTheirRuralProperty)
{
    // The 999 of entities 74 and 75 must not reach the file, since both have a property to take
    // the registration from; 76 has none and keeps its own.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
         " inscricao_produtor) VALUES"
         " (74, 74, 'PRODUTOR COM CNPJ', 'F', '11144477735', 'SP', 9002, '999'),"
         " (75, 75, 'PRODUTOR DA NOTA', 'F', '22255588846', 'SP', 9002, '999'),"
         " (76, 76, 'PRODUTOR SEM PROPRIEDADE', 'F', '33366699957', 'SP', 9002, '777.000.001.011')");
    exec("INSERT INTO telva_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) VALUES (1, 74, 'F'), (2, 75, 'F')");
    // 74 owns FAZENDA A, which carries its own number, and FAZENDA B; 75 owns C and D, neither of
    // which carries its number.
    exec("INSERT INTO telva_pec.propriedade_rural (id_propriedade_rural, nome, inscricao_produtor, id_pecuarista, cnpj)"
         " VALUES (1, 'FAZENDA A', '110.042.490.114', 1, '11144477735'), (2, 'FAZENDA B', '333', 1, NULL),"
         " (3, 'FAZENDA C', '444.555', 2, '00000000000000'), (4, 'FAZENDA D', '666.000.004.019', 2, NULL)");
    // Each document takes its entity's number as id, so the updates below can address it by that
    // number.
    for (const int entidade : {74, 75, 76})
        documento({.id = entidade, .tipo = 0, .entidade = entidade, .material = "501", .produto = "501",
                   .unidade = "KG"});
    // The property the document names: FAZENDA B for the producer whose own CNPJ has a property.
    exec("UPDATE telva_nfe.nota_fiscal SET id_propriedade_rural = 2 WHERE id_nota_fiscal = 74");
    // FAZENDA D is the second property of this producer, so simply taking the first one would give
    // 444555 and fail.
    exec("UPDATE telva_nfe.nota_fiscal SET id_propriedade_rural = 4 WHERE id_nota_fiscal = 75");

    gera();

    EXPECT_EQ(campos("0150", 2), (Strings{"74", "75", "76"}));
    EXPECT_EQ(campos("0150", 7), (Strings{"110042490114", "666000004019", "777000001011"}));
}

}
}
