#pragma once

#include <string>

namespace db {
class Field;
class Query;
}

namespace report {

struct ItemContext;

// The field an item reads: a name in the band's pipeline, or in a pipeline of its own (a
// master's field shown in a sub-report, say). Borrows the query.
class FieldBinding {
public:
    FieldBinding() = default;
    explicit FieldBinding(std::string fieldName) : m_fieldName(std::move(fieldName)) {}

    const std::string& fieldName() const { return m_fieldName; }
    void setFieldName(std::string name) { m_fieldName = std::move(name); }
    db::Query* dataSet() const { return m_dataSet; }
    void setDataSet(db::Query* dataSet) { m_dataSet = dataSet; }
    bool bound() const { return !m_fieldName.empty(); }

    // Throws ReportError when there is no pipeline, db::FieldNotFound for an unknown name.
    db::Field& field(const ItemContext& context) const;

private:
    std::string m_fieldName;
    db::Query* m_dataSet = nullptr;
};

}
