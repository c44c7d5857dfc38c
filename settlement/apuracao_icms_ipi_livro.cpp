/*
 * Collects the parameters of the settlement book, checks them and hands them to LivroApuracao,
 * whose reports are then previewed or printed. Both buttons lead to Imprimir_Relatorio, which
 * tells them apart by comparing Sender with B_Visualiza. The opener must fill the period, company
 * and settlement key before a button is pressed, because they are copied into the parameters as
 * they stand. A refused input shows a message, moves the focus to a control and leaves through
 * ui::abort, so nothing after the failed check runs.
 */
#include "settlement/apuracao_icms_ipi_livro.hpp"

#include "framework/num_edit.hpp"
#include "framework/preview.hpp"
#include "platform/db/database.hpp"
#include "platform/db/format.hpp"
#include "platform/db/variant.hpp"
#include "platform/report/output.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/message_box_flags.hpp"
#include "settlement/livro_apuracao.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace settlement {

// A QPointer turns null by itself when the window is destroyed, so test it before use.
QPointer<TF_Apuracao_icms_ipi> F_Apuracao_icms_ipi;

namespace {

framework::TNumEdit* numero(QWidget* parent, const char* nome)
{
    auto* edit = new framework::TNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setDecimals(0);
    edit->setShowSeparator(true);
    edit->setAlignment(framework::TNumEdit::TAlignment::RightJustify);
    return edit;
}

// A configuration number; an empty setting reads 0.
int configuracao(const char* coluna)
{
    const db::Variant valor = shell::LeConfiguracao(coluna);
    return valor.isNull() ? 0 : static_cast<int>(valor.toInt64());
}

// The focus moves before the abort because nothing after ui::abort runs. foco is used without a
// null test, so pass an existing widget.
[[noreturn]] void recusa(const QString& texto, QWidget* foco)
{
    ui::dialogs().showMessage(texto);
    foco->setFocus();
    ui::abort();
}

}

TF_Apuracao_icms_ipi::TF_Apuracao_icms_ipi(QWidget* owner)
    : framework::TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_Apuracao_icms_ipi"));
    setWindowTitle(QStringLiteral("Apuração ICMS/IPI"));
    resize(480, 259);
    auto* campos = new QFormLayout;
    dtedtImpressao = new QLineEdit(this);
    dtedtImpressao->setObjectName(QStringLiteral("dtedtImpressao"));
    dtedtImpressao->setInputMask(QStringLiteral("99/99/9999"));
    NumLivro = numero(this, "NumLivro");
    NumFolha = numero(this, "NumFolha");
    campos->addRow(QStringLiteral("Data Impressão"), dtedtImpressao);
    campos->addRow(QStringLiteral("Livro"), NumLivro);
    campos->addRow(QStringLiteral("Folha Inicial"), NumFolha);
    conteudo().addLayout(campos);
    auto* imprimir = new QGroupBox(QStringLiteral("Imprimir"), this);
    auto* caixas = new QHBoxLayout(imprimir);
    auto caixa = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), imprimir);
        c->setObjectName(QString::fromLatin1(nome));
        caixas->addWidget(c);
        return c;
    };
    chkICMS = caixa("chkICMS", "ICMS");
    chkIPI = caixa("chkIPI", "IPI");
    chkST = caixa("chkST", "ICMS ST");
    chkDifal = caixa("chkDifal", "DIFAL");
    conteudo().addWidget(imprimir);
    // The exit check can end in ui::abort, so it runs under ui::guarded and not directly from the
    // Qt signal.
    connect(dtedtImpressao, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { dtedtImpressaoExit(); }); });
    // Comes last because FormCreate fills the edits built above. Called from the constructor, the
    // virtual call resolves to this class's version, even if a class derives from it.
    FormCreate();
}

TF_Apuracao_icms_ipi::~TF_Apuracao_icms_ipi() = default;

