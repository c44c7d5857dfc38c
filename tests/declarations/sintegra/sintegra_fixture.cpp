/*
 * Gives every Sintegra test the same small database and the means to read the generated file back.
 * The constructor fills in one company in MS with its notes of January 2024; a test changes rows
 * with exec(), opens the form through janela() and runs it. The reading methods build on each
 * other: bytes() loads the file, linhas() splits it, and tipo() and contagem() select or count
 * lines. Nothing is cached, so each call sees the file as it is on disk at that moment.
 */
#include "sintegra_fixture.hpp"

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <fstream>
#include <sstream>

namespace sintegratest {

SintegraTest::SintegraTest()
{
    // The module and its tables have to be in place before the inserts that follow.
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL'), ('RJ', 'RIO DE JANEIRO'),"
         " ('SP', 'SAO PAULO'), ('RO', 'RONDONIA'), ('EX', 'EXTERIOR')");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf) VALUES (1, 'CAMPO GRANDE', 'MS')");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 1, 'MS')");
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep, endereco, numero,"
         " bairro, fone, fax, diretor) VALUES"
         " (1, 'INDÚSTRIA PANTANAL LTDA', '12.345.678/0001-95', '28.345.678-7', 'MS', '79002000', 'RUA 14 DE JULHO', '100',"
         " 'CENTRO', '(67) 3321-4000', '(67)3321-4001', 'JOÃO DIRETOR')");
    // Three kinds of party: a company with a registration, a person whose registration comes out
    // as ISENTO, and a foreign one with neither number.
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
         " (20, 'CLIENTE RJ', 'J', '44.555.666/0001-70', '12.345.678', 'RJ'),"
         " (21, 'PESSOA SP', 'F', '123.456.789-09', 'RG 1234', 'SP'),"
         " (22, 'IMPORTER INC', 'J', NULL, NULL, 'EX')");
    // An UPDATE takes effect only if the settings row already exists at this point.
    exec("UPDATE telva.config_telva SET nome_software_house = 'SOFTWARE DA CASA LTDA', cnpj_software_house = '99888777000166',"
         " cpf_tecnico_software_house = '52998224725', fone_software_house = '67999990000',"
         " email_software_house = 'suporte@casa.com.br'");
    // Note 102 is cancelled. Transport note 103 has seven digits, of which the records keep
    // 234567. Entry 104 was issued on the 3rd but entered on the 8th, the date by which the tests
    // look for it.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo,"
         " especie, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe, valor_total) VALUES"
         " (101, 1, 1, 0, 101, '55', 'NFE', '1', 1001, '2024-01-05', '2024-01-05', 20, 'A', 300),"
         " (102, 1, 1, 0, 102, '55', 'NFE', '1', 1002, '2024-01-06', '2024-01-06', 21, 'C', 50),"
         " (103, 1, 1, 0, NULL, '08', 'CTR', 'D1', 1234567, '2024-01-07', '2024-01-07', 20, NULL, 80),"
         " (104, 1, 0, 1, 104, '01', 'NF', '1', 5004, '2024-01-03', '2024-01-08', 22, NULL, 1000)");
    // Items 1011 and 1012 share CFOP and rate, so they merge into one line of 300.00 in record 50.
    // Item 1041 is 900 plus freight 60 and expenses 40, hence 1000. Item 1042 has CFOP 0000 to
    // produce an inconsistency.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, codigo_produto, descricao,"
         " unidade_medida, quantidade, total_item, valor_contabil, base_calculo_icms, aliquota_icms, valor_icms,"
         " valor_frete, despesas_acessorias, tipo_registro_54, tipo_registro_75, registro_70, registro_71, registro_88,"
         " tipo_registro_88) VALUES"
         " (1011, 101, 1, '5101', '100', 'AÇÚCAR CRISTAL', 'KG', 10, 100, 100, 100, 17, 17, 0, 0, 'I', 'I', 0, 0, 1, 'I'),"
         " (1012, 101, 2, '5101', '200', 'CAFÉ MOÍDO', 'KG', 20, 200, 200, 200, 17, 34, 0, 0, 'I', 'I', 0, 0, 1, 'I'),"
         " (1021, 102, 1, '5102', '100', 'AÇÚCAR CRISTAL', 'KG', 5, 50, 50, 50, 17, 8.5, 0, 0, 'I', 'I', 0, 0, 0, NULL),"
         " (1031, 103, 1, '6353', NULL, 'FRETE', 'UN', 1, 80, 80, 80, 12, 9.6, 0, 0, NULL, NULL, 1, 1, 0, NULL),"
         " (1041, 104, 1, '1101', '300', 'MILHO', 'SC', 100, 900, 1000, 900, 12, 108, 60, 40, 'I', 'I', 0, 0, 1, 'I'),"
         " (1042, 104, 2, '0000', '400', 'EMBALAGEM', 'UN', 1, 0, 0, 0, 0, 0, 0, 0, 'I', 'I', 0, 0, 0, NULL)");
    exec("INSERT INTO telva_fis.inutilizacao_cte (id_inutilizacao_cte, codigo_empresa, data_criacao, serie, numero)"
         " VALUES (1, 1, '2024-01-20', '1', '77')");
}

