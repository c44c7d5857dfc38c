#pragma once

// FieldLink: ties one data-aware control to one field of a data source's dataset. The control
// hands it three hooks and asks it whether the field can take values now.
//   onDataChange     show the field's value: the dataset opened or closed, another record is
//                    current, the field's value changed, the field name or source changed
//   onUpdateData     write the text the user is still typing into the field; runs on the
//                    source's UpdateRecord (before a post) and when the control asks
//                    (focus out), only while the control's text is marked modified
//   onEditingChange  the dataset's state or the link's editability changed
// The field is looked up by name at every use, so a reopen with other columns is followed.
// Owns nothing; the DataSource it listens to must outlive it or detach it (DataLink rule).

#include "platform/db/data_source.hpp"

#include <functional>
#include <string>

namespace db {
class Field;
}

namespace ui {

class FieldLink : public db::DataLink {
public:
    std::function<void()> onDataChange;
    std::function<void()> onUpdateData;
    std::function<void()> onEditingChange;

    void setFieldName(std::string name);
    const std::string& fieldName() const { return m_fieldName; }

    // The bound field, or null when the source is inactive or has no such field.
    db::Field* field() const;
    // The dataset is in Edit or Insert.
    bool editing() const;
    // The field could take a value: active source, bound field not read-only, dataset
    // modifiable.
    bool canModify() const;
    // Puts the dataset into Edit through the source (autoEdit); true when the field can take
    // a value now. Throws what Query::edit throws.
    bool edit();

    // The control's text differs from the field's; set by the control when the user types.
    void setModified(bool modified) { m_modified = modified; }
    bool modified() const { return m_modified; }
    // Runs onUpdateData when modified and clears the mark; exceptions propagate (the mark
    // stays, so the text is not lost).
    void updateData();

protected:
    void activeChanged() override;
    void stateChanged() override;
    void fieldChanged(db::Field& field) override;
    void recordChanged() override;
    void updateRecord() override;

private:
    void dataChange();

    std::string m_fieldName;
    bool m_modified = false;
};

} // namespace ui
