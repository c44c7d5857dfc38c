#pragma once

// CalcText: a running total over the records of the pipeline it sits under: the sum of a
// field (exact, as db::Currency, so NUMERIC never passes through double; null counts 0) or
// the count of records. Every record the pipeline walks counts, also one whose detail band a
// hook hides.
// Scope: in a group's header or footer it starts again at each new group; elsewhere (summary,
// title, a sub-report's header or footer, the detail band) it runs over the whole pipeline of
// one production (for a sub-report, of one master record). In the detail band it is a
// running total that includes the current record. Right-aligned unless told otherwise.

#include "platform/db/currency.hpp"
#include "platform/report/field_binding.hpp"
#include "platform/report/text_item.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace db {
class Query;
}

namespace report {

enum class Aggregate { Sum, Count };

class CalcText : public TextItem {
public:
    using Value = std::function<db::Currency(db::Query&)>;

    explicit CalcText(Aggregate aggregate = Aggregate::Sum, std::string fieldName = {});

    Aggregate aggregate() const { return m_aggregate; }
    void setAggregate(Aggregate aggregate) { m_aggregate = aggregate; }
    void setFieldName(std::string name) { m_fieldName = std::move(name); }
    const std::string& fieldName() const { return m_fieldName; }
    // Sums what `value` answers per record instead of a field.
    void setValue(Value value) { m_value = std::move(value); }
    // A number mask of db::formatFloat ("#,##0.00"); without one the module's plain number
    // text ("1234,5").
    void setDisplayFormat(std::string mask) { m_displayFormat = std::move(mask); }

    db::Currency sum() const { return m_sum; }
    std::int64_t count() const { return m_count; }
    void reset();
    // Adds the current record of `pipeline`. Throws db::FieldNotFound for an unknown field.
    void accumulate(db::Query& pipeline);

    QString text(const ItemContext& context) const override;

private:
    Aggregate m_aggregate;
    std::string m_fieldName;
    Value m_value;
    std::string m_displayFormat;
    db::Currency m_sum;
    std::int64_t m_count = 0;
};

}
