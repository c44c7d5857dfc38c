/*
 * Shows errors to the user in one reusable modal window. TrataExcecao hands an exception to
 * Translate, which looks for a marker in the raw message and takes one of two paths. A marked
 * error goes to a separate list window that is created, shown and deleted within the call. Any
 * other error fills the memo with the translated text and sMensagemTecnica with the technical one,
 * and the window then runs modally. The copy action later joins those two texts, so they must stay
 * a pair from the same error.
 */
#include "shell/erro.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/text_lines.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/accounting_inconsistencies.hpp"
#include "shell/error_translation.hpp"
#include "shell/inconsistencia_contabil.hpp"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace shell {

QPointer<TF_Erro> F_Erro;

namespace {

// Searched for in the raw message, before any translation could change its wording.
constexpr char Marcador[] = "CTB_ONLINE";

// Database errors keep their SQLSTATE, detail, hint and statement for the technical text;
// the window shows the message alone.
std::string technicalText(const std::exception& error)
{
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->technicalText();
    return error.what();
}

// Each line of the text followed by CR LF; an empty text has no line.
QString linesWithCrLf(const QString& text)
{
    QString result;
    db::TextLines lines;
    lines.setText(text.toStdString());
    for (const std::string& line : lines.lines())
        result += QString::fromStdString(line) + QStringLiteral("\r\n");
    return result;
}

QPixmap background(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, size.width(), 6), QColor(0xB0, 0x20, 0x20));
    painter.setPen(QColor(0xC8, 0xC8, 0xC8));
    // One pixel smaller than the pixmap, because drawRect with a one-pixel pen draws its right and
    // bottom edges at x + width and y + height. For 460 by 200 they fall on column 459 and row
    // 199, the last visible ones.
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return pixmap;
}

}

TF_Erro::TF_Erro(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    // Window and Base get the same colour, so the memo does not stand out as a box of its own.
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // Image1 does not exist yet. Qt holds back the resize event of a hidden widget until it is
    // about to be shown, so resizeEvent first runs with Image1 in place.
    resize(460, 200);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 stays out of the layout: it lies behind the other widgets and resizeEvent stretches
    // it over the whole window.
    Image1->lower();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Makes the memo emit customContextMenuRequested instead of opening its built-in edit menu;
    // the connection below opens PopupMenu1 there.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setMinimumWidth(80);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Qt treats the main Return key and the keypad's Enter as two keys, so both are listed.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The menu's shortcut works in the whole window, as the pop-up menu's own keys do.
    addAction(Fechar1);

    auto* text = new QHBoxLayout;
    text->addWidget(Image2);
    text->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 18, 16, 10);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
}

void TF_Erro::Translate(const std::exception& error)
{
    const std::string message = error.what();
    if (message.find(Marcador) != std::string::npos) {
        MostraInconsistenciasContabeis();
        return;
    }
    // Both texts must be in place before showModal, which blocks until the user closes the window.
    sMensagemTecnica = technicalText(error);
    Memo1->setPlainText(QString::fromStdString(TraduzMensagemErro(message)));
    showModal();
}

void TF_Erro::MostraInconsistenciasContabeis()
{
    // Recording comes first, so that the query opened below can find the rows of this posting.
    GravaInconsistenciasContabeis();
    std::exception_ptr failure;
    try {
        F_ProcessarContabilizacaoInconsistencia =
            ui::Application::createForm<TF_ProcessarContabilizacaoInconsistencia>();
        db::Query& inconsistencias = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        // Opened here, before showModal, because an empty result must not show a window at all.
        inconsistencias.close();
        inconsistencias.open();
        if (!inconsistencias.isEmpty())
            F_ProcessarContabilizacaoInconsistencia->showModal();
    } catch (...) {
        // Kept instead of leaving at once, so that the window is deleted and the list emptied on
        // both paths before the error goes on. When creation itself failed the pointer is null and
        // deleting it does nothing.
        failure = std::current_exception();
    }
    // Also when listing failed: each error shows only what its own posting recorded.
    delete F_ProcessarContabilizacaoInconsistencia.data();
    ZeraInconsistenciasContabeis();
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click()
{
    setModalResult(ui::ModalResult::Ok);
    // In a modal run the result set above is enough to end it; a window shown without one has to
    // be closed explicitly.
    if (!inModalRun())
        close();
}

// With "Erro" in the memo and "a\nb" as the technical text, the second part ends as "a\r\nb\r\n".
// CR LF is first reduced to LF there, because replacing LF directly would turn an existing CR LF
// into CR CR LF.
QString TF_Erro::InformacoesTecnicas() const
{
    const QString crlf = QStringLiteral("\r\n");
    // The memo's text ends with its own line end, and, like every part, takes one more; then
    // the empty line that parts the two messages: two empty lines in all.
    return QStringLiteral("****** Mensagem Exibida ******") + crlf + linesWithCrLf(Memo1->toPlainText()) + crlf
           + crlf + QStringLiteral("****** Mensagem Técnica ******") + crlf
           + QString::fromStdString(sMensagemTecnica).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 .replace(QLatin1Char('\n'), crlf)
           + crlf;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    ui::dialogs().setClipboardText(InformacoesTecnicas());
}

void TF_Erro::showEvent(QShowEvent* event)
{
    // Centres the window again on every show. On an available area of 1920 by 1040 at the origin,
    // a 460 by 200 window moves to 959 - 229 = 730 and 519 - 99 = 420. Without a primary screen it
    // keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::Form::showEvent(event);
}

void TF_Erro::resizeEvent(QResizeEvent* event)
{
    Image1->setGeometry(rect());
    // Drawn anew for each size instead of scaled, which keeps the strip 6 pixels high and the
    // frame one pixel wide.
    Image1->setPixmap(background(size()));
    ui::Form::resizeEvent(event);
}

void TrataExcecao(const std::exception& error)
{
    // A QPointer turns null by itself when its window is destroyed, so this test stays valid
    // during shutdown.
    if (!F_Erro)
        throw std::logic_error("the error window is gone");
    F_Erro->Translate(error);
}

}
