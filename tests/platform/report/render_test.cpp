// Painting of pages: millimetres land on the same place of the paper at every resolution,
// and texts sit where their alignment puts them.

#include "platform/report/render.hpp"
#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

#include <QImage>

namespace {

using namespace report;

// The horizontal extent (mm) of the dark pixels in a band of the image between two heights.
struct Extent {
    // Negative means that no dark pixel was found; the tests use this to prove an area empty.
    double left = -1.0;
    double right = -1.0;
};

// Heights are cut to whole pixel rows and the bottom row is included: 20 to 26 mm at 3.78 pixels
// per mm scans rows 75 to 98. Rows below the image are skipped.
Extent darkExtent(const QImage& image, double pixelsPerMm, double topMm, double bottomMm)
{
    Extent extent;
    const int top = int(topMm * pixelsPerMm), bottom = int(bottomMm * pixelsPerMm);
    // Starting values outside the image on opposite sides, so the first dark pixel replaces both
    // and last stays -1 when there is none.
    int first = image.width(), last = -1;
    for (int y = top; y <= bottom && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last >= 0) {
        extent.left = first / pixelsPerMm;
        // Pixel last covers the stretch up to last + 1, so the right edge of the ink lies there.
        extent.right = (last + 1) / pixelsPerMm;
    }
    return extent;
}

class Rendering : public ::testing::TestWithParam<double> {
protected:
    // Builds the operations by hand, without a Report, so only the painting is under test. The
    // texts and the line lie at least 14 mm apart, which lets each be measured by its own range of
    // heights.
    static Page page()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        Page page{QSizeF(210, 297), Orientation::Portrait, {}};
        page.ops.push_back(TextOp{QRectF(20, 20, 100, 6), QStringLiteral("MMMM"), font, Align::Left});
        page.ops.push_back(TextOp{QRectF(20, 40, 100, 6), QStringLiteral("MMMM"), font, Align::Right});
        page.ops.push_back(TextOp{QRectF(20, 60, 100, 6), QStringLiteral("MMMM"), font, Align::Center});
        page.ops.push_back(LineOp{QPointF(30, 80), QPointF(150, 80), 0.5});
        page.ops.push_back(TextOp{QRectF(20, 100, 100, 6), QStringLiteral("Pág. %1/%2"), font,
                                  Align::Left, Qt::black, true});
        return page;
    }
};

TEST_P(Rendering, MillimetresAndAlignmentHoldAtEveryResolution)
{
    const double scale = GetParam();
    const QImage image = pageImage(page(), 3, 7, scale);
    // One millimetre for the blank space a font leaves beside its letters plus one pixel for
    // rounding: about 1.26 mm at the coarsest scale and 1.04 at the finest.
    const double tolerance = 1.0 + 1.0 / scale;

    EXPECT_EQ(image.width(), qRound(210 * scale));
    EXPECT_NEAR(darkExtent(image, scale, 20, 26).left, 20.0, tolerance);
    EXPECT_NEAR(darkExtent(image, scale, 40, 46).right, 120.0, tolerance);
    // The box runs from 20 to 120 mm, so the middle of centred text must be at 70, whatever the
    // width of the text.
    const Extent centred = darkExtent(image, scale, 60, 66);
    EXPECT_NEAR((centred.left + centred.right) / 2, 70.0, tolerance);
    const Extent line = darkExtent(image, scale, 79.5, 80.5);
    EXPECT_NEAR(line.left, 30.0, tolerance);
    EXPECT_NEAR(line.right, 150.0, tolerance);
    // Texts stay inside their boxes vertically: nothing between the boxes.
    EXPECT_LT(darkExtent(image, scale, 27, 39).right, 0.0);
}

// Multiplied by 25.4, these are about 96, 300 and 600 dots per inch.
INSTANTIATE_TEST_SUITE_P(PixelsPerMm, Rendering, ::testing::Values(3.78, 11.81, 23.62));

TEST(ImageItems, KeepTheirProportionsCentredInTheirBoxUnlessStretched)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    Report report;
    report.page().setMargins(10);
    report.pageHeader().setHeight(45);
    report.pageHeader().addImage(logo, 0, 0, 40, 40).setName("logo");
    report.pageHeader().addImage(logo, 50, 0, 40, 40).setFit(ImageFit::Stretch);

    const auto pages = report.pages();
    std::vector<QRectF> boxes;
    for (const PaintOp& op : pages->front().ops) {
        if (const auto* image = std::get_if<ImageOp>(&op))
            boxes.push_back(image->box);
    }
    ASSERT_EQ(boxes.size(), 2u);
    // The logo is twice as wide as high: 40 mm of width allow 20 mm of height, and the spare 20 mm
    // are split above and below, so its top is 10 + 10 = 20. The stretched one takes its whole
    // box.
    EXPECT_EQ(boxes[0], QRectF(10, 20, 40, 20));
    EXPECT_EQ(boxes[1], QRectF(60, 10, 40, 40));

    const double scale = 4.0;
    const QImage image = pageImage(pages->front(), 1, 1, scale);
    // Three probes: the middle of the first logo, the blank strip above it inside its box, and the
    // same height in the stretched logo, which is filled there.
    EXPECT_EQ(image.pixel(int(30 * scale), int(30 * scale)), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(int(30 * scale), int(15 * scale)), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(int(80 * scale), int(15 * scale)), qRgb(255, 0, 0));
}

TEST(PageNumbering, PlaceholdersAreFilledPerPage)
{
    // The lone % in "(100%)" is no placeholder and has to survive the filling.
    TextOp text{QRectF(), QStringLiteral("Página %1 de %2 (100%)"), QFont(), Align::Left,
                Qt::black, true};
    EXPECT_EQ(shownText(text, 12, 40), QStringLiteral("Página 12 de 40 (100%)"));
    // Without the flag the text is shown as written, so ordinary data that happens to contain %1
    // is not changed.
    text.pageNumbering = false;
    EXPECT_EQ(shownText(text, 12, 40), QStringLiteral("Página %1 de %2 (100%)"));
}

}
