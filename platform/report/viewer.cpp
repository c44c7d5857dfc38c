/*
 * Shows one page of a shared page set in a scroll area. New pages, page turns, zooming, resizing
 * and showing all go through updateView(), which computes the scale and hands the page to
 * PageView; that drops its image and renders again at the next paint. PageView holds a bare
 * pointer into m_pages, so after the set is replaced updateView() must run before the next paint.
 * Page changes then scroll to the top and emit the signals.
 */
#include "platform/report/viewer.hpp"

#include "platform/report/output.hpp"
#include "platform/report/render.hpp"
#include "platform/report/report.hpp"
#include "platform/report/units.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Grey border around the page inside the view, in screen pixels.
constexpr int PageMargin = 8;

}

// Paints one page at the viewer's scale, rendered once per page and scale.
class Viewer::PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("PageView"));
        // Qt skips erasing the background, so paintEvent() has to fill the whole widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void show(const Page* page, int number, int count, double scale)
    {
        m_page = page;
        m_number = number;
        m_count = count;
        m_scale = scale;
        m_image = QImage();
        const QSizeF paper = page ? page->paperSize : QSizeF(0, 0);
        // At 4 pixels per millimetre, a 210 mm wide page gives 840 + 2 * 8 = 856 pixels.
        resize(int(std::lround(paper.width() * scale)) + 2 * PageMargin,
               int(std::lround(paper.height() * scale)) + 2 * PageMargin);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (!m_page)
            return;
        if (m_image.isNull())
            m_image = pageImage(*m_page, m_number, m_count, m_scale);
        painter.drawImage(PageMargin, PageMargin, m_image);
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel beyond the given width and height, so starting one
        // pixel out and adding 1 frames the image without covering it.
        painter.drawRect(QRect(PageMargin - 1, PageMargin - 1, m_image.width() + 1,
                               m_image.height() + 1));
    }

private:
    const Page* m_page = nullptr;
    int m_number = 0;
    int m_count = 0;
    double m_scale = 1.0;
    QImage m_image;
};

Viewer::Viewer(QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_view(new PageView(m_scroll))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setObjectName(QStringLiteral("ScrollArea"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Always there, so that fitting the width does not make the bar come and go.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
}

Viewer::~Viewer() = default;

void Viewer::setReport(Report& report)
{
    setPages(report.pages(), report.documentName());
}

void Viewer::setPages(std::shared_ptr<const Pages> pages, QString documentName)
{
    m_pages = std::move(pages);
    m_documentName = std::move(documentName);
    m_current = pageCount() > 0 ? 1 : 0;
    updateView();
    showTop();
    announce();
}

int Viewer::pageCount() const
{
    return m_pages ? int(m_pages->size()) : 0;
}

const Page* Viewer::page() const
{
    return m_current > 0 ? &(*m_pages)[std::size_t(m_current - 1)] : nullptr;
}

void Viewer::gotoPage(int page)
{
    // std::clamp needs its low bound not above the high one, so an empty set is handled apart and
    // stays at page 0.
    const int target = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (target == m_current)
        return;
    m_current = target;
    updateView();
    showTop();
    announce();
}

void Viewer::setZoom(ZoomMode mode, int percent)
{
    m_zoomMode = mode;
    // The fitting modes leave the last percentage as it was; the floor of 1 keeps the scale above
    // zero.
    if (mode == ZoomMode::Percent)
        m_percent = std::max(1, percent);
    updateView();
}

double Viewer::fittedScale() const
{
    const Page* shown = page();
    const QSizeF paper = shown ? shown->paperSize : QSizeF(PageSetup::A4ShortSide, PageSetup::A4LongSide);
    const QSize room = m_scroll->viewport()->size() - QSize(2 * PageMargin, 2 * PageMargin);
    // A viewport 856 pixels wide leaves 840, which over 210 mm gives a scale of 4. The floor of 1
    // keeps the scale positive when the view is narrower than its margins.
    const double byWidth = std::max(1, room.width()) / paper.width();
    if (m_zoomMode == ZoomMode::PageWidth)
        return byWidth;
    return std::min(byWidth, std::max(1, room.height()) / paper.height());
}

void Viewer::updateView()
{
    // At 96 dpi, 100 percent is 96 / 25.4, about 3.78 pixels per millimetre.
    m_scale = m_zoomMode == ZoomMode::Percent ? m_percent / 100.0 * logicalDpiX() / MmPerInch
                                              : fittedScale();
    m_view->show(page(), m_current, pageCount(), m_scale);
}

void Viewer::announce()
{
    emit pageChanged(m_current);
    emit statusChanged(statusText());
}

QString Viewer::statusText() const
{
    if (pageCount() == 0)
        return QString();
    return QStringLiteral("Página %1 de %2").arg(m_current).arg(pageCount());
}

void Viewer::scrollBy(int steps)
{
    // One call turns at most one page, whatever the number of steps. A page that fits the view is
    // at its top and bottom at once, so every step turns it.
    if (steps > 0 && atBottom() && m_current < pageCount()) {
        nextPage();
        return;
    }
    if (steps < 0 && atTop() && m_current > 1) {
        priorPage();
        // Must follow priorPage(), which has just scrolled to the top.
        showBottom();
        return;
    }
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // The bar limits the value to its range, so a step that overshoots stops at the edge and the
    // next call turns the page.
    bar->setValue(bar->value() + steps * m_scrollStep);
}

bool Viewer::atTop() const
{
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    return bar->value() <= bar->minimum();
}

bool Viewer::atBottom() const
{
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    return bar->value() >= bar->maximum();
}

void Viewer::showTop()
{
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->minimum());
}

void Viewer::showBottom()
{
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum());
}

bool Viewer::print()
{
    if (pageCount() == 0)
        return false;
    return printWithDialog(*m_pages, m_documentName);
}

void Viewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_zoomMode != ZoomMode::Percent)
        updateView();
}

void Viewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateView();
}

}
