// Layout 009, the exit utility and telephone bills of a company of profile B: written once,
// consolidated per day in C600 (with the numbers of the cancelled ones, the items and the analytic
// lines) and D600, counted by blocks C and D and by block 9, with no consumer in 0150, so that the
// settlement the file carries is the one the books close. An entry bill is still a C500.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class ContasPerfilB009 : public Run009 {
protected:
    ContasPerfilB009()
    {
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, cep, endereco, numero, bairro) VALUES"
             " (80, 80, 'CONSUMIDOR LTDA', 'J', '22.333.444/0001-81', '28.111.222-3', 'MS', 9001, '79002000',"
             " 'RUA A', '1', 'CENTRO'),"
             " (81, 81, 'DISTRIBUIDORA LTDA', 'J', '33.444.555/0001-81', 'ISENTO', 'MS', 9001, '79002000', 'RUA B',"
             " '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '2716.00.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal) VALUES (601, 'ENERGIA', 'P', '601', 'UN', 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'ENERGIA ELETRICA', 601, 'UN')");
    }

    // A bill of company 1 on 10/03/2015 (tipo 0 entry from entity 81, 1 exit to entity 80), routed
    // to `registro`, with one item of 100 whose ICMS is 12% of it; `set` is an UPDATE's SET list.
    void conta(int id, int tipo, const std::string& registro, const std::string& modelo, const std::string& set = "")
    {
        const std::string chave = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
             " sequencial_nota, registro_efd, modelo, serie, documento, data_emissao, data_saida_entrada, valor_total)"
             " VALUES (" + chave + ", 1, " + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1") + ", "
             + (tipo == 1 ? "80" : "81") + ", " + std::to_string(5000 + id) + ", '" + registro + "', '" + modelo
             + "', '1', " + chave + ", '2015-03-10', '2015-03-10', 100)");
        const std::string cfop = tipo == 1 ? (registro == "C500" ? "5253" : "5303") : "1253";
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " unidade_medida, quantidade, total_item, valor_contabil, cst_icms, cfop, base_calculo_icms, aliquota_icms,"
             " valor_icms) VALUES (" + chave + "01, " + chave + ", 1, 601, '601', 'UN', 1, 100, 100, '000', '" + cfop
             + "', 100, 12, 12)");
        if (!set.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + set + " WHERE id_nota_fiscal = " + chave);
    }

    Strings codigos(char bloco) const
    {
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line.code());
        return out;
    }

    std::string contagem(const std::string& code) const
    {
        for (const EfdLine& line : withCode(linhas(), "9900"))
            if (line.field(2) == code)
                return line.field(3);
        return "-";
    }
};

TEST_F(ContasPerfilB009, ExitBillsAreConsolidatedPerDayAndWrittenOnce)
{
    conta(301, 1, "C500", "06");
    conta(302, 1, "C500", "06");
    // Cancelled: counted and numbered, of no value and no tax.
    conta(303, 1, "C500", "06", "cod_sit = '02'");
    conta(311, 1, "D500", "22");
    conta(321, 0, "C500", "06");

    fechaApuracao();
    gera();

    esperaRegras();
    // The entry bill keeps its own C500, without items (C510 is of exits only).
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C500", "C590", "C600", "C601", "C610", "C690", "C990"}));
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(linha("C500").field(10), "321");
    EXPECT_EQ(linha("C600").fields,
              (Strings{"C600", "06", "5002704", "1", "", "", "2", "1", "10032015", "200,00", "0,00", "", "200,00", "0",
                       "0", "0,00", "200,00", "24,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(linha("C601").fields, (Strings{"C601", "303"}));
    EXPECT_EQ(linha("C690").fields,
              (Strings{"C690", "000", "5253", "12,00", "200,00", "200,00", "24,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(codigos('D'), (Strings{"D001", "D600", "D610", "D690", "D990"}));
    EXPECT_EQ(linha("D001").field(2), "0");
    EXPECT_EQ(linha("D600").field(7), "1");
    EXPECT_EQ(linha("D690").fields,
              (Strings{"D690", "000", "5303", "12,00", "100,00", "100,00", "12,00", "0", "0", "0,00", ""}));
    EXPECT_EQ(contagem("C600"), "1");
    EXPECT_EQ(contagem("C610"), "1");
    EXPECT_EQ(contagem("D600"), "1");
    // The exits' 24,00 and 12,00 over the entry's 12,00.
    EXPECT_EQ(linha("E110").field(2), "36,00");
    EXPECT_EQ(linha("E110").field(6), "12,00");
    // The consumers of the consolidated bills are named nowhere; the supplier of the entry is.
    Strings participantes;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"81"}));
}

// D600 groups the bills by the municipality of the terminals billed: the consumer's city, else,
// for a consumer without one, the company's (a required field, never blank).
TEST_F(ContasPerfilB009, CommunicationBillsAreGroupedByTheConsumersMunicipalityElseTheCompanys)
{
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
         " (9002, 'DOURADOS', 'MS', 5003702)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, cep, endereco, numero, bairro) VALUES"
         " (82, 82, 'CONSUMIDOR DOURADOS', 'J', '44.555.666/0001-81', 'ISENTO', 'MS', 9002, NULL, 'RUA C', '3',"
         " 'CENTRO'),"
         " (83, 83, 'CONSUMIDOR SEM CIDADE', 'J', '55.666.777/0001-81', 'ISENTO', 'MS', NULL, NULL, 'RUA D', '4',"
         " 'CENTRO')");
    conta(311, 1, "D500", "22", "id_entidade = 82");
    conta(312, 1, "D500", "22", "id_entidade = 83");

    fechaApuracao();
    gera();

    esperaRegras();
    Strings municipios;
    for (const EfdLine& line : withCode(linhas(), "D600"))
        municipios.push_back(line.field(3));
    EXPECT_EQ(municipios, (Strings{"5002704", "5003702"}));
}

}
}
