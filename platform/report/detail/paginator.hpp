#pragma once

// Paginator: the flow of laid-out bands onto pages. It opens pages lazily (when something is
// placed on them), so a requested page break with nothing after it leaves no blank page, and
// calls the frame callbacks to print page header, title and column header at the top and
// the page footer at the bottom of each page.
//
// Blocks: between beginBlock and endBlock the bands are gathered instead of placed; when the
// outermost block ends, a block that keeps together and does not fit on the rest of the
// page (but would on a fresh one) starts on a new page, and everything gathered flows out.

#include "platform/report/detail/band_output.hpp"
#include "platform/report/page.hpp"
#include "platform/report/page_setup.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace report::detail {

class Paginator {
public:
    struct Frame {
        std::function<void(int page)> pageStarted;  // puts the top bands with putFrame
        std::function<void(int page)> pageEnding;   // puts the footer with putFooter
    };

    // frameEstimate: the height that page header and column header will probably take at
    // the top of a page, to judge what fits on a page not opened yet.
    Paginator(const PageSetup& setup, double footerHeight, double frameEstimate, Frame frame);
    ~Paginator();
    Paginator(const Paginator&) = delete;
    Paginator& operator=(const Paginator&) = delete;

    void place(BandOutput band);
    // The next band goes on a new page, unless the current page holds no body yet.
    void requestBreak();
    void beginBlock(bool keepTogether);
    void endBlock();
    bool gathering() const { return !m_blocks.empty(); }

    // The room left for the body on the page the next band goes to.
    double room() const;
    // The number of the page the next band goes to (the current one inside the frame).
    int pageNumber() const;

    void putFrame(BandOutput band);
    void putFooter(BandOutput band);

    // Closes the last page (opening one when nothing was placed at all) and hands the pages.
    Pages finish();

private:
    struct Block;

    void placeNow(BandOutput band);
    void flush(Block& block);
    void ensurePage();
    void openPage();
    void closePage();
    void newPage();
    void put(const BandOutput& band, double y);
    double bottom() const;
    double freshRoom() const;
    // Something (body or title) stands on the page already, so a new page has more room.
    bool roomGrowsOnNewPage() const;

    PageSetup m_setup;
    double m_footerHeight;
    double m_freshTop;
    Frame m_frame;
    Pages m_pages;
    bool m_open = false;
    bool m_breakPending = false;
    bool m_hasBody = false;
    int m_number = 0;
    double m_y = 0.0;
    std::vector<std::unique_ptr<Block>> m_blocks;
};

}
