#include "module/script_demo_leiautes.hpp"

#include "module/script_demo_efd017.hpp"
#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "shell/data_base.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

namespace shell::script {

namespace {

constexpr int EmpresaDemo = 1;

// One month inside each layout's validity window: its last month.
struct MesLeiaute {
    const char* leiaute;
    int ano;
    int mes;
};
constexpr MesLeiaute Meses[] = {
    {"002", 2009, 12}, {"003", 2010, 12}, {"004", 2011, 12}, {"005", 2012, 6},  {"006", 2012, 12},
    {"007", 2013, 12}, {"008", 2014, 12}, {"009", 2015, 12}, {"010", 2016, 12}, {"011", 2017, 12},
    {"012", 2018, 12}, {"013", 2019, 12}, {"014", 2020, 12}, {"015", 2021, 12}, {"016", 2022, 12},
};

// The messages the writer windows show on a good run: the end of the run, the offer of the
// inconsistency report (whose script the road queues) and the 1010 notice of layout 006.
const char* const MensagensDoEscritor[] = {
    "Processamento Concluído!",
    "O arquivo foi gerado com algumas",
    "Atenção: após importar este arquivo no validador",
};

// Stops the process, saying why: the demo exits non-zero so that its runner sees the failure.
[[noreturn]] void para(const std::string& passo, const std::string& problema)
{
    Relata("demo: unexpected in " + passo + ":" + problema);
    std::fflush(stdout);
    std::fprintf(stderr, "demo: %s showed what the road does not expect:%s\n", passo.c_str(), problema.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// What the user saw since the counts given that the road did not take: a modal window no
// script ran, or any message but those `esperadas` begins with. A user would not go on.
void paraSeInesperado(ScriptDialogs& dialogos, std::size_t modaisAntes, std::size_t mensagensAntes,
                      const std::string& passo, std::span<const char* const> esperadas = {})
{
    const auto& modais = dialogos.usuario().modalRuns();
    const auto& mensagens = dialogos.usuario().messages();
    std::string problema;
    for (std::size_t i = modaisAntes; i < modais.size(); ++i)
        if (!modais[i].handled)
            problema += " window " + modais[i].className.toStdString() + " (" + modais[i].objectName.toStdString() + ");";
    for (std::size_t i = mensagensAntes; i < mensagens.size(); ++i) {
        const QString texto = mensagens[i].text.simplified();
        const bool esperada = std::any_of(esperadas.begin(), esperadas.end(), [&](const char* inicio) {
            return texto.startsWith(QString::fromUtf8(inicio));
        });
        if (!esperada)
            problema += " message \"" + texto.toStdString() + "\";";
    }
    if (!problema.empty())
        para(passo, problema);
}

// Drops the scripts no window took (the report's, when the run had nothing to report), so the
// next window is not handed to them.
void descartaPendentes(ScriptDialogs& dialogos)
{
    while (dialogos.usuario().pendingModals() > 0) {
        QWidget nenhuma;
        dialogos.usuario().runModal(nenhuma);
    }
}

constexpr char SqlLinha[] = R"(SELECT a.*, pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial) AS versao_efd
  FROM telva_fis.apuracao_icms a
 WHERE a.id_apuracao_icms = :id)";

settlement::apuracao::LinhaApuracao linhaDe(db::Database& base, const db::Variant& id)
{
    db::Query linha(base);
    linha.setSql(SqlLinha);
    linha.paramByName("id").setValue(id);
    linha.open();
    return settlement::apuracao::LinhaApuracao::de(linha);
}

db::Variant copiaMes(const MesLeiaute& mes)
{
    ConsultaDataBase copia("SELECT telva_fis.demo_copia_mes(:ano, :mes) AS id_apuracao_icms");
    copia.paramByName("ano").setAsInteger(mes.ano);
    copia.paramByName("mes").setAsInteger(mes.mes);
    copia.open();
    return copia.fieldByName("id_apuracao_icms").asVariant();
}

bool localiza(settlement::TF_ApuracaoIcmsIPI& lista, int empresa, const db::Variant& id)
{
    // The list shows the periods of the company chosen in its box, read again with the new one.
    lista.QryEmpresa.locate("codigo_empresa", {db::Variant(empresa)});
    lista.MainTable.refresh();
    return lista.MainTable.locate("id_apuracao_icms", {id});
}

std::size_t linhasDe(const std::filesystem::path& arquivo)
{
    std::ifstream texto(arquivo, std::ios::binary);
    std::size_t linhas = 0;
    for (std::string linha; std::getline(texto, linha);)
        ++linhas;
    return linhas;
}

// The open period `id` of `empresa` computed and closed, then written through its layout's
// writer window into <pasta>/<nome>.txt (its inconsistency report beside it).
void fechaEEscreve(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                   ScriptDialogs& dialogos, const std::filesystem::path& pasta, int empresa, const db::Variant& id,
                   const std::string& periodo, const std::string& leiaute, const std::string& nome)
{

    // Computed and closed as the detail window's "&Apurar" and "Fechar" do it.
    std::size_t modais = dialogos.usuario().modalRuns().size();
    std::size_t mensagens = dialogos.usuario().messages().size();
    db::Database* base = db::Database::find(shell::DataBaseName);
    settlement::apuracao::apuraPeriodo(*base, linhaDe(*base, id));
    settlement::apuracao::fechaPeriodo(*base, linhaDe(*base, id));
    paraSeInesperado(dialogos, modais, mensagens, "the settlement of " + periodo);
    Relata("demo: " + periodo + " computed and closed");

    if (!localiza(lista, empresa, id)) {
        para("the settlement of " + periodo, " the period left the list");
    }
    const std::filesystem::path arquivo = pasta / (nome + ".txt");
    const std::filesystem::path relatorio = pasta / (nome + "-inconsistencias.pdf");
    const std::string passo = "the layout " + leiaute + " file of " + periodo;
    std::filesystem::remove(arquivo);
    modais = dialogos.usuario().modalRuns().size();
    mensagens = dialogos.usuario().messages().size();
    bool escritorAberto = false;
    dialogos.usuario().onModal([&](QWidget&) {
        detalhe.show();
        detalhe.EdtSalvarEmEFD->setText(QString::fromStdString(arquivo.string()));
        dialogos.usuario().onModal([&](QWidget& escritor) {
            escritorAberto = true;
            // A run with inconsistencies offers their report: it goes to a PDF file.
            GuardaRelatorioInconsistenciasDemo(dialogos, relatorio);
            Relata("demo: \"&Gerar Arquivo\" in " + escritor.objectName().toStdString());
            if (auto* gerar = escritor.findChild<QToolButton*>(QStringLiteral("B_Imprime")))
                gerar->click();
            return ui::ModalResult::Ok;
        });
        detalhe.SpeedButton10->click();
        return ui::ModalResult::Ok;
    });
    lista.B_Altera->click();
    // What the window said comes first: it tells why the writer did not open.
    paraSeInesperado(dialogos, modais, mensagens, passo, MensagensDoEscritor);
    if (!escritorAberto)
        para(passo, " the writer window did not open");
    descartaPendentes(dialogos);
    const std::size_t linhas = linhasDe(arquivo);
    if (linhas == 0)
        para(passo, " " + arquivo.string() + " not written");
    Relata("demo: " + arquivo.string() + " written, " + std::to_string(linhas) + " lines");
}

void roteiroDoMes(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                  ScriptDialogs& dialogos, const std::filesystem::path& pasta, const MesLeiaute& mes)
{
    const std::string periodo = (mes.mes < 10 ? "0" : "") + std::to_string(mes.mes) + "/" + std::to_string(mes.ano);
    const db::Variant id = copiaMes(mes);
    Relata("demo: the demo month copied into " + periodo + " (layout " + mes.leiaute + ")");
    if (!localiza(lista, EmpresaDemo, id)) {
        para("the copy of " + periodo, " the period is not in the list");
    }
    fechaEEscreve(lista, detalhe, dialogos, pasta, EmpresaDemo, id, periodo, mes.leiaute,
                  "efd-" + std::string(mes.leiaute));
}

// The telephone and internet company of profile B (erpdb/demo/099_demo_casos_efd.sql).
constexpr int EmpresaPerfilB = 40;

// Its demo month, open, with the company's accountant and the demo's history of returned exits;
// the own ICMS is due on the 10th of the next month.
constexpr char SqlMesPerfilB[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, nome_contador, cpf_contador,
   crc_contador, id_entidade_escritorio, atividade_preponderante, tipo_escrituracao, id_tabela_obrigacao_icms,
   codigo_receita_efd, data_vencimento_recolher, gera_bloco_k, gera_bloco_1400, gera_registro_c197, id_historico_icms)
SELECT nextval('telva_fis.sq_apuracao_icms'), e.codigo_empresa, 'P', m, m + INTERVAL '1 month' - INTERVAL '1 day',
       extract(year FROM m), extract(month FROM m), e.nome_contador, e.cpf_contador, e.crc_contador,
       e.id_entidade_escritorio, 1, 0, 1, '1015', m + INTERVAL '1 month 9 days', 0, 0, 0, 7
  FROM telva_fis.empresa e, (SELECT CAST(date_trunc('month', LOCALTIMESTAMP(0)) AS timestamp(0)) AS m) x
 WHERE e.codigo_empresa = :empresa
RETURNING id_apuracao_icms, to_char(data_inicial, 'MM/YYYY') AS periodo,
          pkg_apuracao_icms.buscaversaoefdfiscal(data_inicial) AS versao_efd)";

}

void RoteiroDemoLeiautesAntigos(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                                ScriptDialogs& dialogos, const std::filesystem::path& pasta)
{
    const auto inicio = std::chrono::steady_clock::now();
    for (const MesLeiaute& mes : Meses)
        roteiroDoMes(lista, detalhe, dialogos, pasta, mes);
    const auto segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio).count();
    Relata("demo: the months of layouts 002 to 016 written in " + std::to_string(segundos) + " s");
}

void RoteiroDemoPerfilB(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                        ScriptDialogs& dialogos, const std::filesystem::path& pasta)
{
    ConsultaDataBase mes(SqlMesPerfilB);
    mes.paramByName("empresa").setAsInteger(EmpresaPerfilB);
    mes.open();
    if (mes.isEmpty())
        para("the month of company " + std::to_string(EmpresaPerfilB), " the company is not in the database");
    const db::Variant id = mes.fieldByName("id_apuracao_icms").asVariant();
    const std::string periodo = mes.fieldByName("periodo").asString();
    Relata("demo: " + periodo + " of company " + std::to_string(EmpresaPerfilB) + " (profile B)");
    if (!localiza(lista, EmpresaPerfilB, id))
        para("the month of company " + std::to_string(EmpresaPerfilB), " the period is not in the list");
    fechaEEscreve(lista, detalhe, dialogos, pasta, EmpresaPerfilB, id, periodo, mes.fieldByName("versao_efd").asString(),
                  "efd-perfil-b");
}

}
