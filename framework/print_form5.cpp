/*
 * Wires a report window's buttons to handlers that descendants override, and wraps the file
 * exports with their questions and messages. A click on view or print goes through executaGuardado
 * into a std::function and from there to the virtual handler, so one shared flag covers both
 * buttons. The constructor builds the controls, connects them and last calls FormCreate, which
 * fills those functions. The export methods leave reading and writing to the free functions of
 * print_form5_export and settle only the order: ask, write, then report the result. They do not
 * set the flag themselves.
 */
#include "framework/print_form5.hpp"
#include "framework/legendas.hpp"

#include "framework/preview.hpp"
#include "framework/print_form5_export.hpp"
#include "framework/relatorio_exportar.hpp"
#include "platform/ui/application.hpp"
#include "framework/single_form5.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/message_box_flags.hpp"

#include <QCoreApplication>
#include <QPrinter>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// Caption and tool tip are separate rows for the same object name, so a button that shows both
// needs two rows here.
constexpr Legenda Legendas[] = {
    {"", "Relatorio", "Reporte", "Report", ui::CaptionProperty::WindowTitle},
    {"B_Visualiza", "&Visualiza", "&Ver", "&View"},
    {"B_Imprime", "&Imprime", "&Imprime", "&Print"},
    {"B_Envia", "&Envia", "&Envia", "&Send"},
    {"B_Sair", "&Sair", "&Salir", "E&xit"},
    {"B_Visualiza", "Exibir o relatório em vídeo", "Vea el informe en video",
     "View the report on video", ui::CaptionProperty::ToolTip},
    {"B_Imprime", "Imprimir o relatório", "Imprimir el informe", "Print the report",
     ui::CaptionProperty::ToolTip},
    {"B_Envia", "Enviar E-mail", "Enviar correo", "Send E-mail", ui::CaptionProperty::ToolTip},
    {"B_Sair", "Fechar a janela", "Cierre la ventana", "Close the window",
     ui::CaptionProperty::ToolTip},
};

}

