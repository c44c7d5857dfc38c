/*
 * Builds the frame that framework windows share and the small helpers that work on it. criaMoldura
 * makes the main layout, puts the white panel at its head and the body under it, and returns plain
 * pointers to widgets that Qt's parent chain keeps alive; TF_Global_Form5 copies these into its
 * members. A button's visibility goes through the action its tool bar made for it, found again by
 * acaoDoBotao. LeDireitos stands apart from the widgets: it reads three denial flags in one query.
 */
#include "framework/global_form5.hpp"

#include "shell/data_base.hpp"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// A plain QWidget does not fill its own background, so without autoFillBackground the white
// palette would not show. Only the Window and Button roles change; the other colours stay as
// inherited.
void pintaDeBranco(QWidget& widget)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget.setPalette(palette);
}

}

PainelFerramentas criaPainelFerramentas(QWidget& window, QVBoxLayout& layout)
{
    PainelFerramentas panel;
    panel.Panel_ToolBar = new QWidget(&window);
    panel.Panel_ToolBar->setObjectName("Panel_ToolBar");
    // The 37 pixels hold the 5-pixel strip and the 26-pixel buttons, which leaves 6 for the tool
    // bar's own margins and the bottom line. A taller button or strip needs this number raised
    // too.
    panel.Panel_ToolBar->setFixedHeight(37);
    pintaDeBranco(*panel.Panel_ToolBar);

    auto* inner = new QVBoxLayout(panel.Panel_ToolBar);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);

    panel.Panel_TopToolBar = new QWidget(panel.Panel_ToolBar);
    panel.Panel_TopToolBar->setObjectName("Panel_TopToolBar");
    panel.Panel_TopToolBar->setFixedHeight(5);
    pintaDeBranco(*panel.Panel_TopToolBar);
    inner->addWidget(panel.Panel_TopToolBar);

    panel.ToolBar1 = new QToolBar(panel.Panel_ToolBar);
    panel.ToolBar1->setObjectName("ToolBar1");
    panel.ToolBar1->setMovable(false);
    panel.ToolBar1->setFloatable(false);
    panel.ToolBar1->setIconSize(QSize(16, 16));
    panel.ToolBar1->setStyleSheet("QToolBar { background: white; border: none; spacing: 0px; }");
    inner->addWidget(panel.ToolBar1);

    panel.Bevel_Panel = new QFrame(panel.Panel_ToolBar);
    panel.Bevel_Panel->setObjectName("Bevel_Panel");
    panel.Bevel_Panel->setFrameShape(QFrame::HLine);
    panel.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    inner->addWidget(panel.Bevel_Panel);

    // Index 0 puts the panel above whatever the layout already holds, while criaCorpo appends.
    layout.insertWidget(0, panel.Panel_ToolBar);
    return panel;
}

QVBoxLayout* criaCorpo(QWidget& window, QVBoxLayout& layout)
{
    // A widget, not a bare layout: an empty layout takes no height and the panel would sink.
    auto* body = new QWidget(&window);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* corpo = new QVBoxLayout(body);
    corpo->setContentsMargins(4, 4, 4, 4);
    layout.addWidget(body, 1);
    return corpo;
}

Moldura criaMoldura(QWidget& window)
{
    // Constructing the layout on the window installs it as the window's layout. A widget takes
    // only one, so this runs once per window and before any other layout is set.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Moldura moldura;
    moldura.painel = criaPainelFerramentas(window, *layout);
    moldura.corpo = criaCorpo(window, *layout);
    return moldura;
}

QToolButton* adicionaBotao(QToolBar& bar, const QString& name, const QString& caption,
                           const QString& hint)
{
    auto* button = new QToolButton(&bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(70, 26);
    // Like the classic speed buttons they never take the focus, so Enter and Tab pass over
    // them and a click leaves the editor being typed in where it is.
    button->setFocusPolicy(Qt::NoFocus);
    // The bar wraps the button in an action of its own. The returned action is not kept, because
    // acaoDoBotao can look it up whenever it is needed.
    bar.addWidget(button);
    return button;
}

// Searches the parent bar's actions for the one whose widget is this button. The result is null
// when the parent is not a tool bar or the button was never added to it, and both callers then
// fall back to the widget itself.
QAction* acaoDoBotao(QToolButton& button)
{
    if (auto* bar = qobject_cast<QToolBar*>(button.parentWidget()))
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == &button)
                return action;
    return nullptr;
}

bool botaoVisivel(QToolButton& button)
{
    // isHidden tells whether the button itself was hidden, whereas isVisible on the widget would
    // also be false while its window is not on screen.
    QAction* action = acaoDoBotao(button);
    return action ? action->isVisible() : !button.isHidden();
}

void defineBotaoVisivel(QToolButton& button, bool visible)
{
    // A tool bar's layout follows its actions, so calling setVisible on the button alone would not
    // last there.
    if (QAction* action = acaoDoBotao(button))
        action->setVisible(visible);
    else
        button.setVisible(visible);
}

void adicionaDivisor(QToolBar& bar)
{
    bar.addSeparator();
}

QMenu* criaMenuPopup(QWidget& window, const QString& name)
{
    auto* menu = new QMenu(&window);
    menu->setObjectName(name);
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in window coordinates and popup wants screen ones, hence
    // mapToGlobal. With the menu as context object the connection ends when the menu is destroyed.
    QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                     [&window, menu](const QPoint& at) { menu->popup(window.mapToGlobal(at)); });
    return menu;
}

QAction* adicionaItem(QWidget& window, QMenu& menu, const QString& name, const QString& caption,
                      const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, &window);
    action->setObjectName(name);
    // A shortcut fires through a widget that carries the action, and a closed pop-up does not
    // serve for that, so the window gets the action as well. An item without a shortcut goes into
    // the menu only.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    menu.addAction(action);
    return action;
}

void tiraFoco(QWidget& window)
{
    // The application's focus may be null or lie in another window; then the control this window
    // remembers as its focus is used. The window itself is left alone.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != &window)
        focused = window.focusWidget();
    if (focused && focused != &window)
        focused->clearFocus();
}

Direitos LeDireitos()
{
    // Only the value 1 denies. Answers of 1, null and 0 give true, false and false, as COALESCE
    // turns the null into 0. The aliases are the names read back below, so both change together.
    shell::ConsultaDataBase query(
        "SELECT COALESCE(pkg_telva.get_no_insert(), 0) NO_INSERT,"
        " COALESCE(pkg_telva.get_no_update(), 0) NO_UPDATE,"
        " COALESCE(pkg_telva.get_no_delete(), 0) NO_DELETE FROM DUAL");
    query.open();
    Direitos rights;
    rights.NO_Insert = query.fieldByName("NO_INSERT").asInteger() == 1;
    rights.NO_Update = query.fieldByName("NO_UPDATE").asInteger() == 1;
    rights.NO_Delete = query.fieldByName("NO_DELETE").asInteger() == 1;
    return rights;
}

TF_Global_Form5::TF_Global_Form5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("F_Global_Form5");
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    // A single border: the window keeps the size its content asks for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const Moldura moldura = criaMoldura(*this);
    Panel_ToolBar = moldura.painel.Panel_ToolBar;
    Bevel_Panel = moldura.painel.Bevel_Panel;
    Panel_TopToolBar = moldura.painel.Panel_TopToolBar;
    ToolBar1 = moldura.painel.ToolBar1;
    // conteudo() dereferences this pointer, which has no value before this line. Descendants can
    // use it from their own constructors, since this one has finished by then.
    m_layout = moldura.corpo;
}

}
