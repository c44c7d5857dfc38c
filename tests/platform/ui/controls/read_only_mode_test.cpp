// Read-only mode over a window with every kind of editor and storing action: nothing can be
// changed or stored while it is on, and switching it off gives back each earlier state.

#include "controls_fixture.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/find_child.hpp"
#include "platform/ui/popup_menu.hpp"
#include "platform/ui/read_only_mode.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/ui/tool_bar.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace uitest {
namespace {

// Builds one window holding the cases the mode must tell apart: data-bound controls, plain Qt
// editors, a grid, buttons and menu items marked as storing, others left unmarked, and one exempt
// edit. The editors sit at different depths below tabs and a group box, so setting the mode on the
// window has to reach all of them.
class ReadOnlyModeTest : public ControlsTest {
protected:
    ReadOnlyModeTest()
    {
        auto* layout = new QVBoxLayout(&window);
        bar = new ui::ToolBar(&window);
        grava = bar->addButton("B_Grava", "&Grava");
        novo = bar->addButton("B_Novo", "&Novo");
        sair = bar->addButton("B_Sair", "&Sair");
        // Only marked actions are closed by the mode. The sair button and the Sair1 item stay
        // unmarked on purpose, as the counterpart that must remain usable.
        ui::markStoresData(grava);
        ui::markStoresData(novo);
        layout->addWidget(bar);
        menu = new ui::PopupMenu("PopupMenu1", &window);
        ui::markStoresData(menu->addItem("Grava1", "&Grava", ui::Shortcut::CtrlS));
        menu->addItem("Sair1", "&Sair", ui::Shortcut::Esc);
        menu->attachTo(&window, ui::ShortcutScope::Window);

        auto* tabs = new ui::TabPages(&window);
        QWidget* page = tabs->addPage("TabSheet1", "Dados");
        auto* pageLayout = new QVBoxLayout(page);
        edit = new ui::DBEdit(page);
        edit->setObjectName("dbeNome");
        edit->setDataSource(&source);
        edit->setDataField("nome");
        check = new ui::DBCheckBox("Ativo", page);
        check->setObjectName("chkAtivo");
        check->setValueChecked("S");
        check->setValueUnchecked("N");
        check->setDataSource(&source);
        check->setDataField("ativo");
        auto* group = new QGroupBox("Outros", page);
        auto* groupLayout = new QVBoxLayout(group);
        plainEdit = new QLineEdit(group);
        plainEdit->setObjectName("edtObs");
        plainCombo = new QComboBox(group);
        plainCombo->setObjectName("cmbTipo");
        plainCheck = new QCheckBox("Marca", group);
        plainCheck->setObjectName("chkMarca");
        plainMemo = new QPlainTextEdit(group);
        plainMemo->setObjectName("memo");
        dateEdit = new QDateEdit(group);
        dateEdit->setObjectName("dteData");
        search = new QLineEdit(group);
        search->setObjectName("edtBusca");
        // The exemption is given to this one widget; its neighbours in the same group are still
        // closed.
        ui::exemptFromReadOnly(search);
        // The element type is spelled out because pointers to different widget classes would not
        // let the compiler deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{plainEdit, plainCombo, plainCheck, plainMemo, dateEdit, search})
            groupLayout->addWidget(w);
        grid = new ui::DataGrid(page);
        grid->setObjectName("Grid");
        grid->setDataSource(&source);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, check, group, grid})
            pageLayout->addWidget(w);
        layout->addWidget(tabs);
    }

    // Finds a menu item by the name given in the constructor; the tests use the result unchecked,
    // so the names must match.
    QAction* action(const char* name) { return menu->item(name); }

    ui::ToolBar* bar;
    ui::ToolButton* grava;
    ui::ToolButton* novo;
    ui::ToolButton* sair;
    ui::PopupMenu* menu;
    ui::DBEdit* edit;
    ui::DBCheckBox* check;
    QLineEdit* plainEdit;
    QComboBox* plainCombo;
    QCheckBox* plainCheck;
    QPlainTextEdit* plainMemo;
    QDateEdit* dateEdit;
    QLineEdit* search;
    ui::DataGrid* grid;
};