TF_Print_Form5::TF_Print_Form5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("F_Print_Form5");
    setWindowTitle(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const Moldura moldura = criaMoldura(*this);
    Panel_ToolBar = moldura.painel.Panel_ToolBar;
    ToolBar1 = moldura.painel.ToolBar1;
    m_layout = moldura.corpo;

    B_Visualiza = adicionaBotao(*ToolBar1, "B_Visualiza", QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = adicionaBotao(*ToolBar1, "B_Imprime", QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"));
    B_Exportar = adicionaBotao(*ToolBar1, "B_Exportar", QStringLiteral("E&xportar"),
                               QStringLiteral("Exportar"));
    // B_Exportar and B_Envia start hidden and get no click connection in this constructor. A
    // descendant that shows one must also connect it.
    defineBotaoVisivel(*B_Exportar, false);
    B_Envia = adicionaBotao(*ToolBar1, "B_Envia", QStringLiteral("&Envia"),
                            QStringLiteral("Enviar E-mail"));
    defineBotaoVisivel(*B_Envia, false);
    adicionaDivisor(*ToolBar1);
    B_Sair = adicionaBotao(*ToolBar1, "B_Sair", QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"));

    siLang_F_Print_Form5 = criaIdioma(*this, "siLang_F_Print_Form5", Legendas);

    new PreviaTeclado(*this, [this](int& Key) { FormKeyPress(Key); });
    connect(B_Visualiza, &QToolButton::clicked, this,
            ui::guard([this] { ExecutaVisualizaFilho(B_Visualiza); }));
    connect(B_Imprime, &QToolButton::clicked, this,
            ui::guard([this] { ExecutaImprimeFilho(B_Imprime); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    // The call is qualified because during base construction a virtual call stops at this class
    // anyway. A descendant's FormCreate override is not run from here.
    TF_Print_Form5::FormCreate();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::FormCreate()
{
    // Delivers pending events while the two handler functions are still empty. A click arriving
    // now reaches executaGuardado, which skips an empty function instead of calling it.
    QCoreApplication::processEvents();
    // The handlers are virtual: these reach the descendant's own.
    EventoVisualizaFilho = [this](QObject* Sender) { B_VisualizaClick(Sender); };
    EventoImprimeFilho = [this](QObject* Sender) { B_ImprimeClick(Sender); };
    BotaoClicado = false;
}

void TF_Print_Form5::FormShow() {}

void TF_Print_Form5::FormKeyPress(int& Key)
{
    // Key is passed on by reference, so trataEnter can change it for the caller. Other keys pass
    // through untouched.
    if (Key == Qt::Key_Return)
        trataEnter(*this, Key, EnterEmMemo::NovaLinha);
}

void TF_Print_Form5::B_VisualizaClick(QObject*) {}

void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::B_SairClick()
{
    close();
}

void TF_Print_Form5::ToolButton6Click(QObject*)
{
    close();
}

void TF_Print_Form5::B_ConfiguraClick(QObject*)
{
    // The printer is created on the first call and then kept, so each later call hands the dialog
    // the same object.
    if (!PrintDialog1)
        PrintDialog1 = std::make_unique<QPrinter>();
    ui::dialogs().printDialog(*PrintDialog1);
}

void TF_Print_Form5::ExecutaVisualizaFilho(QObject* Sender)
{
    executaGuardado(EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::ExecutaImprimeFilho(QObject* Sender)
{
    executaGuardado(EventoImprimeFilho, Sender);
}

// Runs one handler at a time for the whole window. The order matters: the flag is tested before it
// is set, and Libera exists only once this call owns the flag.
void TF_Print_Form5::executaGuardado(const std::function<void(QObject*)>& handler, QObject* Sender)
{
    tiraFoco(*this);
    // Leaves before Libera is built, so a refused click does not clear the flag of the handler
    // still running. For example, if print is clicked during a long view, the flag stays true
    // until the view ends.
    if (BotaoClicado)
        ui::abort();
    BotaoClicado = true;
    // The destructor clears the flag on a normal return and on an exception alike. It writes
    // through a reference to the member, so the window must outlive the handler.
    struct Libera {
        bool& flag;
        ~Libera() { flag = false; }
    } libera{BotaoClicado};
    if (handler)
        handler(Sender);
}

void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& destino,
                                    int NumeroTotalColunas)
{
    // Asked before the query is walked, so a refusal costs no reading and leaves the existing file
    // as it was.
    if (!confirmaSobrescrever(destino))
        return;
    gravaPlanilha(tabelaComoTexto(Q_Registro, NumeroTotalColunas), destino);
    ui::dialogs().showMessage(QStringLiteral("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& destino)
{
    // The block covers reading the query, writing the file, the question and opening the result,
    // so a std::exception from any of them ends in the same message. Unlike exportar_excel, this
    // method does not ask before overwriting.
    try {
        gravaPlanilha(tabelaTipada(Q_Registro), destino);
        const int answer = ui::dialogs().messageBox(
            QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
            QStringLiteral(".:: Processo Concluído ::."), ui::MB_YESNO | ui::MB_ICONQUESTION);
        if (answer == ui::IDYES)
            abrePlanilha(destino);
    } catch (const ui::Abort&) {
        // Passed on ahead of the general handler, so that a silent cancellation is not shown as a
        // failed export.
        throw;
    } catch (const std::exception&) {
        ui::dialogs().messageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se "
                                                "esta instalado o programa: Office ou OpenOffice."),
                                 ui::MessageKind::Information, ui::MessageButton::Ok);
    }
}

void TF_Print_Form5::exportar_pdf(report::Report& relatorio, const QString& destino)
{
    if (!confirmaSobrescrever(destino))
        return;
    gravaPdf(relatorio, destino);
    ui::dialogs().messageDlg(QStringLiteral("Relatório exportado com sucesso"),
                             ui::MessageKind::Information, ui::MessageButton::Ok);
}

void TF_Print_Form5::Preview(QObject*, report::Report& Report)
{
    // The pointer frees the preview when Execute returns or throws. The report stays the caller's
    // and must live until then.
    std::unique_ptr<TF_Preview> F_Preview(ui::Application::createForm<TF_Preview>());
    F_Preview->Execute(Report);
}

void TF_Print_Form5::exportar_relatorio(db::Query& Q_Registro, report::Report& relatorio,
                                        int NumeroTotalColunas)
{
    // The dialog receives plain pointers to the query and the report and owns neither. Since it
    // runs modally and is destroyed on leaving this method, the caller's objects outlast it.
    std::unique_ptr<TF_RelatorioExportar> F_RelatorioExportar(new TF_RelatorioExportar(this));
    F_RelatorioExportar->Q_Registro = &Q_Registro;
    F_RelatorioExportar->ppRelatorio = &relatorio;
    F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar->showModal();
}

void TF_Print_Form5::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // A window coming back from the task bar is no new showing.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

}
