/*
 * Gives each test a fresh database with one small company group and drives the export window of
 * layouts 014 to 016 over settlement 10. The constructor seeds the rows, abre moves the settlement
 * into the layout's year and opens the matching window, apura stores the settlement's totals, and
 * the window then writes the file that the reading helpers parse again on each call. abre must
 * come before apura and geraDeNovo, because they depend on leiauteAberto, the moved dates and the
 * open window. Rows a test adds for the period must be in place before gera, which does all these
 * steps in one go.
 */
#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/registros.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QApplication>
#include <QCoreApplication>

#include <sstream>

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
    // Companies 1 and 2 share a CNPJ and differ only in state registration, while company 3 has
    // another CNPJ, so a test can tell apart reading by company, by CNPJ and by everything in the
    // database.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep,"
         " inscricao_municipal, tipo_pessoa) VALUES"
         " (1, 'COMERCIO TESTE LTDA', '11222333000181', '28.345.678-7', 'MS', '79002000', '12345', 'J'),"
         " (2, 'COMERCIO TESTE FILIAL', '11222333000181', '281111111', 'MS', '79002000', NULL, 'J'),"
         " (3, 'OUTRA EMPRESA LTDA', '99888777000100', '282222222', 'MS', '79002000', NULL, 'J')");
    // The double blank in the trade name and the punctuation in the phone are deliberate input:
    // the frame test expects TESTE COMERCIO and 6733334444.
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

// The window goes first, while the module is still loaded and the connection open. The database,
// connection and dialog members outlive this body, since members are destroyed after it.
Run014_016::~Run014_016()
{
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

efd::TF_ExportacaoEFD30x& Run014_016::abre(const std::string& leiaute)
{
    // The code is read as a decimal number: "015" gives 2006 + 15 = 2021, so the settlement runs
    // from 2021-01-01 to 2021-01-31.
    const int a = ano(leiaute);
    leiauteAberto = leiaute;
    exec("UPDATE telva_fis.apuracao_icms SET data_inicial = '" + std::to_string(a) + "-01-01', data_final = '"
         + std::to_string(a) + "-01-31' WHERE id_apuracao_icms = 10");
    const db::DateTime inicio = db::DateTime::fromDate(a, 1, 1);
    const db::DateTime fim = db::DateTime::fromDate(a, 1, 31);
    // The window gets the path with blanks around it, while caminho() returns it bare, so the
    // readers find the file only if the writer trims the path.
    const QString path = "  " + arquivo + " ";
    // Any code other than 016 and 015 opens the 014 window.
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

// The purpose is an item index of the radio group, and index 1 comes out as "1" in field 3 of the
// 0000. apura runs after abre because its company list depends on the layout just opened.
void Run014_016::gera(const std::string& leiaute, int finalidade)
{
    efd::TF_ExportacaoEFD30x& window = abre(leiaute);
    window.cxRadioGroup1->setItemIndex(finalidade);
    apura();
    window.executaGeracao();
}

void Run014_016::geraDeNovo()
{
    apura();
    janela->executaGeracao();
}

void Run014_016::pagaFundersul()
{
    // efd_gia = 1 is what lets entries of this history through the adjustments filter in apura.
    // Call this before gera or geraDeNovo, whose apura runs the Fundersul routine.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, efd_gia) VALUES"
         " (90, 'FUNDERSUL', 'D', 0, 1) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_historico_fundersul, codigo_ajuste_fundersul)"
         " VALUES (1, 90, 'MS050002') ON CONFLICT (codigo_empresa) DO UPDATE SET id_historico_fundersul = 90,"
         " codigo_ajuste_fundersul = 'MS050002'");
}

void Run014_016::apura()
{
    // The routine adds nothing for a month without Fundersul.
    exec("SELECT pkg_apuracao_icms.apurar_fundersul(1, data_inicial, data_final, 10, 0, 1)"
         " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10");
    // This follows the Fundersul routine so that the adjustments query sees the entry it adds. An
    // item with a null or empty origin counts as 'M' and stays in; without the COALESCE, a null
    // origin would make the comparison null and drop the row.
    storeOwnSettlement(host, OwnSettlement{
        .id = 10,
        .companies = "SELECT telva_fis.efd_empresas_leiaute(1, '" + leiauteAberto + "')",
        .adjustments = "SELECT i.codigo_ajuste, i.valor FROM telva_fis.apuracao_icms_item i"
                       " JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms"
                       " WHERE i.id_apuracao_icms = 10 AND h.efd_gia = 1 AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'",
        .documentDebits = debitosDosDocumentos,
        .documentCredits = creditosDosDocumentos,
        .ipi = true});
}

void Run014_016::guardaChave(int id)
{
    // concat_ws leaves out null arguments instead of writing an empty piece, so a missing column
    // shortens the list and would shift the pieces after it. Only the form of issue has a default,
    // 1. An issue date in January 2022 gives 2201.
    const std::string partes = scalar(
        "SELECT concat_ws('|', s.codigo_ibge, to_char(n.data_emissao, 'YYMM'),"
        " regexp_replace(CASE WHEN n.emitente = 0 THEN c.cnpj ELSE p.cpf_cnpj END, '[^0-9]', '', 'g'),"
        " trim(n.modelo), trim(n.serie), n.documento, COALESCE(n.codigo_forma_emissao, 1))"
        " FROM telva_nfe.nota_fiscal n JOIN telva_fis.empresa c ON c.codigo_empresa = n.codigo_empresa"
        " LEFT JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade"
        " JOIN telva_mat.estado s ON s.uf = CASE WHEN n.emitente = 0 THEN c.uf ELSE p.uf END"
        " WHERE n.id_nota_fiscal = " + std::to_string(id));
    ASSERT_FALSE(partes.empty()) << "document " << id;
    std::vector<std::string> parte;
    std::istringstream in(partes);
    for (std::string texto; std::getline(in, texto, '|');)
        parte.push_back(texto);
    // Catches a null column before accessKey gets pieces in the wrong places. An empty series
    // still counts, because getline keeps empty pieces between bars.
    ASSERT_EQ(parte.size(), 7u) << partes;
    exec("UPDATE telva_nfe.nota_fiscal SET chave_acesso = '"
         + accessKey(parte[0], parte[1], parte[2], parte[3], parte[4], parte[5], parte[6]) + "' WHERE id_nota_fiscal = "
         + std::to_string(id));
}

EfdLine Run014_016::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

// For a period without data, 'K' gives "K001 K990".
std::string Run014_016::codigos(char bloco) const
{
    std::string text;
    for (const EfdLine& line : linhas())
        if (line.code().front() == bloco)
            text += (text.empty() ? "" : " ") + line.code();
    return text;
}

std::vector<Campos> Run014_016::campos(const std::string& code) const
{
    return linhasDoRegistro(linhas(), code);
}

bool Run014_016::listadoNoBloco9(const std::string& code) const
{
    // Fields count from 1 and the first is the line's own code, so field 2 of a 9900 is the
    // register it counts.
    for (const EfdLine& line : withCode(linhas(), "9900"))
        if (line.field(2) == code)
            return true;
    return false;
}

}
