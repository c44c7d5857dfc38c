// Tool bars, pop-up menus and tab pages as the windows build them.

#include "platform/ui/popup_menu.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/ui/tool_bar.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace uitest {
namespace {

TEST(ToolBar, ButtonsAreFlatNamedAndSizedWithTheirHints)
{
    QWidget window;
    ui::ToolBar bar(&window);
    ui::ToolButton* novo = bar.addButton("B_Novo", "&Novo", "Inclui um registro");
    bar.addDivider();
    ui::ToolButton* sair = bar.addButton("B_Sair", "&Sair", {}, QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    EXPECT_EQ(bar.findChild<ui::ToolButton*>("B_Novo"), novo);
    EXPECT_EQ(novo->size(), QSize(70, 26));
    EXPECT_TRUE(novo->autoRaise());
    EXPECT_EQ(novo->hint(), "Inclui um registro");
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(sair->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bar.palette().color(QPalette::Window), QColor(Qt::white));
    bar.setButtonSize({80, 40});
    EXPECT_EQ(sair->size(), QSize(80, 40));
}

struct KeyCase {
    ui::Shortcut shortcut;
    QKeySequence keys;
};

class PopupShortcut : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PopupShortcut, TriggersItsActionWithTheMenuClosed)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(edit);
    ui::PopupMenu menu("PopupMenu1", &window);
    QAction* action = menu.addItem("Item1", "&Item", GetParam().shortcut);
    menu.attachTo(&window, ui::ShortcutScope::Window);
    EXPECT_EQ(action->shortcut(), GetParam().keys);
    EXPECT_EQ(menu.item("Item1"), action);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QSignalSpy triggered(action, &QAction::triggered);
    const QKeyCombination key = GetParam().keys[0];
    QTest::keyClick(edit, key.key(), key.keyboardModifiers());
    EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PopupMenu, PopupShortcut,
    ::testing::Values(KeyCase{ui::Shortcut::Ins, QKeySequence(Qt::Key_Insert)},
                      KeyCase{ui::Shortcut::AltEnter, QKeySequence(Qt::ALT | Qt::Key_Return)},
                      KeyCase{ui::Shortcut::CtrlDel, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                      KeyCase{ui::Shortcut::CtrlF, QKeySequence(Qt::CTRL | Qt::Key_F)},
                      KeyCase{ui::Shortcut::CtrlP, QKeySequence(Qt::CTRL | Qt::Key_P)},
                      KeyCase{ui::Shortcut::CtrlS, QKeySequence(Qt::CTRL | Qt::Key_S)},
                      KeyCase{ui::Shortcut::Esc, QKeySequence(Qt::Key_Escape)},
                      KeyCase{ui::Shortcut::F3, QKeySequence(Qt::Key_F3)}));

TEST(PopupMenu, WidgetScopeActsOnlyWithTheFocusInTheWidget)
{
    QWidget window;
    auto* inside = new QLineEdit(&window);
    auto* outside = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(inside);
    window.layout()->addWidget(outside);
    ui::PopupMenu menu("PopupMenu2", &window);
    QAction* add = menu.addItem("Adiciona1", "&Adiciona", ui::Shortcut::Ins);
    menu.attachTo(inside, ui::ShortcutScope::Widget);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy triggered(add, &QAction::triggered);
    outside->setFocus();
    QTest::keyClick(outside, Qt::Key_Insert);
    EXPECT_EQ(triggered.count(), 0);
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Insert);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(inside->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(TabPages, PagesAreNamedAndHideInPlace)
{
    ui::TabPages tabs;
    QWidget* first = tabs.addPage("TabSheet1", "Geral");
    QWidget* second = tabs.addPage("TabSheet2", "Documentos");
    tabs.addPage("TabSheet3", "Informações Adicionais");
    EXPECT_EQ(tabs.page("TabSheet2"), second);
    EXPECT_EQ(tabs.page("TabSheet9"), nullptr);
    EXPECT_EQ(first->objectName(), "TabSheet1");
    tabs.setPageVisible("TabSheet2", false);
    EXPECT_FALSE(tabs.pageVisible("TabSheet2"));
    EXPECT_EQ(tabs.indexOf(second), 1);
    tabs.setPageVisible("TabSheet2", true);
    tabs.setActivePage("TabSheet2");
    EXPECT_EQ(tabs.activePage(), second);
}

} // namespace
} // namespace uitest
