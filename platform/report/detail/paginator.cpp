/*
 * Flows bands down the page and splits or moves those that do not fit. place() either stores a
 * band in the innermost open block or hands it to placeNow(), which opens pages as needed and
 * advances m_y; ending the outermost block replays its entries through the same route. Opening and
 * closing a page calls back into the frame, which writes with putFrame() and putFooter() to the
 * page at the back of m_pages. Heights and positions are in millimetres.
 */
#include "platform/report/detail/paginator.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>

namespace report::detail {

namespace {

// Tolerance in millimetres, so that rounding in summed heights does not push out a band that just
// fits.
constexpr double Eps = 0.001;

// Marks a break requested inside a block; flush() replays it in its place among the bands.
struct PageBreak {};

// Splits a band at `cut`: what lies wholly above stays, the rest moves up to start at 0.
std::pair<BandOutput, BandOutput> split(BandOutput band, double cut)
{
    BandOutput now, rest;
    double restTop = std::numeric_limits<double>::max();
    for (PaintOp& op : band.ops) {
        const QRectF bounds = boundsOf(op);
        // An op that crosses the cut moves as a whole. With ops at 0-4, 4-8 and 8-12, a band
        // height of 14 and a cut at 10, the first two stay, the third moves up by 8 and the rest
        // is 14 - 8 = 6 high.
        if (bounds.bottom() <= cut + Eps) {
            now.ops.push_back(std::move(op));
        } else {
            restTop = std::min(restTop, bounds.top());
            rest.ops.push_back(std::move(op));
        }
    }
    // The first part takes the full cut even if its ops end higher. The rest keeps the defaults
    // designedHeight 0 and keepTogether false, so it flows on as a continuation and can be split
    // again.
    now.height = cut;
    if (!rest.ops.empty()) {
        for (PaintOp& op : rest.ops)
            translate(op, QPointF(0.0, -restTop));
        rest.height = std::max(0.0, band.height - restTop);
    }
    return {std::move(now), std::move(rest)};
}

// The bottom of the op that starts highest: what a band must take at least to move on.
double firstOpBottom(const BandOutput& band)
{
    // A band without ops gives 0; among ops with the same top, the first in the list counts.
    double top = std::numeric_limits<double>::max(), bottom = 0.0;
    for (const PaintOp& op : band.ops) {
        const QRectF bounds = boundsOf(op);
        if (bounds.top() < top) {
            top = bounds.top();
            bottom = bounds.bottom();
        }
    }
    return bottom;
}

}

// Holds what was gathered, in order of arrival, nested blocks included. Breaks add nothing to the
// height.
struct Paginator::Block {
    using Entry = std::variant<BandOutput, PageBreak, std::unique_ptr<Block>>;

    explicit Block(bool keep) : keepTogether(keep) {}

    double height() const
    {
        double total = 0.0;
        for (const Entry& entry : entries) {
            if (const auto* band = std::get_if<BandOutput>(&entry))
                total += band->height;
            else if (const auto* inner = std::get_if<std::unique_ptr<Block>>(&entry))
                total += (*inner)->height();
        }
        return total;
    }

