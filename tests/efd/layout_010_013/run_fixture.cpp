/*
 * Builds a test database with one company and one settlement, opens the writer window of the
 * chosen layout over it and drives a generation through that window. The constructor seeds the
 * rows, noMes may then move the settlement to another month, and gera stores the settlement
 * totals, opens the window if there is none yet and runs it. The window takes its period from mes
 * when it is created, so noMes has to come before abre. A later gera runs the same window again.
 */
#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_settlement.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "tests/support/empresa_campo_grande.hpp"

#include <QApplication>
#include <QCoreApplication>

namespace efdtest {

RunLeiaute::RunLeiaute(std::string codigo) : leiaute(std::move(codigo))
{
    shell::CarregaModulo();
    shell::DBSync(host);
    testsupport::cadastraEmpresaCampoGrande(host);
    const std::string ano = std::to_string(anoDe(leiaute));
    // The doubled blank in the name and the signs in the CRC are deliberate: register 0100 has to
    // bring them out as one blank and as MS001234O.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
         " nome_contador, cpf_contador, crc_contador, id_entidade_escritorio) VALUES (10, 1, '" + ano + "-01-01', '"
         + ano + "-01-31', 'JOSE  CONTADOR', 12345678909, 'MS-001234/O', 50)");
}

RunLeiaute::~RunLeiaute()
{
    // Members are destroyed only after this body, so without the reset the window would outlive
    // the module and the application shut down below.
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

void RunLeiaute::filialDoMesmoCnpj()
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep)"
         " VALUES (2, 'COMERCIO TESTE FILIAL', '11222333000181', '28.345.678-7', 'MS', '79002000')");
}

void RunLeiaute::noMes(int m)
{
    mes = m;
    const int ano = anoDe(leiaute);
    // Month 2 of layout 010 ends on day 29, as its year is 2016.
    exec("UPDATE telva_fis.apuracao_icms SET data_inicial = make_date(" + std::to_string(ano) + ", " + std::to_string(m)
         + ", 1), data_final = make_date(" + std::to_string(ano) + ", " + std::to_string(m) + ", "
         + std::to_string(db::DateTime::daysInMonth(ano, m)) + ") WHERE id_apuracao_icms = "
         + std::to_string(Apuracao));
}

efd::TF_ExportacaoEFD010_013& RunLeiaute::abre()
{
    const int ano = anoDe(leiaute);
    const auto inicio = db::DateTime::fromDate(ano, mes, 1);
    const auto fim = db::DateTime::fromDate(ano, mes, db::DateTime::daysInMonth(ano, mes));
    // The blanks are part of the test: caminho() gives the path without them, and the file is
    // looked for there.
    const QString caminho = "  " + arquivo + " ";
    const db::Variant conta = db::Variant::null();
    if (leiaute == "013")
        janela = std::make_unique<efd::TF_ExportacaoEFD301>(nullptr, Empresa, Apuracao, 1, inicio, fim, caminho, conta);
    else if (leiaute == "012")
        janela = std::make_unique<efd::TF_ExportacaoEFD221>(nullptr, Empresa, Apuracao, 1, inicio, fim, caminho, conta);
    else if (leiaute == "011")
        janela = std::make_unique<efd::TF_ExportacaoEFD219>(nullptr, Empresa, Apuracao, 1, inicio, fim, caminho, conta);
    else
        janela = std::make_unique<efd::TF_ExportacaoEFD218>(nullptr, Empresa, Apuracao, 1, inicio, fim, caminho, conta);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    processa();
    return *janela;
}

void RunLeiaute::apura()
{
    storeOwnSettlement(host, OwnSettlement{.id = Apuracao, .documentCredits = creditosDosDocumentos});
}

void RunLeiaute::gera(int finalidade)
{
    apura();
    if (!janela)
        abre();
    janela->cxRadioGroup1->setItemIndex(finalidade);
    janela->executaGeracao();
}

EfdLine RunLeiaute::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

void RunLeiaute::processa()
{
    // Several rounds, as handling one event can post others.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}
