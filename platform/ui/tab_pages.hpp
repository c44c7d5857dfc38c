#pragma once

// TabPages: a page control of named pages. Each page is a plain QWidget whose objectName is
// the page's component name ("TabSheet1"); pages can be hidden without losing their place.
// Owns its pages.

#include <QTabWidget>

namespace ui {

class TabPages : public QTabWidget {
    Q_OBJECT
public:
    explicit TabPages(QWidget* parent = nullptr);

    QWidget* addPage(const QString& name, const QString& caption);
    // The page named name, or null.
    QWidget* page(const QString& name) const;
    void setPageVisible(const QString& name, bool visible);
    bool pageVisible(const QString& name) const;
    void setActivePage(const QString& name);
    QWidget* activePage() const { return currentWidget(); }
};

} // namespace ui
