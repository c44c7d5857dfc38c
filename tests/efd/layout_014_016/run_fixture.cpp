#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QApplication>
#include <QCoreApplication>

namespace efdtest {

Run014_016::Run014_016()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS')");
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep,"
         " inscricao_municipal, tipo_pessoa) VALUES"
         " (1, 'COMERCIO TESTE LTDA', '11222333000181', '28.345.678-7', 'MS', '79002000', '12345', 'J'),"
         " (2, 'COMERCIO TESTE FILIAL', '11222333000181', '281111111', 'MS', '79002000', NULL, 'J'),"
         " (3, 'OUTRA EMPRESA LTDA', '99888777000100', '282222222', 'MS', '79002000', NULL, 'J')");
    exec("UPDATE telva_fis.empresa SET nome_fantasia = 'TESTE  COMERCIO', endereco = 'RUA DAS FLORES', numero = '10',"
         " bairro = 'CENTRO', fone = '(67) 3333-4444' WHERE codigo_empresa = 1");
    // The accounting office of the settlement's accountant.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, cep,"
         " id_cidade, endereco, numero, bairro, fone, e_mail)"
         " VALUES (900, 900, 'ESCRITORIO CONTABIL', 'J', '44.555.666/0001-81', 'MS', '79002000', 9001,"
         " 'RUA B', '20', 'CENTRO', '(67) 3333-5555', 'escritorio@exemplo.com.br')");
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
         " nome_contador, cpf_contador, crc_contador, id_entidade_escritorio)"
         " VALUES (10, 1, '2022-01-01', '2022-01-31', 'JOSE  CONTADOR', 12345678909, 'MS-001234/O', 900)");
}

Run014_016::~Run014_016()
{
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

efd::TF_ExportacaoEFD30x& Run014_016::abre(const std::string& leiaute)
{
    const int a = ano(leiaute);
    exec("UPDATE telva_fis.apuracao_icms SET data_inicial = '" + std::to_string(a) + "-01-01', data_final = '"
         + std::to_string(a) + "-01-31' WHERE id_apuracao_icms = 10");
    const db::DateTime inicio = db::DateTime::fromDate(a, 1, 1);
    const db::DateTime fim = db::DateTime::fromDate(a, 1, 31);
    const QString path = "  " + arquivo + " ";
    if (leiaute == "016")
        janela = std::make_unique<efd::TF_ExportacaoEFD308>(nullptr, 1, 10, 1, inicio, fim, path, db::Variant::null());
    else if (leiaute == "015")
        janela = std::make_unique<efd::TF_ExportacaoEFD306>(nullptr, 1, 10, 1, inicio, fim, path, db::Variant::null());
    else
        janela = std::make_unique<efd::TF_ExportacaoEFD303>(nullptr, 1, 10, 1, inicio, fim, path, db::Variant::null());
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return *janela;
}

void Run014_016::gera(const std::string& leiaute, int finalidade)
{
    efd::TF_ExportacaoEFD30x& window = abre(leiaute);
    window.cxRadioGroup1->setItemIndex(finalidade);
    window.executaGeracao();
}

EfdLine Run014_016::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

}
