#include "shell/controls.hpp"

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
