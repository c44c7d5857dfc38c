#pragma once

// The filter of a grid column's title, as DataGrid opens it: a form listing "all" (the grid
// text cxSGridFilterAll) and the column's distinct displayed texts in order; the user picks one
// and confirms (OK or a double click). Run modally through the dialog service, so a test picks
// the entry in its list "Values" and answers Ok.

#include "platform/ui/form.hpp"

#include <QStringList>

#include <optional>

class QListWidget;

namespace ui {

class GridFilter : public Form {
    Q_OBJECT
public:
    // `values` without duplicates; `current` the text filtered now, none for all rows.
    GridFilter(const QString& caption, const QStringList& values, const std::optional<QString>& current,
               QWidget* parent = nullptr);

    QListWidget* Values;

    // The choice of a confirmed run: none for all rows.
    std::optional<QString> choice() const;
};

}
