#pragma once

// SystemText: what the report knows of itself. The page texts are formats where "%1" stands
// for the page's number and "%2" for the page count ("Página %1 de %2"); they are filled in
// when a page is painted, after the whole report is laid out, so the count is always the
// final one. The date texts use db::formatDateTime masks over the report's print date-time.

#include "platform/report/text_item.hpp"

#include <string>

namespace report {

enum class SystemValue { PageNumber, PageCount, PageNofM, PrintDate, PrintTime, PrintDateTime };

class SystemText : public TextItem {
public:
    explicit SystemText(SystemValue value = SystemValue::PageNumber);

    SystemValue value() const { return m_value; }

    void setValue(SystemValue value);
    // A page format with %1 and %2 for the page kinds, a date mask for the date kinds. Each
    // kind starts with its own: "%1", "%2", "Página %1 de %2", "dd/mm/yyyy", "hh:nn:ss",
    // "dd/mm/yyyy hh:nn".
    const QString& format() const { return m_format; }
    void setFormat(QString format) { m_format = std::move(format); }

    QString text(const ItemContext& context) const override;

protected:
    bool pageNumbering() const override;

private:
    SystemValue m_value;
    QString m_format;
};

}
