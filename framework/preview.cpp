/*
 * Shows a report in a viewer with a tool bar, a page field, a zoom list and a pop-up menu. Execute
 * only stores the report and runs the window; showing it puts the focus in NumEdit1, and that
 * first entry hands the report to ppViewer1. From then on buttons, menu items and keys drive the
 * viewer, whose signals bring the page number and the status text back to the bar. Two members
 * carry the state: m_report is set only while Execute runs, and Executed tells that the report was
 * already handed over since the window was last shown.
 */
#include "framework/preview.hpp"

#include "framework/num_edit.hpp"
#include "platform/report/report.hpp"
#include "platform/report/viewer.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/popup_menu.hpp"
#include "platform/ui/tool_bar.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace framework {

namespace {

// The zoom list in its order, with what each entry does.
struct ZoomEntry {
    const char* text;
    report::Viewer::ZoomMode mode;
    // Handed to the viewer for every entry; the entries whose mode is not Percent carry 100.
    int percent;
};

// The position in this table is also the index in the combo box: criaBarra adds the texts in this
// order and AdrockComboBox1Change looks the entry up by it. FormShow selects index 0 together with
// the page width zoom, so that entry has to stay first.
constexpr ZoomEntry ZoomEntries[] = {
    {"Largura da Página", report::Viewer::ZoomMode::PageWidth, 100},
    {"Página Inteira", report::Viewer::ZoomMode::WholePage, 100},
    {"Tamanho Normal", report::Viewer::ZoomMode::Percent, 100},
    {"10%", report::Viewer::ZoomMode::Percent, 10},
    {"25%", report::Viewer::ZoomMode::Percent, 25},
    {"50%", report::Viewer::ZoomMode::Percent, 50},
    {"75%", report::Viewer::ZoomMode::Percent, 75},
    {"100%", report::Viewer::ZoomMode::Percent, 100},
    {"150%", report::Viewer::ZoomMode::Percent, 150},
};

// Page Up and Page Down scroll this many steps, where an arrow key scrolls one.
constexpr int PageScrollSteps = 10;
constexpr QSize NavigationButton{28, 26};

}