    bool keepTogether;
    std::vector<Entry> entries;
};

Paginator::Paginator(const PageSetup& setup, double footerHeight, double frameEstimate, Frame frame)
    : m_setup(setup),
      m_footerHeight(footerHeight),
      m_freshTop(setup.margins().top + frameEstimate),
      m_frame(std::move(frame))
{
}

Paginator::~Paginator() = default;

double Paginator::bottom() const
{
    return m_setup.paperSize().height() - m_setup.margins().bottom - m_footerHeight;
}

double Paginator::freshRoom() const
{
    return bottom() - m_freshTop;
}

bool Paginator::roomGrowsOnNewPage() const
{
    // On page 1 the title alone can bring m_y below the fresh top, so this may hold before there
    // is a body.
    return m_y > m_freshTop + Eps;
}

double Paginator::room() const
{
    // A pending break already counts as a new page, though that page is not open yet.
    return m_open && !m_breakPending ? bottom() - m_y : freshRoom();
}

int Paginator::pageNumber() const
{
    return m_open && !m_breakPending ? m_number : m_number + 1;
}

void Paginator::place(BandOutput band)
{
    if (!m_blocks.empty())
        m_blocks.back()->entries.emplace_back(std::move(band));
    else
        placeNow(std::move(band));
}

void Paginator::requestBreak()
{
    // Inside a block the break is only recorded; whether the page has a body is judged when the
    // block is flushed.
    if (!m_blocks.empty())
        m_blocks.back()->entries.emplace_back(PageBreak{});
    else if (m_open && m_hasBody)
        m_breakPending = true;
}

void Paginator::beginBlock(bool keepTogether)
{
    m_blocks.push_back(std::make_unique<Block>(keepTogether));
}

void Paginator::endBlock()
{
    // Needs an open block. A nested block goes into its parent, so only the outermost one reaches
    // the pages, when its whole height is known.
    std::unique_ptr<Block> block = std::move(m_blocks.back());
    m_blocks.pop_back();
    if (!m_blocks.empty())
        m_blocks.back()->entries.emplace_back(std::move(block));
    else
        flush(*block);
}

void Paginator::flush(Block& block)
{
    if (block.keepTogether) {
        const double height = block.height();
        // With the bottom at 280, m_y at 200 and the fresh top at 30, a block of 100 exceeds the
        // 80 left but fits the 250 of a new page, so it moves. A block of 260 fits neither and
        // flows from here. Nested blocks are judged in turn, at the position reached by then.
        if (m_open && !m_breakPending && roomGrowsOnNewPage() && height > bottom() - m_y + Eps
            && height <= freshRoom() + Eps)
            m_breakPending = true;
    }
    for (Block::Entry& entry : block.entries) {
        if (auto* band = std::get_if<BandOutput>(&entry))
            placeNow(std::move(*band));
        else if (std::holds_alternative<PageBreak>(entry))
            requestBreak();
        else
            flush(*std::get<std::unique_ptr<Block>>(entry));
    }
}

void Paginator::placeNow(BandOutput band)
{
    ensurePage();
    for (;;) {
        const double room = bottom() - m_y;
        if (band.height <= room + Eps) {
            put(band, m_y);
            m_y += band.height;
            // An empty band of zero height does not count as body, so a break after it can still
            // be ignored.
            m_hasBody = m_hasBody || band.height > 0.0 || !band.ops.empty();
            return;
        }
        const bool roomGrows = roomGrowsOnNewPage();
        if (roomGrows) {
            // The designed height decides between moving and splitting. With 20 left, a band
            // designed 8 high and grown to 35 is split, while one designed 25 high moves whole, as
            // does the grown one if it keeps together and fits a fresh page.
            const bool designedTooTall = band.designedHeight > room + Eps;
            const bool movesWhole = band.keepTogether && band.height <= freshRoom() + Eps;
            if (designedTooTall || movesWhole) {
                newPage();
                continue;
            }
        }
        if (roomGrows && !band.ops.empty() && firstOpBottom(band) > room + Eps) {
            // Not even its first line fits here: it starts on the next page.
            newPage();
            continue;
        }
        // Reaching at least to the bottom of the highest op puts one op or more on the page in
        // each split, which is what ends the loop.
        const double cut = roomGrows ? room : std::max(room, firstOpBottom(band));
        // On a fresh page a first part taller than the page still goes, cut by the paper's
        // edge, so that the flow moves on.
        auto [now, rest] = split(std::move(band), cut);
        put(now, m_y);
        m_y += now.height;
        m_hasBody = true;
        if (rest.ops.empty())
            return;
        newPage();
        band = std::move(rest);
    }
}

void Paginator::putFrame(BandOutput band)
{
    put(band, m_y);
    m_y += band.height;
}

void Paginator::putFooter(BandOutput band)
{
    // The footer goes into the strip that bottom() leaves free, and m_y stays as it is.
    put(band, bottom());
}

void Paginator::put(const BandOutput& band, double y)
{
    const QPointF offset(m_setup.margins().left, y);
    // Each op is copied, then shifted from band to page coordinates.
    for (PaintOp op : band.ops) {
        translate(op, offset);
        m_pages.back().ops.push_back(std::move(op));
    }
}

void Paginator::ensurePage()
{
    if (!m_open)
        openPage();
    else if (m_breakPending)
        newPage();
}

void Paginator::newPage()
{
    closePage();
    openPage();
}

void Paginator::openPage()
{
    // The page, m_y and the flags must be set before pageStarted runs, because putFrame() writes
    // to the last page and advances m_y.
    ++m_number;
    m_pages.push_back(Page{m_setup.paperSize(), m_setup.orientation(), {}});
    m_y = m_setup.margins().top;
    m_open = true;
    m_breakPending = false;
    m_hasBody = false;
    if (m_frame.pageStarted)
        m_frame.pageStarted(m_number);
    // From page 2 on, the height the frame really took replaces the estimate. Page 1 is left out
    // because it also carries the title.
    if (m_number > 1)
        m_freshTop = m_y;
}

void Paginator::closePage()
{
    // The footer's hooks see the page they close, not the one a pending break announces.
    m_breakPending = false;
    if (m_frame.pageEnding)
        m_frame.pageEnding(m_number);
    m_open = false;
}

Pages Paginator::finish()
{
    // Blocks still open are flushed first, or their bands would be lost.
    while (!m_blocks.empty())
        endBlock();
    if (!m_open)
        openPage();
    closePage();
    return std::move(m_pages);
}

}
