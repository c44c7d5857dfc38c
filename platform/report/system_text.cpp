/*
 * Yields an unfilled page format or a finished date text, depending on the kind of value.
 */
#include "platform/report/system_text.hpp"

#include "platform/db/format.hpp"

namespace report {

namespace {

QString defaultFormat(SystemValue value)
{
    switch (value) {
    case SystemValue::PageNumber:
        return QStringLiteral("%1");
    case SystemValue::PageCount:
        return QStringLiteral("%2");
    case SystemValue::PageNofM:
        return QStringLiteral("Página %1 de %2");
    case SystemValue::PrintDate:
        return QStringLiteral("dd/mm/yyyy");
    case SystemValue::PrintTime:
        return QStringLiteral("hh:nn:ss");
    case SystemValue::PrintDateTime:
        break;
    }
    return QStringLiteral("dd/mm/yyyy hh:nn");
}

}

SystemText::SystemText(SystemValue value) : m_value(value), m_format(defaultFormat(value)) {}

// Discards a format given earlier through setFormat(), so a custom one must be set after the kind.
void SystemText::setValue(SystemValue value)
{
    m_value = value;
    m_format = defaultFormat(value);
}

bool SystemText::pageNumbering() const
{
    return m_value == SystemValue::PageNumber || m_value == SystemValue::PageCount
        || m_value == SystemValue::PageNofM;
}

QString SystemText::text(const ItemContext& context) const
{
    // The placeholders stay in the text here; TextItem::layout() passes pageNumbering() along with
    // each line, which marks them for filling at paint time.
    if (pageNumbering())
        return m_format;
    return QString::fromStdString(db::formatDateTime(m_format.toStdString(), context.printDateTime));
}

}
