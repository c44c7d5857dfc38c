#include "platform/ui/file_filter.hpp"

namespace ui {

namespace {

QString patternsOf(const QString& classic)
{
    QStringList patterns;
    for (const QString& pattern : classic.split(u';'))
        if (!pattern.trimmed().isEmpty())
            patterns << pattern.trimmed();
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(u' ');
}

QString descriptionOf(const QString& classic)
{
    QString description = classic.trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    return description;
}

} // namespace

QStringList qtNameFilters(const QString& classicFilter)
{
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = patternsOf(parts[i + 1]);
        const QString description = descriptionOf(parts[i]);
        filters << (description.isEmpty() ? patterns
                                          : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}

} // namespace ui
