#pragma once

// DBEdit: a one-line edit bound to a field (DataControl). Shows the field's text (asString,
// or displayText while the control has no focus and the field has a display format); the
// text typed goes through Field::setAsString, so an empty text makes a non-text field null.
// maxLength follows a varchar field's declared size; a field's edit mask (EditMask) is the
// edit's input mask and shapes the text stored.

#include "platform/ui/data_control.hpp"

#include <QLineEdit>

namespace ui {

class DBEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
