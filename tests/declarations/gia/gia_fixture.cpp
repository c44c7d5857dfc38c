/*
 * Prepares the database, the export window and the readers shared by the GIA tests. The
 * constructor loads the module and inserts companies of São Paulo, Mato Grosso do Sul and Mato
 * Grosso with their January 2024 settlements; nota() and ajuste() add the movement a test needs.
 * janela() then builds a window set to one company and that month, a click on it writes the file,
 * and bytes(), linhas() and comCodigo() read it back from the same path. Nothing is cached, so
 * each reader sees the file as it is at the moment of the call.
 */
#include "gia_fixture.hpp"

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QFile>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace giatest {

// Rows go in from the referenced to the referring, state, city, postal code, company, so that no
// row names one that is not there yet.
GiaTest::GiaTest()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_uf_gia, codigo_regiao_uf) VALUES"
         " ('SP', 'SAO PAULO', 25, 'SE'), ('RJ', 'RIO DE JANEIRO', 19, 'SE'), ('AM', 'AMAZONAS', 3, 'NO'),"
         " ('MG', 'MINAS GERAIS', 11, 'SE'), ('MS', 'MATO GROSSO DO SUL', 12, 'CO'), ('MT', 'MATO GROSSO', 13, 'DE')");
    // Cities 2, 4 and 6 have no GIA code; a test that needs the missing code of a São Paulo city
    // uses number 6.
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_gia) VALUES"
         " (1, 'SAO PAULO', 'SP', 100), (2, 'RIO DE JANEIRO', 'RJ', NULL), (3, 'MANAUS', 'AM', 255),"
         " (4, 'BELO HORIZONTE', 'MG', NULL), (5, 'CUIABA', 'MT', 9999), (6, 'CAMPINAS', 'SP', NULL)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('01310100', 1, 'SP'), ('78005000', 5, 'MT')");
    // Companies 1 and 2 share CNPJ and registration and differ in versao_pref. Company 3 has no
    // postal code. The registration of company 4 loses its punctuation and leading zeros on the
    // way to the XML: '0013.123.456-7' is written as 131234567.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, versao_front_end,"
         " versao_pref, cep, fone, tipo_contribuinte, escrita_contabil_regular) VALUES"
         " (1, 'PAULISTA & FILHOS LTDA', '11.222.333/0001-81', '110.042.490.114', 'SP', '0.2.6', '0200', '01310100', '(11)3333-4444', '1', 1),"
         " (2, 'PAULISTA FILIAL LTDA', '11.222.333/0001-81', '110.042.490.114', 'SP', '0.2.6', '0210', '01310100', NULL, '1', 1),"
         " (3, 'SUL MATOGROSSENSE LTDA', '22333444000150', '28.345.678-7', 'MS', '0.2.6', '0200', NULL, NULL, '1', 1),"
         " (4, 'CUIABANA & CIA LTDA', '33444555000160', '0013.123.456-7', 'MT', '1.0', '0200', '78005000', '(65)3321-0000', '1', 1)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, id_cidade) VALUES"
         " (20, 'CLIENTE RJ', 'J', '44555666000170', '12345678', 'RJ', 2),"
         " (21, 'CLIENTE MANAUS', 'J', '55666777000180', '041234567', 'AM', 3),"
         " (22, 'FORNECEDOR MG', 'J', '66777888000190', '0623456789', 'MG', 4),"
         " (23, 'PRODUTOR SP', 'F', '12345678909', NULL, 'SP', 1)");
    // The settlement id is ten times the company code, the rule by which janela() finds it.
    // Company 2 gets none, so a window for it points to a settlement 20 that does not exist.
    for (const auto& [id, empresa] : {std::pair{10, 1}, std::pair{30, 3}, std::pair{40, 4}})
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
             " valor_saida, valor_entrada, total_debito, total_credito, saldo_devedor, imposto_recolher,"
             " data_fechamento) VALUES (" + std::to_string(id) + ", " + std::to_string(empresa) +
             ", '2024-01-01', '2024-01-31', 1200, 700, 1300, 800, 500, 500, '2024-02-05')");
    exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,"
         " contador_crc) VALUES (1, 4, '2024-01-01', '2024-12-31', 'MT-01234/O-5')");
    // The subitem codes come in several shapes, and each state's file formats them its own way:
    // '2.99' is written as 00299 in the Mato Grosso XML and as 02 in the type 51 line of Mato
    // Grosso do Sul.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem,"
         " descricao_fundamentacao_legal, efd_gia, dief) VALUES"
         " (1, 'RESSARCIMENTO ST', 'C', 0, '219', 'Art. 269', 1, 0),"
         " (2, 'RESSARCIMENTO Q28', 'C', 0, '740', 'Art. 270', 1, 0),"
         " (3, 'OUTRO CREDITO COM DESCRICAO', 'C', 0, '2.99', 'Fundamento legal do credito', 1, 0),"
         " (4, 'OUTRO DEBITO', 'D', 0, '5', NULL, 0, 0)");
}

