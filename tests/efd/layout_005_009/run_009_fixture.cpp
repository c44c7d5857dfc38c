/*
 * Builds a database with one company, its city and postal code, an accountant's office and a March
 * 2015 settlement, then drives the layout 009 writer window over it and reads back the file it
 * writes. The constructor binds the module to the test's connection before it inserts a row.
 * Opening the window, generating and reading are separate steps, so a test can change rows or
 * controls in between. Closing the settlement runs a generation first, because the amounts it
 * stores are summed from that file.
 */
#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

namespace efdtest {

Run009::Run009()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    // These keys form a chain: company and office carry postal code 79002000, which leads to city
    // 9001 and so to municipality 5002704, the code tests expect in 0000 and 0100.
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS')");
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,"
         " cep, endereco, numero, bairro, fone, inscricao_municipal) VALUES"
         " (1, 'COMERCIO TESTE LTDA', 'COMERCIO  TESTE', '11.222.333/0001-81', '28.345.678-7', 'MS', '79002000',"
         " 'RUA DAS FLORES', '100', 'CENTRO', '(67) 3321-4455', '12345')");
    // The accountant's office.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
         " cep, endereco, numero, bairro, fone, e_mail) VALUES (60, 60, 'ESCRITORIO CONTABIL LTDA', 'J',"
         " '44.555.666/0001-81', 'MS', 9001, '79002000', 'RUA DO CONTADOR', '50', 'CENTRO', '(67) 3333-0000',"
         " 'contato@escritorio.com.br')");
    // The doubled blank in the name and the marks in the CRC are test data: register 0100 must
    // give "JOSE CONTADOR" and "MS001234O".
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
         " nome_contador, cpf_contador, crc_contador, id_entidade_escritorio)"
         " VALUES (10, 1, '2015-03-01', '2015-03-31', 'JOSE  CONTADOR', 12345678909, 'MS-001234/O', 60)");
    // The stock accounts H010 names: the one chosen in the window, and 246 when none is.
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (100, 1, '1.1.01', '1.1.3.01', 'ESTOQUE DE MERCADORIAS', '01', 1,"
         " '2014-01-02'), (246, 1, '246', '1.1.3.02', 'ESTOQUE DE TERCEIROS', '01', 1, '2014-01-02')");
}

Run009::~Run009()
{
    // Members are destroyed after this body, so without the reset the window would outlive the
    // module and the application it was opened under.
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

efd::TF_ExportacaoEFD214& Run009::abre(const db::Variant& conta)
{
    // The path is padded with blanks that the window has to trim. When a window is already open,
    // the new one is built before the assignment destroys the old, and references to the old one
    // dangle.
    janela = std::make_unique<efd::TF_ExportacaoEFD214>(nullptr, 1, 10, 1, db::DateTime::fromDate(2015, 3, 1),
                                                         db::DateTime::fromDate(2015, 3, 31), "  " + arquivo + " ",
                                                         conta);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    processa();
    return *janela;
}

void Run009::gera(int finalidade)
{
    // An open window is reused with its controls as they stand, so a test may call abre, tick
    // boxes and then generate.
    if (!janela)
        abre();
    janela->cxRadioGroup1->setItemIndex(finalidade);
    janela->executaGeracao();
}

EfdLine Run009::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

void Run009::esperaRegras(const std::string& blocos, const std::vector<std::string>& lacunas) const
{
    const std::vector<EfdLine> lines = linhas();
    // ASSERT leaves this helper but not the calling test; it also guards front() below, which is
    // undefined on an empty vector.
    ASSERT_FALSE(lines.empty()) << caminho();
    GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    if (!withCode(lines, "K001").empty())
        for (const auto& [code, reg] : loadGuide(EFD_GUIDE_DIR, "010").registers)
            if (code.front() == 'K' || code == "0210")
                guide.registers.emplace(code, reg);
    expectLinesFollowTheRules(caminho(), lines, guide, blocos, {}, lacunas);
}

void Run009::fechaApuracao()
{
    gera();
    const std::vector<EfdLine> lines = linhas();
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    rules::Amount saidas = 0, entradas = 0;
    for (const rules::Line& line : rules::settledAnalyticalLines(rules::namedLines(lines, guide))) {
        // A CFOP from '5' up counts as an outgoing operation: 6101 adds to saidas, 2101 to
        // entradas. An empty CFOP becomes '\0' and falls to entradas.
        const char natureza = line["CFOP"].empty() ? '\0' : line["CFOP"].front();
        (natureza >= '5' ? saidas : entradas) += line.amount("VL_ICMS");
    }
    auto numero = [](rules::Amount valor) {
        std::string texto = rules::formatAmount(valor);
        std::replace(texto.begin(), texto.end(), ',', '.');
        return texto;
    };
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (9001, '000', 'ICMS A RECOLHER') ON CONFLICT DO NOTHING");
    // The difference is taken both ways round, so the debit balance and the credit carried forward
    // come from opposite signs of the same two sums.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = " + numero(saidas) + ", valor_entrada = " + numero(entradas)
         + ", saldo_devedor = " + numero(rules::positive(saidas - entradas)) + ", imposto_recolher = "
         + numero(rules::positive(saidas - entradas)) + ", saldo_credor_transportar = "
         + numero(rules::positive(entradas - saidas)) + ", id_tabela_obrigacao_icms = 9001,"
         " codigo_receita_efd = '046-2', data_vencimento_recolher = '2015-04-10' WHERE id_apuracao_icms = 10");
}

void Run009::processa()
{
    // Handling one event can post another, so the queue is worked through several times.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}
