#pragma once

// DBCheckBox: a check box bound to a field (DataControl). The field holds valueChecked when
// ticked and valueUnchecked when not (any text: "S"/"N", "1"/"0", "T"/"F"; compared with the
// field's asString, case-insensitively); a value that is neither shows the box unticked
// (partially ticked when the field is null and allowGrayed is on). For a Boolean field the
// values are "True"/"False". A click writes the field at once.

#include "platform/ui/data_control.hpp"
#include "platform/ui/read_only_input.hpp"

#include <QCheckBox>

namespace ui {

class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& caption, QWidget* parent);

    void setValueChecked(const QString& value);
    QString valueChecked() const { return m_checked; }
    void setValueUnchecked(const QString& value);
    QString valueUnchecked() const { return m_unchecked; }
    void setAllowGrayed(bool allow) { m_allowGrayed = allow; }

protected:
    void showValue() override;
    void writeValue(db::Field& field) override;
    void applyReadOnly(bool readOnly) override;
    void nextCheckState() override;

private:
    QString m_checked = "True";
    QString m_unchecked = "False";
    bool m_allowGrayed = false;
    ReadOnlyInput m_input{*this};
};

} // namespace ui
