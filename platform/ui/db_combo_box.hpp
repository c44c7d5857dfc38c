#pragma once

// DBComboBox: a drop-down list bound to a field (DataControl). items are what the user sees,
// values what the field stores, position by position (with no values, the items themselves
// are stored). A field value found in neither list shows no item (index -1). A choice
// writes the field at once.

#include "platform/ui/data_control.hpp"
#include "platform/ui/read_only_input.hpp"

#include <QComboBox>
#include <QStringList>

namespace ui {

class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    void setValues(const QStringList& values);
    QStringList values() const { return m_values; }
    // The stored value of the item shown ("" when none).
    QString currentValue() const;

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;

private:
    QString valueAt(int index) const;
    QStringList m_values;
    ReadOnlyInput m_input{*this};
};

} // namespace ui
