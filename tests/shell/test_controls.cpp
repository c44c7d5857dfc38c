// HabilitaControles on a window with one control of each kind, some inside containers.

#include "shell/controls.hpp"

#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_radio_group.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace shelltest {
namespace {

// What must happen to a control when the routine disables it: it turns read-only but stays
// enabled, it is disabled, or it stays as it was.
enum class Follows { ReadOnly, Enabled, Nothing };

struct Control {
    QString name;
    Follows follows;
    bool readOnlyBefore = false;  // an unbound data-aware control starts read-only
};

class HabilitaControles : public testing::Test {
protected:
    HabilitaControles()
    {
        // The tabs sit in the group and the page in the tabs, so a control on the page is reached
        // only by going down several levels.
        auto* group = new QGroupBox(&window);
        group->setObjectName("GroupBox1");
        auto* tabs = new QTabWidget(group);
        auto* page = new QWidget;
        page->setObjectName("TabSheet1");
        tabs->addTab(page, "Dados");

        add<QLineEdit>(&window, "Edit1", Follows::ReadOnly);
        add<QPlainTextEdit>(&window, "Memo1", Follows::Enabled);
        add<QTextEdit>(&window, "RichEdit1", Follows::Enabled);
        add<QSpinBox>(&window, "SpinEdit1", Follows::Enabled);
        add<QDateEdit>(group, "DateEdit1", Follows::Enabled);
        add<QPushButton>(&window, "B_Grava", Follows::Enabled);
        add<QToolButton>(group, "SpeedButton1", Follows::Enabled);
        add<QCheckBox>(group, "CheckBox1", Follows::Enabled);
        add<QRadioButton>(page, "RadioButton1", Follows::Enabled);
        add<QComboBox>(page, "ComboBox1", Follows::Enabled);
        add<QTableWidget>(page, "cxGrid1", Follows::Enabled);
        add<QLineEdit>(page, "Edit2", Follows::ReadOnly);
        add<QLabel>(&window, "Label1", Follows::Nothing);
        add<ui::DBEdit>(group, "DBEdit1", Follows::ReadOnly);
        add<ui::DBDateEdit>(page, "dtpDataInicial", Follows::Enabled);
        add<ui::DBRadioGroup>(&window, "rgpAtividade", Follows::Enabled);
        add<ui::DBLookupComboBox>(page, "cmbEmpresa", Follows::Enabled);
        // The containers themselves must stay enabled. In Qt a disabled parent disables its
        // children, so switching off GroupBox1 would also disable Edit2, which has to turn
        // read-only instead.
        controls.push_back({"GroupBox1", Follows::Nothing});
        controls.push_back({"TabSheet1", Follows::Nothing});
    }

    template <class W>
    void add(QWidget* parent, const QString& name, Follows follows)
    {
        auto* widget = new W(parent);
        widget->setObjectName(name);
        // The read-only state is noted before the routine runs, for expectAll to compare with. A
        // widget without that property gives an invalid QVariant, which toBool() turns into false.
        controls.push_back({name, follows, widget->property("readOnly").toBool()});
    }

    void expectAll(bool enable)
    {
        for (const Control& control : controls) {
            QWidget* widget = window.findChild<QWidget*>(control.name);
            // A failure here leaves only this function: the remaining controls go unchecked, but
            // the calling test goes on.
            ASSERT_NE(widget, nullptr) << control.name.toStdString();
            const bool readOnly = widget->property("readOnly").toBool();
            switch (control.follows) {
            case Follows::ReadOnly:
                // After disabling, readOnly must be true; after enabling it must be false, even
                // for a control that started read-only.
                EXPECT_EQ(readOnly, !enable) << control.name.toStdString();
                EXPECT_TRUE(widget->isEnabled()) << control.name.toStdString();
                break;
            case Follows::Enabled:
                EXPECT_EQ(widget->isEnabled(), enable) << control.name.toStdString();
                // Disabling must not touch readOnly as well: a spin box that started with false
                // still has false.
                EXPECT_EQ(readOnly, control.readOnlyBefore) << control.name.toStdString();
                break;
            case Follows::Nothing:
                EXPECT_TRUE(widget->isEnabled()) << control.name.toStdString();
                break;
            }
        }
    }

    // Owns the widgets made with new above through Qt's parent links.
    QWidget window;
    std::vector<Control> controls;
};

TEST_F(HabilitaControles, DisablingReachesEveryControlThroughItsContainers)
{
    shell::HabilitaControles(&window, false);
    expectAll(false);
}

TEST_F(HabilitaControles, EnablingAgainUndoesIt)
{
    // Without this first call, plain Qt controls would pass the check even if enabling did
    // nothing, since they start enabled.
    shell::HabilitaControles(&window, false);
    shell::HabilitaControles(&window, true);
    expectAll(true);
}

TEST_F(HabilitaControles, OnlyTheContainerGiven)
{
    // CheckBox1 lies inside the group, while B_Grava and Edit1 lie beside it on the window and
    // must keep their state.
    QWidget* group = window.findChild<QWidget*>("GroupBox1");
    shell::HabilitaControles(group, false);
    EXPECT_FALSE(window.findChild<QWidget*>("CheckBox1")->isEnabled());
    EXPECT_TRUE(window.findChild<QWidget*>("B_Grava")->isEnabled());
    EXPECT_FALSE(window.findChild<QLineEdit*>("Edit1")->isReadOnly());
}

}
}
