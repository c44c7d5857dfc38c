#pragma once

// DBRadioGroup: a framed group of radio buttons bound to a field (DataControl). items are the
// buttons' captions, values what the field stores, position by position (no values: the
// items); the button whose value equals the field's asString is checked, none when no value
// matches. columns lays the buttons out in that many columns. A click writes the field at
// once. The buttons are named "<objectName>_<index>".

#include "platform/ui/data_control.hpp"
#include "platform/ui/read_only_input.hpp"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace ui {

class DBRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    DBRadioGroup(const QString& caption, QWidget* parent);

    void setItems(const QStringList& items);
    QStringList items() const { return m_items; }
    void setValues(const QStringList& values);
    QStringList values() const { return m_values; }
    void setColumns(int columns);
    // -1 when none is checked.
    int itemIndex() const;
    // The value of the checked button ("" when none).
    QString currentValue() const;
    QRadioButton* button(int index) const;

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;

private:
    void rebuild();
    QString valueAt(int index) const;
    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
    QButtonGroup* m_group;
    QGridLayout* m_layout;
    ReadOnlyInput m_input{*this};
};

} // namespace ui