void TF_Apuracao_icms_ipi::FormCreate()
{
    framework::TF_Print_Form5::FormCreate();
    // Cleared rather than set to 0: an untouched edit then gets the "must be informed" refusal,
    // while a typed 0 gets the one about the minimum.
    NumFolha->clear();
    NumLivro->clear();
    // The local clock: the print date is the user's to change.
    dtedtImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TF_Apuracao_icms_ipi::FormShow()
{
    framework::TF_Print_Form5::FormShow();
    NumLivro->setFocus();
}

void TF_Apuracao_icms_ipi::dtedtImpressaoExit()
{
    // With the input mask an empty date still reads "//", so the slashes are taken out of this
    // copy before the test for emptiness. The edit keeps its own text.
    QString digitos = dtedtImpressao->text();
    if (digitos.remove(QLatin1Char('/')).trimmed().isEmpty())
        return;  // empty: refused when printing
    if (!db::tryParseDateTime(dtedtImpressao->text().toStdString())) {
        ui::dialogs().showMessage(QStringLiteral("Data inválida."));
        dtedtImpressao->setFocus();
        ui::abort();
    }
}

void TF_Apuracao_icms_ipi::B_SairClick()
{
    framework::TF_Print_Form5::B_SairClick();
    close();
}

void TF_Apuracao_icms_ipi::B_VisualizaClick(QObject* Sender)
{
    Imprimir_Relatorio(Sender);
}

void TF_Apuracao_icms_ipi::B_ImprimeClick(QObject* Sender)
{
    Imprimir_Relatorio(Sender);
}

void TF_Apuracao_icms_ipi::Imprimir_Relatorio(QObject* Sender)
{
    // Reset before the checks, so a refused click leaves 0 and not the count of the click before.
    m_relatorios = 0;
    if (NumLivro->text().trimmed().isEmpty())
        recusa(QStringLiteral("Número do Livro deve ser informado."), NumLivro);
    if (NumLivro->Value() <= 0)
        recusa(QStringLiteral("Número do Livro deve ser maior que 0 (zero)."), NumLivro);
    if (NumFolha->text().trimmed().isEmpty())
        recusa(QStringLiteral("Número da Folha deve ser informada."), NumFolha);
    // Sheet 1 is refused as well: the lowest first sheet accepted is 2.
    if (NumFolha->Value() <= 1)
        recusa(QStringLiteral("Número da Folha deve ser maior que 1 (um)."), NumFolha);
    // Parsed again here because the exit check lets an empty date through. A date that parses to
    // day number 0 or less is refused too.
    const auto data = db::tryParseDateTime(dtedtImpressao->text().toStdString());
    if (!data || data->days() <= 0)
        recusa(QStringLiteral("Data da Impressão deve ser informada."), dtedtImpressao);
    if (!chkICMS->isChecked() && !chkIPI->isChecked() && !chkST->isChecked() && !chkDifal->isChecked()) {
        ui::dialogs().messageBox(QStringLiteral("Informe um relatório para imprimir."),
                                 QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
        chkICMS->setFocus();
        ui::abort();
    }

    // A missing connection is not something the user can correct in this window, so it is thrown
    // as a usage error and not shown as a refusal with a focus change.
    db::Database* base = db::Database::find(shell::DataBaseName);
    if (!base)
        throw db::UsageError("the settlement book has no database named Data_Base");
    LivroApuracao::Parametros p;
    p.dataInicial = DataInicial;
    p.dataFinal = DataFinal;
    p.codigoEmpresa = CodigoEmpresa;
    p.idApuracao = CodigoApuracao;
    p.dataImpressao = dtedtImpressao->text();
    // Whole numbers typed in a numeric edit, so the double converts exactly.
    p.livro = static_cast<int>(NumLivro->Value());
    p.folha = static_cast<int>(NumFolha->Value());
    p.icms = chkICMS->isChecked();
    p.ipi = chkIPI->isChecked();
    p.st = chkST->isChecked();
    p.difal = chkDifal->isChecked();
    // Both settings go through configuracao, so one that is not filled in reaches the book as 0.
    p.folhasPorLivro = configuracao("numero_pagina_livro_entrada");
    p.folhaInicialLivro = configuracao("pagina_inicial_livro_entrada");
    // The parameters must be complete at this point. livro has to stay alive through the preview
    // loop, which works on report pointers obtained from it.
    LivroApuracao livro(*base, p);
    if (!livro.abre()) {
        ui::dialogs().messageBox(QStringLiteral("Nenhum registro para o período."), QStringLiteral(".:: Informação ::."),
                                 ui::MB_OK | ui::MB_ICONINFORMATION);
        NumLivro->setFocus();
        ui::abort();
    }
    // Any sender other than B_Visualiza takes the printing path below, a null one included.
    if (Sender == B_Visualiza) {
        // Each report is produced before its preview, so the next continues its numbering.
        for (report::Report* relatorio : livro.relatorios()) {
            livro.produz(*relatorio);
            // Counted before the preview opens, so the report on screen is already included.
            ++m_relatorios;
            // The unique_ptr destroys each preview at the end of its turn, so the windows do not
            // pile up until this form closes.
            std::unique_ptr<framework::TF_Preview> F_Preview(ui::Application::createForm<framework::TF_Preview>(this));
            F_Preview->Execute(*relatorio);
        }
        return;
    }
    const report::Pages paginas = livro.paginas();
    // Set before the printer dialog opens, so the count stands for the reports prepared, whatever
    // the user answers there.
    m_relatorios = static_cast<int>(livro.relatorios().size());
    report::printWithDialog(paginas, QStringLiteral("Registro de Apuração do ICMS e IPI"));
}

}
