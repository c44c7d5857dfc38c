#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The classic filter "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS" (description and
// patterns alternating, patterns separated by ";") as Qt's name filters, one per pair:
// "Excel XLSX (*.XLSX)". The patterns shown are the ones that match, so a parenthesised
// part at the end of a description is replaced by them. A pair without patterns matches
// "*"; a description left without its patterns at the end is dropped; an empty
// description shows the patterns alone.
QStringList qtNameFilters(const QString& classicFilter);

} // namespace ui
