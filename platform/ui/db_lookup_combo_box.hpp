#pragma once

// DBLookupComboBox: a drop-down list of the records of a list data source (DataControl).
// keyField names the list dataset's field whose value the bound field takes; listFields
// (";"-separated) the fields shown, joined by " - " in the list; the box shows the row whose
// key equals the bound field's value (compared as text, asString). The list is read when the
// list dataset opens, closes or changes (its own DataLink), so it follows a reopen. A choice
// writes the key at once; choosing the empty first row (when allowClear) makes the field
// null.
// Owns neither source; the list source must outlive the control or be set to null.

#include "platform/ui/data_control.hpp"
#include "platform/ui/read_only_input.hpp"

#include <QComboBox>

#include <memory>

namespace ui {

class DBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    ~DBLookupComboBox() override;

    void setListSource(db::DataSource* source);
    db::DataSource* listSource() const;
    void setKeyField(const QString& name);
    QString keyField() const { return m_keyField; }
    void setListFields(const QString& names);
    QString listFields() const { return m_listFields; }
    // Offers an empty row first that clears the field.
    void setAllowClear(bool allow);

    // The key of the row shown ("" when none).
    QString currentKey() const;
    // Rereads the list dataset.
    void reloadList();

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;

private:
    class ListLink;
    std::unique_ptr<ListLink> m_list;
    QString m_keyField;
    QString m_listFields;
    bool m_allowClear = false;
    ReadOnlyInput m_input{*this};
};

} // namespace ui