TF_Preview::TF_Preview(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 720);

    // Creates ToolBar1 and NumEdit1, which the layout and the connections below use, so it has to
    // run before them.
    criaBarra();
    ppViewer1 = new report::Viewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setZoom(report::Viewer::ZoomMode::PageWidth, 100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);

    criaMenu();

    connect(ppViewer1, &report::Viewer::pageChanged, this, ui::guard([this](int page) { ppViewer1PageChange(page); }));
    connect(ppViewer1, &report::Viewer::statusChanged, this,
            ui::guard([this](const QString& status) { ppViewer1StatusChange(status); }));
    connect(NumEdit1, &TNumEdit::entered, this, ui::guard([this] { NumEdit1Enter(); }));
    connect(NumEdit1, &TNumEdit::exited, this, ui::guard([this] { NumEdit1Exit(); }));
    // Lets NumEdit1KeyDown see each key press before the edit itself does.
    NumEdit1->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::criaBarra()
{
    ToolBar1 = new ui::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"));
    ToolBar1->addDivider();

    const auto navigation = [this](const char* name, QStyle::StandardPixmap glyph, const char* hint) {
        ui::ToolButton* button = ToolBar1->addButton(QString::fromLatin1(name), QString(),
                                                     QString::fromUtf8(hint), style()->standardIcon(glyph));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFixedSize(NavigationButton);
        return button;
    };
    SpeedButton3 = navigation("SpeedButton3", QStyle::SP_MediaSkipBackward, "Primeira página");
    SpeedButton4 = navigation("SpeedButton4", QStyle::SP_MediaSeekBackward, "Página anterior");
    SpeedButton5 = navigation("SpeedButton5", QStyle::SP_MediaSeekForward, "Próxima página");
    SpeedButton6 = navigation("SpeedButton6", QStyle::SP_MediaSkipForward, "Última página");
    ToolBar1->addDivider();

    // The bar lays out what it owns from the left, up to its trailing stretch.
    auto* bar = static_cast<QHBoxLayout*>(ToolBar1->layout());
    // Inserting at count() - 1 puts the widget just before the stretch. With 8 items the stretch
    // is at index 7; the new widget takes 7 and the stretch moves to 8, so widgets appear in the
    // order they are appended.
    const auto append = [bar](QWidget* widget) { bar->insertWidget(bar->count() - 1, widget); };

    Label1 = new QLabel(QStringLiteral("Paginação"), ToolBar1);
    Label1->setObjectName(QStringLiteral("Label1"));
    NumEdit1 = new TNumEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    // Pages are whole numbers.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    Label1->setBuddy(NumEdit1);

    Label2 = new QLabel(QStringLiteral("Zoom"), ToolBar1);
    Label2->setObjectName(QStringLiteral("Label2"));
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    for (const ZoomEntry& entry : ZoomEntries)
        AdrockComboBox1->addItem(QString::fromUtf8(entry.text));
    AdrockComboBox1->setMinimumWidth(140);
    Label2->setBuddy(AdrockComboBox1);

    L_Status = new QLabel(QStringLiteral("..."), ToolBar1);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    for (QWidget* widget : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(NumEdit1),
                            static_cast<QWidget*>(Label2), static_cast<QWidget*>(AdrockComboBox1)})
        append(widget);
    bar->insertSpacing(bar->count() - 1, 16);
    append(L_Status);

    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this] { B_ImprimeClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, ui::guard([this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, ui::guard([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QToolButton::clicked, this, ui::guard([this] { SpeedButton5Click(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, ui::guard([this] { SpeedButton6Click(); }));
    // Connected only after the entries are in. Adding the first one makes index 0 current and
    // emits the signal, and the handler uses ppViewer1, which the constructor creates after
    // criaBarra returns.
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, ui::guard([this] { AdrockComboBox1Change(); }));
}

void TF_Preview::criaMenu()
{
    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), ui::Shortcut::CtrlP);
    PopupMenu1->addDivider();
    Irparapgina1 = PopupMenu1->addItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."));
    Irparapgina1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->addItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"));
    Zoom1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), ui::Shortcut::Esc);
    PopupMenu1->attachTo(this, ui::ShortcutScope::Window);

    connect(Imprime1, &QAction::triggered, this, ui::guard([this] { Imprime1Click(); }));
    connect(Irparapgina1, &QAction::triggered, this, ui::guard([this] { Irparapgina1Click(); }));
    connect(Zoom1, &QAction::triggered, this, ui::guard([this] { Zoom1Click(); }));
    connect(Sair1, &QAction::triggered, this, ui::guard([this] { Sair1Click(); }));
}

void TF_Preview::Execute(report::Report& report)
{
    // Only the address is kept, so the report must live until Execute returns.
    m_report = &report;
    // The destructor clears the pointer on every way out, an exception from showModal included, so
    // the form keeps no pointer to a report that its owner may destroy next.
    struct Unbind {
        TF_Preview& form;
        ~Unbind() { form.m_report = nullptr; }
    } unbind{*this};
    showModal();
}

void TF_Preview::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored. Skipping it keeps the zoom and the page that the user had.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    // Reset before the focus call below, because entering NumEdit1 loads the report only while
    // this is false.
    Executed = false;
    {
        // Without the blocker a change of index would run AdrockComboBox1Change, which moves the
        // focus to NumEdit1 and could load the report before the zoom is reset.
        const QSignalBlocker quiet(AdrockComboBox1);
        AdrockComboBox1->setCurrentIndex(0);
    }
    // Set directly, since the blocked combo box does not pass its new index on.
    ppViewer1->setZoom(report::Viewer::ZoomMode::PageWidth);
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::NumEdit1Enter()
{
    // The field is entered many times, for instance after each zoom choice; only the first entry
    // of a showing loads the report, so later ones do not load it again.
    if (Executed || !m_report)
        return;
    // Set before the call, so an entry that happens during setReport does not start a second load.
    // If setReport throws, the flag stays set until the window is shown again.
    Executed = true;
    ppViewer1->setReport(*m_report);
}

void TF_Preview::NumEdit1Exit()
{
    // Leaving the field applies the number just as Enter does.
    vaiParaPaginaDigitada();
}

void TF_Preview::vaiParaPaginaDigitada()
{
    // Converting a double outside the range of int is undefined, so the value is limited first: -3
    // becomes 0 and 1e12 becomes INT_MAX. The cast then drops any fraction.
    const double typed = std::clamp(NumEdit1->Value(), 0.0, double(INT_MAX));
    ppViewer1->gotoPage(int(typed));
    // A number beyond the pages shows the page the viewer went to.
    NumEdit1->setValue(ppViewer1->currentPage());
}

// The result tells eventFilter whether the key ends here: true consumes it, false lets the edit
// handle it too. Digits and other keys not listed reach the edit through the default case.
bool TF_Preview::NumEdit1KeyDown(const QKeyEvent& key)
{
    // The keypad flag is masked out, so Ctrl+Home on the keypad counts as well; Ctrl+Shift+Home
    // does not.
    const bool ctrlAlone = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiParaPaginaDigitada();
        return true;
    case Qt::Key_PageUp:
        ppViewer1->scrollBy(-PageScrollSteps);
        return true;
    case Qt::Key_PageDown:
        ppViewer1->scrollBy(PageScrollSteps);
        return true;
    case Qt::Key_Home:
        if (ctrlAlone) {
            ppViewer1->firstPage();
            return true;
        }
        // Plain Home scrolls the viewer and still returns false, so the edit receives the key too;
        // End below works the same way.
        ppViewer1->showTop();
        return false;
    case Qt::Key_End:
        if (ctrlAlone) {
            ppViewer1->lastPage();
            return true;
        }
        ppViewer1->showBottom();
        return false;
    case Qt::Key_Up:
        ppViewer1->scrollBy(-1);
        return true;
    case Qt::Key_Down:
        ppViewer1->scrollBy(1);
        return true;
    case Qt::Key_Left:
        // Left and Right scroll sideways and also reach the edit, unlike Up and Down, which are
        // consumed.
        rolaHorizontal(-1);
        return false;
    case Qt::Key_Right:
        rolaHorizontal(1);
        return false;
    default:
        return false;
    }
}

