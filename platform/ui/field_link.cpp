#include "platform/ui/field_link.hpp"

#include "platform/db/query.hpp"

namespace ui {

void FieldLink::setFieldName(std::string name)
{
    m_fieldName = std::move(name);
    m_modified = false;
    dataChange();
    if (onEditingChange)
        onEditingChange();
}

db::Field* FieldLink::field() const
{
    if (!active() || m_fieldName.empty())
        return nullptr;
    db::Field* field = dataSet()->findField(m_fieldName);
    return field && field->isBound() ? field : nullptr;
}

bool FieldLink::editing() const
{
    if (!active())
        return false;
    const auto state = dataSet()->state();
    return state == db::DataSetState::Edit || state == db::DataSetState::Insert;
}

bool FieldLink::canModify() const
{
    const db::Field* f = field();
    return f && !f->readOnly() && dataSet()->canModify();
}

bool FieldLink::edit()
{
    if (!canModify())
        return false;
    return editing() || dataSource()->edit();
}

void FieldLink::updateData()
{
    if (!m_modified)
        return;
    if (onUpdateData)
        onUpdateData();
    m_modified = false;
}

void FieldLink::dataChange()
{
    m_modified = false;
    if (onDataChange)
        onDataChange();
}

void FieldLink::activeChanged()
{
    dataChange();
    if (onEditingChange)
        onEditingChange();
}

void FieldLink::stateChanged()
{
    // A cancel brings the stored value back; Record follows for that, but a state change
    // alone (edit) keeps what the user is typing.
    if (onEditingChange)
        onEditingChange();
}

void FieldLink::fieldChanged(db::Field& changed)
{
    if (field() == &changed)
        dataChange();
}

void FieldLink::recordChanged()
{
    dataChange();
}

void FieldLink::updateRecord()
{
    updateData();
}

} // namespace ui
