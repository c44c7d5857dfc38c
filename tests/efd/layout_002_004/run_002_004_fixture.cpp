#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QApplication>
#include <QCoreApplication>

namespace efdtest {

Run002_004::Run002_004()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS'), ('79004000', 9001, 'MS')");
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,"
         " cep, endereco, numero, bairro, fone, inscricao_municipal) VALUES"
         " (1, 'COMERCIO TESTE LTDA', 'COMERCIO  TESTE', '11.222.333/0001-81', '28.345.678-7', 'MS', '79002000',"
         " 'RUA DAS FLORES', '100', 'CENTRO', '(67) 3321-4455', '12345')");
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " tipo, grupo_contas, nivel, ativa, data_criacao) VALUES"
         " (246, 1, '246', '1.1.3.01', 'ESTOQUE  DE MERCADORIAS', 'A', '01', 4, 1, '2008-01-02')");
    for (int ano : {2009, 2010, 2011}) {
        const std::string a = std::to_string(ano);
        exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
             " data_final, contador_nome, contador_cpf, contador_crc, cep_escritorio_contabil, end_escritorio_contabil,"
             " num_escritorio_contabil, bairro_escritorio_contabil, fone_escritorio_contabil,"
             " cnpj_escritorio_contabil, email_escritorio_contabil) VALUES (" + a + ", 1, '" + a + "-01-01', '" + a
             + "-12-31', 'JOSE  CONTADOR', '123.456.789-09', 'MS-001234/O', '79004000', 'RUA DO CONTADOR', '50',"
               " 'CENTRO', '(67) 3333-0000', '44.555.666/0001-81', 'contato@escritorio.com.br')");
    }
}

Run002_004::~Run002_004()
{
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

efd::TF_ExportacaoEFD002_004& Run002_004::abre(const std::string& leiaute)
{
    if (leiaute == "004")
        janela = std::make_unique<efd::TF_ExportacaoEFD203>(nullptr);
    else if (leiaute == "003")
        janela = std::make_unique<efd::TF_ExportacaoEFD>(nullptr);
    else
        janela = std::make_unique<efd::TF_ExportacaoEFD202>(nullptr);
    const int ano = leiaute == "004" ? 2011 : leiaute == "003" ? 2010 : 2009;
    // The settlement's modal run returns at once here; the window stays for the test.
    janela->GerenciarExportacaoEFD(1, db::DateTime::fromDate(ano, 3, 1), db::DateTime::fromDate(ano, 3, 31),
                                   " " + arquivo);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    processa();
    return *janela;
}

void Run002_004::gera(int finalidade)
{
    if (!janela)
        abre();
    janela->cxRadioGroup1->setItemIndex(finalidade);
    janela->executaGeracao();
}

void Run002_004::processa()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}