void TF_Preview::rolaHorizontal(int steps)
{
    // The viewer scrolls pages up and down; sideways (a zoomed page) goes by its scroll area.
    if (auto* area = ppViewer1->findChild<QScrollArea*>()) {
        QScrollBar* bar = area->horizontalScrollBar();
        // The scroll bar limits the value to its own range, so no check is needed. With the bar at
        // 50 and a scroll step of 20, one step left gives 30.
        bar->setValue(bar->value() + steps * ppViewer1->scrollStep());
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        bool taken = false;
        ui::guarded([&] { taken = NumEdit1KeyDown(static_cast<const QKeyEvent&>(*event)); });
        // Key presses of NumEdit1 are settled here and do not go through the form's own filter.
        return taken;
    }
    return ui::Form::eventFilter(watched, event);
}

void TF_Preview::AdrockComboBox1Change()
{
    const int index = AdrockComboBox1->currentIndex();
    if (index >= 0 && index < int(std::size(ZoomEntries)))
        ppViewer1->setZoom(ZoomEntries[index].mode, ZoomEntries[index].percent);
    // Back to the page field, so the arrow and page keys scroll the report again and do not change
    // the zoom entry.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::ppViewer1PageChange(int page)
{
    // The field has to follow the viewer, because leaving it jumps to the number it holds; an old
    // number would take the user back.
    NumEdit1->setValue(page);
}

void TF_Preview::ppViewer1StatusChange(const QString& status)
{
    L_Status->setText(status);
}

// The print button, the menu item and SpeedButton1Click all meet here, so a change to printing
// belongs in this one place.
void TF_Preview::B_ImprimeClick()
{
    ppViewer1->print();
}

void TF_Preview::B_SairClick()
{
    close();
}

void TF_Preview::SpeedButton1Click()
{
    B_ImprimeClick();
}

void TF_Preview::SpeedButton2Click()
{
    B_SairClick();
}

void TF_Preview::SpeedButton3Click()
{
    // The page field is not touched here or in the other navigation handlers; it is updated
    // through pageChanged.
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click()
{
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click()
{
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click()
{
    ppViewer1->lastPage();
}

void TF_Preview::Imprime1Click()
{
    B_ImprimeClick();
}

void TF_Preview::Irparapgina1Click()
{
    // Only moves the focus; the jump happens when the user presses Enter or leaves the field.
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Zoom1Click()
{
    // Once another entry is chosen, AdrockComboBox1Change gives the focus back to NumEdit1.
    AdrockComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Sair1Click()
{
    B_SairClick();
}

}
