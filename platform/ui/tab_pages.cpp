/*
 * Finds pages by objectName and passes them to the matching QTabWidget call; an unknown name
 * changes nothing and reads as not visible.
 */
#include "platform/ui/tab_pages.hpp"

namespace ui {

TabPages::TabPages(QWidget* parent) : QTabWidget(parent) {}

QWidget* TabPages::addPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    addTab(page, caption);
    return page;
}

// Searches in tab order, so of two pages with one name the first wins. Hidden tabs keep their
// index and are found too.
QWidget* TabPages::page(const QString& name) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName() == name)
            return widget(i);
    return nullptr;
}

void TabPages::setPageVisible(const QString& name, bool visible)
{
    if (QWidget* p = page(name))
        setTabVisible(indexOf(p), visible);
}

bool TabPages::pageVisible(const QString& name) const
{
    QWidget* p = page(name);
    return p && isTabVisible(indexOf(p));
}

void TabPages::setActivePage(const QString& name)
{
    if (QWidget* p = page(name))
        setCurrentWidget(p);
}

} // namespace ui