SintegraTest::~SintegraTest()
{
    // The form goes first; left to the member's own destructor, it would outlive the module and
    // the application shut down below.
    m_janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

// Replaces any earlier form, so references from a previous call dangle. The period covers all the
// fixture's notes, and uf reaches only the form, not the company's row.
declaracoes::sintegra::TF_ExportacaoSintegra& SintegraTest::janela(int empresa, const QString& uf)
{
    m_janela = std::make_unique<declaracoes::sintegra::TF_ExportacaoSintegra>(nullptr);
    m_janela->v_empresa = empresa;
    m_janela->v_data_inicial = db::DateTime::fromDate(2024, 1, 1);
    m_janela->v_data_final = db::DateTime::fromDate(2024, 1, 31);
    m_janela->v_arquivo = arquivo;
    m_janela->v_uf_empresa = uf;
    m_janela->show();
    return *m_janela;
}

// A file that cannot be opened gives an empty string, which linhas() turns into one empty line.
std::string SintegraTest::bytes() const
{
    std::ifstream in(arquivo.toStdString(), std::ios::binary);
    std::stringstream conteudo;
    conteudo << in.rdbuf();
    return conteudo.str();
}

// Splits on CR LF only, so a file ending in CR LF yields an extra empty last element, which the
// tests of the 126 characters would catch.
std::vector<std::string> SintegraTest::linhas() const
{
    std::vector<std::string> resultado;
    const std::string texto = bytes();
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string::npos) {
            resultado.push_back(texto.substr(inicio));
            break;
        }
        resultado.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    // From here inicio marks the last line, which must hold no lone CR or LF.
    EXPECT_EQ(texto.find('\n', inicio), std::string::npos);
    EXPECT_EQ(texto.find('\r', inicio), std::string::npos);
    return resultado;
}

// Matches by prefix, so 88 finds every kind of record 88 and 8801 just one; the order of the file
// is kept, and tests index into it.
std::vector<std::string> SintegraTest::tipo(const std::string& codigo) const
{
    std::vector<std::string> resultado;
    for (const std::string& linha : linhas())
        if (linha.compare(0, codigo.size(), codigo) == 0)
            resultado.push_back(linha);
    return resultado;
}

// Types without lines have no key, so callers check count() before at().
std::map<std::string, int> SintegraTest::contagem() const
{
    std::map<std::string, int> resultado;
    for (const std::string& linha : linhas())
        ++resultado[linha.substr(0, 2)];
    return resultado;
}

QStringList SintegraTest::mensagens() const
{
    QStringList textos;
    for (const auto& m : user->messages())
        textos << m.text;
    return textos;
}

}
