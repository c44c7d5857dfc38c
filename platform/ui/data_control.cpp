/*
 * Couples one widget to one dataset field through m_link. The link's callbacks bring the field's
 * value into the widget or write the widget's value back, and a user's change must first get the
 * dataset into Edit. Controls that commit at once write right after the change; text controls only
 * mark the link modified and write when focus leaves or the link asks for the value.
 */
#include "platform/ui/data_control.hpp"

#include "platform/ui/exception_hook.hpp"

#include "platform/db/query.hpp"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

DataControl::DataControl(QWidget& widget) : m_widget(widget)
{
    m_link.onDataChange = [this] { refresh(); };
    m_link.onEditingChange = [this] { refreshReadOnly(); };
    m_link.onUpdateData = [this] {
        if (db::Field* f = m_link.field()) {
            if (!m_link.editing() && !m_link.edit())
                return;
            writeValue(*f);
        }
    };
}

DataControl::~DataControl()
{
    // The subclass part is already destroyed here, so a callback fired while m_link is torn down
    // would reach pure virtual methods.
    m_link.onDataChange = nullptr;
    m_link.onEditingChange = nullptr;
    m_link.onUpdateData = nullptr;
}

void DataControl::setDataSource(db::DataSource* source)
{
    m_link.setDataSource(source);
    refresh();
    refreshReadOnly();
}

void DataControl::setDataField(const QString& fieldName)
{
    m_link.setFieldName(fieldName.toStdString());
}

QString DataControl::dataField() const
{
    return QString::fromStdString(m_link.fieldName());
}

void DataControl::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refreshReadOnly();
}

bool DataControl::effectiveReadOnly() const
{
    return m_readOnly || !m_link.canModify();
}

void DataControl::refreshReadOnly()
{
    applyReadOnly(effectiveReadOnly());
}

void DataControl::refresh()
{
    // Filling the widget can fire its own change signals; the flag makes userChanged and userTyped
    // ignore them. It is cleared on a throw as well, or later typing would be ignored.
    m_showing = true;
    try {
        showValue();
    } catch (...) {
        m_showing = false;
        throw;
    }
    m_showing = false;
    refreshReadOnly();
}

bool DataControl::beginEdit()
{
    if (m_readOnly)
        return false;
    bool ok = false;
    guarded([&] { ok = m_link.edit(); });
    return ok;
}

bool DataControl::userChanged()
{
    if (m_showing)
        return false;
    if (!beginEdit()) {
        refresh();
        return false;
    }
    m_link.setModified(true);
    return true;
}

void DataControl::userTyped()
{
    // While a value is being shown, changes of the widget are not the user's.
    if (m_showing)
        return;
    if (!m_link.editing())
        userChanged();
    else
        m_link.setModified(true);
}

bool DataControl::keyTaken(QKeyEvent& event, bool changesText)
{
    if (event.key() == Qt::Key_Escape && m_link.modified())
        refresh();
    else if (!changesText || beginEdit())
        return false;
    event.accept();
    return true;
}

void DataControl::userCommitted()
{
    if (!userChanged())
        return;
    try {
        m_link.updateData();
    } catch (...) {
        // The mark set by userChanged is taken back because the refresh replaces the refused value
        // with the field's.
        m_link.setModified(false);
        refresh();
        handleException(std::current_exception());
    }
}

void DataControl::focusLeft()
{
    try {
        m_link.updateData();
    } catch (...) {
        handleException(std::current_exception());
        // The message box took the focus; give it back once it is gone.
        QPointer<QWidget> widget(&m_widget);
        QTimer::singleShot(0, &m_widget, [widget] {
            if (widget)
                widget->setFocus();
        });
    }
}

} // namespace ui
