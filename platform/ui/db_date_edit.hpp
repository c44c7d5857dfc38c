#pragma once

// DBDateEdit: a date bound to a field (DataControl), typed under the mask "dd/mm/yyyy"
// (input mask 99/99/9999). An empty box means null; a complete date is checked as a real
// day: "31/02/2024" is refused with "'31/02/2024' não é uma data válida" (db::ConversionError)
// through handleException, and the focus stays. A partly typed date is refused the same way.
// The field takes a Date value (its time part is dropped for timestamp columns).

#include "platform/ui/data_control.hpp"

#include <QLineEdit>

namespace ui {

class DBDateEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

    // The box's date text without mask blanks ("" when empty).
    QString dateText() const;

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
