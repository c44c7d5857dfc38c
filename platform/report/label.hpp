#pragma once

#include "platform/report/text_item.hpp"

namespace report {

// Label: a static text; hooks may change it between records.
class Label : public TextItem {
public:
    Label() = default;
    explicit Label(QString text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

    QString text(const ItemContext&) const override { return m_text; }

private:
    QString m_text;
};

}
