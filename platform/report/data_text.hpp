#pragma once

// DataText: the value of a field of the band's pipeline at the current record, as the
// field's displayText(), through a display mask of the db layer's formats (format.hpp), or
// through a formatter of the caller's. One line unless word wrap is set.

#include "platform/report/field_binding.hpp"
#include "platform/report/text_item.hpp"

#include <functional>
#include <string>

namespace report {

class DataText : public TextItem {
public:
    using Formatter = std::function<std::string(const db::Field&)>;

    DataText() = default;
    explicit DataText(std::string fieldName) : m_binding(std::move(fieldName)) {}

    FieldBinding& binding() { return m_binding; }
    const std::string& fieldName() const { return m_binding.fieldName(); }
    void setFieldName(std::string name) { m_binding.setFieldName(std::move(name)); }
    void setDataSet(db::Query* dataSet) { m_binding.setDataSet(dataSet); }

    const std::string& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(std::string mask) { m_displayFormat = std::move(mask); }
    // Wins over the display format.
    void setFormatter(Formatter formatter) { m_formatter = std::move(formatter); }

    QString text(const ItemContext& context) const override;

private:
    FieldBinding m_binding;
    std::string m_displayFormat;
    Formatter m_formatter;
};

}
