#pragma once

// DataControl: what every data-aware control of the module shares (DBEdit, DBMemo,
// DBCheckBox, DBComboBox, DBLookupComboBox, DBDateEdit, DBRadioGroup, DBText).
//
// Binding: setDataSource + setDataField; the control shows the current record's value and
// follows scrolls, state changes and changes of the field.
// Editing: the first change the user makes puts the dataset into Edit when the source has
// autoEdit (otherwise a browsing dataset refuses the change and the value shown comes back).
// The typed value reaches the field when the control loses the focus and when the dataset
// posts (UpdateRecord), so a value being typed is never lost on save.
// Errors: a refused value (the field's onValidate, a conversion error) on focus out goes to
// ui::handleException and the focus comes back to the control; the same error during a post
// propagates out of post() so the post fails.
// Read-only: effective when the control's own flag is set, the field or the dataset cannot
// take values, or the source is missing/inactive. A read-only control shows its value and
// lets the user select and copy, but takes no input (its look is the widget kind's own: line
// and text edits show read-only, buttons ignore input without turning grey).
// Owns its FieldLink; owns neither the source nor the dataset.

#include "platform/ui/field_link.hpp"

#include <QString>

class QKeyEvent;
class QWidget;

namespace db {
class DataSource;
class Field;
}

namespace ui {

class DataControl {
public:
    virtual ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataField(const QString& fieldName);
    QString dataField() const;
    // The bound field (null while unbound or inactive).
    db::Field* field() const { return m_link.field(); }

    // The control's own read-only flag (what read-only mode and windows set).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // The flag, the field and the dataset together: true when the user can change nothing.
    bool effectiveReadOnly() const;

    // Writes a pending typed value into the field now; throws what the field throws.
    void updateRecord() { m_link.updateData(); }

protected:
    explicit DataControl(QWidget& widget);

    // Shows the field's value (or the empty look when there is no field).
    virtual void showValue() = 0;
    // Writes the control's value into the field (the dataset is in Edit or Insert).
    virtual void writeValue(db::Field& field) = 0;
    // Applies the effective read-only state to the widget.
    virtual void applyReadOnly(bool readOnly) = 0;

    // For text controls, when the user typed: marks the text modified, first putting the
    // dataset into Edit (as userChanged) when it is not there yet.
    void userTyped();
    // For text controls, before the widget takes a key: Esc with a pending change shows the
    // field's value again; a key that changes the text (changesText, false when the widget
    // is read-only) is refused when the dataset cannot enter Edit. True when the key was
    // used up here (accepted); otherwise the widget handles it.
    bool keyTaken(QKeyEvent& event, bool changesText);
    // For subclasses whose value is committed at once (check box, combo, radio): user
    // changed and write now; errors go to handleException and the field's value is shown.
    void userCommitted();
    // Focus out: write the pending value; on error route it and take the focus back.
    void focusLeft();
    void refresh();

    FieldLink m_link;

private:
    // The user changed the value. Puts the dataset into Edit (autoEdit); when it cannot,
    // shows the field's value again and returns false. Errors of the edit go to
    // handleException.
    bool userChanged();
    // Before a key changes the text: puts the dataset into Edit (autoEdit); false when the
    // change must be refused (errors go to handleException).
    bool beginEdit();
    void refreshReadOnly();

    QWidget& m_widget;
    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace ui
