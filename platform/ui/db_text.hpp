#pragma once

// DBText: a label that shows a field's display text (Field::displayText), following the
// current record; empty while unbound or inactive. Never edits.

#include "platform/ui/data_control.hpp"

#include <QLabel>

namespace ui {

class DBText : public QLabel, public DataControl {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;
};

} // namespace ui
