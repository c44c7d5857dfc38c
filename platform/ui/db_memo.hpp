#pragma once

// DBMemo: a multi-line text bound to a field (DataControl). Enter adds a line (the window's
// Enter-moves-on rule leaves memos alone). Esc with a pending change restores the field's
// text.

#include "platform/ui/data_control.hpp"

#include <QPlainTextEdit>

namespace ui {

class DBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
