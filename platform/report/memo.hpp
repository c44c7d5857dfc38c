#pragma once

// Memo: a long text that wraps at the item's width and grows: its band stretches to hold
// every line, and lines that do not fit on the page continue on the next. The text is
// static or the value of a field (displayText) when a field name is set.

#include "platform/report/field_binding.hpp"
#include "platform/report/text_item.hpp"

namespace report {

class Memo : public TextItem {
public:
    Memo();
    explicit Memo(QString text);

    void setText(QString text) { m_text = std::move(text); }
    FieldBinding& binding() { return m_binding; }
    void setFieldName(std::string name) { m_binding.setFieldName(std::move(name)); }
    void setDataSet(db::Query* dataSet) { m_binding.setDataSet(dataSet); }

    QString text(const ItemContext& context) const override;

private:
    QString m_text;
    FieldBinding m_binding;
};

}