GiaTest::~GiaTest()
{
    // The window has to go before the module and the application are shut down. Left to the
    // member's own destruction, it would go only after this body has ended.
    gia.reset();
    shell::LibExit();
    ui::Application::shutdown();
    // Leaves no exception handler behind for the next test in the same process.
    ui::setExceptionHandler({});
}

// Inserts an invoice with a single item at a fixed rate of 12. The item's id is ten times the
// invoice's, so a test that needs other columns updates item 3030 for invoice 303. Both dates are
// the same day, and emitente is the opposite of tipo.
void GiaTest::nota(int id, int empresa, int tipo, int entidade, int documento, const std::string& data,
                   const std::string& cfop, double contabil, double base, double icms, double isentas, double outras,
                   double st, const std::string& situacaoNfe)
{
    char valores[512];
    // The order has to follow the column list of the item insert below, from valor_contabil to
    // valor_icms_st.
    std::snprintf(valores, sizeof valores, "%.2f, %.2f, %.2f, %.2f, %.2f, %.2f", contabil, base, icms, isentas, outras, st);
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe, valor_total) VALUES (" +
         std::to_string(id) + ", " + std::to_string(empresa) + ", " + std::to_string(tipo) + ", " +
         std::to_string(1 - tipo) + ", '55', '1', " + std::to_string(documento) + ", '" + data + "', '" + data + "', " +
         std::to_string(entidade) + ", '" + situacaoNfe + "', " + std::to_string(contabil) + ")");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, valor_contabil,"
         " base_calculo_icms, valor_icms, valor_icms_isentas, valor_icms_outras, valor_icms_st, aliquota_icms,"
         " total_item) VALUES (" + std::to_string(id * 10) + ", " + std::to_string(id) + ", 1, '" + cfop + "', " + valores +
         ", 12, " + std::to_string(contabil) + ")");
}

// Whether the value counts as a credit or a debit comes from the tipo of its historico row; a
// negative value lowers the sum on that same side.
void GiaTest::ajuste(int id, int apuracao, int historico, double valor)
{
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
         " VALUES (" + std::to_string(id) + ", " + std::to_string(apuracao) + ", " + std::to_string(historico) + ", " +
         std::to_string(valor) + ")");
}

// The earlier window is destroyed once the new one has been assigned, so a reference from a
// previous call must not be used after this one.
declaracoes::gia::TF_ExportacaoNovaGIA& GiaTest::janela(int empresa, bool versao0210)
{
    gia = std::make_unique<declaracoes::gia::TF_ExportacaoNovaGIA>(nullptr, versao0210);
    gia->v_empresa = empresa;
    gia->v_data_inicial = db::DateTime::fromDate(2024, 1, 1);
    gia->v_data_final = db::DateTime::fromDate(2024, 1, 31);
    gia->v_arquivo = arquivo;
    gia->v_id_apuracao = empresa * 10;
    return *gia;
}

// Clicks without showing the window first, and lets the errors of the run through to the test.
void GiaTest::geraDireto(int empresa, bool versao0210)
{
    janela(empresa, versao0210).B_VisualizaClick(nullptr);
}

// Binary mode keeps the CR LF pairs for linhas() to check. A missing file gives an empty string,
// the same as an empty one; existe() tells them apart.
std::string GiaTest::bytes() const
{
    std::ifstream in(arquivo.toStdString(), std::ios::binary);
    std::stringstream conteudo;
    conteudo << in.rdbuf();
    return conteudo.str();
}

// CR LF ends a line and does not separate two, so "A\r\nB\r\n" gives two lines and no empty third.
// A lone LF stays inside its line.
std::vector<std::string> GiaTest::linhas() const
{
    std::vector<std::string> resultado;
    const std::string texto = bytes();
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string::npos) {
            // Fails the test but still hands the remainder over, so that the caller's own checks
            // can show it.
            ADD_FAILURE() << "last line without CR LF";
            resultado.push_back(texto.substr(inicio));
            break;
        }
        resultado.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return resultado;
}

// Keeps the file's order. A line shorter than the code simply does not match.
std::vector<std::string> GiaTest::comCodigo(const std::string& codigo) const
{
    std::vector<std::string> resultado;
    for (const std::string& linha : linhas())
        if (linha.compare(0, codigo.size(), codigo) == 0)
            resultado.push_back(linha);
    return resultado;
}

bool GiaTest::existe() const
{
    return QFile::exists(arquivo);
}

// The texts alone, in the order they were shown; a test with several runs clears the user in
// between to see those of the last.
QStringList GiaTest::mensagens() const
{
    QStringList textos;
    for (const auto& m : user->messages())
        textos << m.text;
    return textos;
}

}
