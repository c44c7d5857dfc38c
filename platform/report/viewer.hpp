#pragma once

// Viewer: the preview of produced pages, one page at a time in a scroll area, for the
// module's preview window (which puts its buttons, page edit and zoom list around it).
//
// Pages: setReport() produces the report (or takes the pages it keeps) and shows page 1;
// setPages() shows pages produced elsewhere. The viewer shares the pages; it does not keep
// the report. currentPage() is 1-based, 0 without pages; gotoPage() clamps to the pages
// there are, and a new page is shown from its top.
// Zoom: PageWidth fits the page's width to the view, WholePage the whole page, Percent shows
// it at `percent` of its real size on this screen (100 = normal size). The fitting modes
// follow the view's size.
// Scrolling: scrollBy(steps) moves steps x scrollStep() pixels down (negative: up); going
// down at the bottom of a page moves to the top of the next, going up at the top moves to
// the bottom of the prior.
// Signals: pageChanged(page) and statusChanged("Página 2 de 5") whenever the page or the
// pages change.
// print(): the pages through ui::dialogs().printDialog; false when the dialog is refused
// or there is nothing to print.
// Owns its scroll area and page widget; the page shown is rendered once per page and zoom.

#include "platform/report/page.hpp"

#include <QWidget>

#include <memory>

class QScrollArea;

namespace report {

class Report;

class Viewer : public QWidget {
    Q_OBJECT

public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    void setReport(Report& report);
    void setPages(std::shared_ptr<const Pages> pages, QString documentName = {});
    int pageCount() const;
    int currentPage() const { return m_current; }
    // The page shown, or null without pages.
    const Page* page() const;

    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_current - 1); }
    void nextPage() { gotoPage(m_current + 1); }
    void lastPage() { gotoPage(pageCount()); }

    void setZoom(ZoomMode mode, int percent = 100);
    ZoomMode zoomMode() const { return m_zoomMode; }
    int zoomPercent() const { return m_percent; }
    // Screen pixels per millimetre of the page as shown now.
    double scale() const { return m_scale; }

    int scrollStep() const { return m_scrollStep; }
    void setScrollStep(int pixels) { m_scrollStep = pixels; }
    void scrollBy(int steps);
    bool atTop() const;
    bool atBottom() const;
    void showTop();
    void showBottom();

    QString statusText() const;

    bool print();

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class PageView;

    void updateView();
    void announce();
    double fittedScale() const;

    QScrollArea* m_scroll;
    PageView* m_view;
    std::shared_ptr<const Pages> m_pages;
    QString m_documentName;
    int m_current = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    int m_percent = 100;
    double m_scale = 1.0;
    int m_scrollStep = 40;
};

}