TEST_F(ReadOnlyModeTest, ClosesEveryWayToChangeOrStore)
{
    ui::setReadOnlyMode(&window, true);
    EXPECT_TRUE(ui::readOnlyMode(&window));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(check->isReadOnly());
    EXPECT_TRUE(plainEdit->isReadOnly());
    EXPECT_TRUE(plainMemo->isReadOnly());
    EXPECT_TRUE(dateEdit->isReadOnly());
    // QComboBox and QCheckBox have no read-only state in Qt, so the mode disables them, while the
    // bound check box above has one of its own.
    EXPECT_FALSE(plainCombo->isEnabled());
    EXPECT_FALSE(plainCheck->isEnabled());
    EXPECT_TRUE(grid->isReadOnly());
    EXPECT_FALSE(grava->isEnabled());
    EXPECT_FALSE(novo->isEnabled());
    EXPECT_FALSE(action("Grava1")->isEnabled());
    // What stores nothing stays usable.
    EXPECT_TRUE(sair->isEnabled());
    EXPECT_TRUE(action("Sair1")->isEnabled());
    EXPECT_FALSE(search->isReadOnly());
    // And typing reaches no field.
    QTest::keyClicks(edit, "xyz");
    // The click comes from code, not from the mouse, and must still leave the dataset in Browse.
    check->click();
    EXPECT_EQ(items.state(), db::DataSetState::Browse);
}

TEST_F(ReadOnlyModeTest, SwitchedOffRestoresEachEarlierState)
{
    // One control of several kinds is closed beforehand, and others are left open. Switching off
    // must therefore bring back each saved state: opening everything would fail on these, and
    // leaving everything closed would fail on the rest.
    plainEdit->setReadOnly(true);
    novo->setEnabled(false);
    check->setReadOnly(true);
    grid->setReadOnly(true);
    plainCombo->setEnabled(false);
    ui::setReadOnlyMode(&window, true);
    // If the second call saved again, it would record the closed states set by the first, and
    // switching off could no longer open anything.
    ui::setReadOnlyMode(&window, true);  // twice keeps the first saved states
    ui::setReadOnlyMode(&window, false);
    EXPECT_FALSE(ui::readOnlyMode(&window));
    EXPECT_TRUE(plainEdit->isReadOnly());
    EXPECT_FALSE(novo->isEnabled());
    EXPECT_TRUE(check->isReadOnly());
    EXPECT_TRUE(grid->isReadOnly());
    EXPECT_FALSE(plainCombo->isEnabled());
    // From here on come the controls nobody had closed before the mode, which must be usable
    // again.
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(plainMemo->isReadOnly());
    EXPECT_FALSE(dateEdit->isReadOnly());
    EXPECT_TRUE(plainCheck->isEnabled());
    EXPECT_TRUE(grava->isEnabled());
    EXPECT_TRUE(action("Grava1")->isEnabled());
}

TEST_F(ReadOnlyModeTest, CodeCannotReopenAStoringPathWhileItIsOn)
{
    ui::setReadOnlyMode(&window, true);
    // These are the ordinary Qt setters, called as a window's own code might call them when its
    // data changes. The mode has to remember what was asked for without letting it take effect.
    grava->setEnabled(true);
    action("Grava1")->setEnabled(true);
    plainEdit->setReadOnly(false);
    // No events are processed between the setters and these checks, so the mode must win at once
    // and not at the next turn of the event loop.
    EXPECT_FALSE(grava->isEnabled());
    EXPECT_FALSE(action("Grava1")->isEnabled());
    EXPECT_TRUE(plainEdit->isReadOnly());
    ui::setReadOnlyMode(&window, false);
    // The request of the code is what comes back.
    EXPECT_TRUE(grava->isEnabled());
    EXPECT_TRUE(action("Grava1")->isEnabled());
    EXPECT_FALSE(plainEdit->isReadOnly());
}

} // namespace
} // namespace uitest
