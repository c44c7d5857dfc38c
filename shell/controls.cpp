#include "shell/controls.hpp"

#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_radio_group.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace shell {

namespace {

// True when the child was one of the kinds that follow the flag.
bool applyTo(QWidget* child, bool enable)
{
    // A date edit is a line edit and a radio group a group box underneath; both follow the
    // flag as whole controls.
    if (qobject_cast<ui::DBDateEdit*>(child) || qobject_cast<ui::DBRadioGroup*>(child)) {
        child->setEnabled(enable);
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(child)) {
        edit->setReadOnly(!enable);
        return true;
    }
    if (qobject_cast<QTextEdit*>(child) || qobject_cast<QPlainTextEdit*>(child)
        || qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractButton*>(child)
        || qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractItemView*>(child)) {
        child->setEnabled(enable);
        return true;
    }
    return false;
}

}

void HabilitaControles(QWidget* container, bool enable)
{
    if (!container)
        return;
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        if (!applyTo(child, enable))
            HabilitaControles(child, enable);
}

}
