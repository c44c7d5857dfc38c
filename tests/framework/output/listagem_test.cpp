// TF_Listagem5 built from grids: the columns, the landscape turn, the alignment per grid
// kind, the logo, the preview and a listing of several pages read back from its PDF.

#include "framework/listagem5.hpp"
#include "framework/preview.hpp"
#include "platform/report/render.hpp"
#include "platform/report/viewer.hpp"
#include "tests/framework/output/output_fixture.hpp"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace outputtest {
namespace {

using framework::GridView;
using framework::TF_Listagem5;

// Three rows are enough, since the tests over this query check only where the columns land. Field
// e is text and the others are numbers.
constexpr char Colunas[] = "select g as a, g as b, g as c, g as d, 'x' as e from generate_series(1, 3) g";

// Builds one visible-by-default grid column per pair, keeping the order given. The caption is the
// field name in upper case, so a heading "A" in a report can be traced back to field a.
std::vector<ui::GridColumn> larguras(std::initializer_list<std::pair<const char*, int>> columns)
{
    std::vector<ui::GridColumn> result;
    for (const auto& [name, width] : columns) {
        ui::GridColumn column;
        column.fieldName = QString::fromLatin1(name);
        column.caption = QString::fromLatin1(name).toUpper();
        column.width = width;
        result.push_back(column);
    }
    return result;
}

// Reads the headings in the order in which the columns were placed. The cast is to a reference, so
// an item that is not a label throws std::bad_cast and fails the test instead of being skipped.
std::vector<QString> titulos(const TF_Listagem5& listagem)
{
    std::vector<QString> result;
    for (const auto& item : listagem.ColumnHeaderBand1.items())
        result.push_back(dynamic_cast<const report::Label&>(*item).text());
    return result;
}

class Listagem : public OutputTest {};

TEST_F(Listagem, ColumnsThatPassThePortraitPageTurnItAndTheRestThatDoNotFitAreLeftOut)
{
    // Each column takes its width plus a gap of 10 pixels, starting at 1. Column d would run from
    // 931 to 1231 and is dropped, while e then takes the same start and ends at 1031, which fits.
    // A column that is too wide therefore does not stop the ones after it.
    auto g = grid(Colunas, larguras({{"a", 300}, {"b", 300}, {"c", 300}, {"d", 300}, {"e", 100}}));
    TF_Listagem5 listagem;
    // These four positions are read before CriaRelatorio runs, because turning the page moves the
    // items and the shift is measured against where they stood.
    const double emissao = listagem.QRLabel5.left();
    const double data = listagem.QRSysData1.left();
    const double pagina = listagem.QRLabel6.left();
    const double numero = listagem.QRSysData2.left();

    listagem.CriaRelatorio(g->grid);

    EXPECT_EQ(listagem.QuickRep.page().orientation(), report::Orientation::Landscape);
    // The fourth 300-pixel column passes even the landscape page; the narrower fifth fits.
    EXPECT_EQ(titulos(listagem), (std::vector<QString>{"A", "B", "C", "E"}));
    // Checked with ASSERT because the loop below indexes the items up to 3 and would read past the
    // end of a shorter list.
    ASSERT_EQ(listagem.DetailBand1.items().size(), 4u);
    // The starts follow from 1 + 310 per placed column: 1, 311, 621, 931. Column e stands at 931,
    // where d would have been.
    const std::vector<double> lefts = {1, 311, 621, 931};
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        // The band stores positions in the report's own unit, so they are turned back into pixels
        // before comparing. The data item must share the position of its heading, or the values
        // would print beside the wrong title.
        EXPECT_NEAR(TF_Listagem5::toPx(listagem.ColumnHeaderBand1.items()[i]->left()), lefts[i], 1e-6) << i;
        EXPECT_NEAR(listagem.DetailBand1.items()[i]->left(), listagem.ColumnHeaderBand1.items()[i]->left(), 1e-9);
    }
    // All four items move right by the same 328 pixels, which keeps label and value together: the
    // label goes from 393 to 721 and its date from 451 to 779.
    const double shift = TF_Listagem5::px(328);
    EXPECT_NEAR(listagem.QRLabel5.left(), emissao + shift, 1e-9);
    EXPECT_NEAR(listagem.QRSysData1.left(), data + shift, 1e-9);
    EXPECT_NEAR(listagem.QRLabel6.left(), pagina + shift, 1e-9);
    EXPECT_NEAR(listagem.QRSysData2.left(), numero + shift, 1e-9);
    // Both variables still hold the positions from before the turn, so these two lines pin the
    // portrait layout itself.
    EXPECT_NEAR(TF_Listagem5::toPx(emissao), 393, 1e-9);
    EXPECT_NEAR(TF_Listagem5::toPx(data), 451, 1e-9);
}

TEST_F(Listagem, TwoWideColumnsStayPortrait)
{
    // The second column ends at 311 + 300 = 611 pixels, which must not be enough to turn the page.
    auto g = grid(Colunas, larguras({{"a", 300}, {"b", 300}}));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g->grid);
    EXPECT_EQ(listagem.QuickRep.page().orientation(), report::Orientation::Portrait);
    EXPECT_EQ(titulos(listagem).size(), 2u);
}

TEST_F(Listagem, GridWithoutAnOpenDataSetListsNothing)
{
    // The struct is built directly because the fixture's grid() would open the query. With the
    // data set closed, CriaRelatorio must add no heading and must leave the body without a query.
    GridOverQuery closed(Colunas);
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(closed.grid);
    EXPECT_TRUE(listagem.ColumnHeaderBand1.items().empty());
    EXPECT_EQ(listagem.QuickRep.body().query(), nullptr);
}

// One grid kind with the alignment expected for each field type. The order of the members is the
// order of the first four columns in the test, which is what lets the loop compare by index.
struct Alinhamento {
    GridView view;
    report::Align texto, numero, data, booleano;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. It makes a failing case show the kind of grid instead of raw bytes.
void PrintTo(const Alinhamento& a, std::ostream* out)
{
    *out << (a.view == GridView::Plain ? "Plain" : a.view == GridView::Table ? "Table" : "Banded");
}

class ListagemAlinhamento : public OutputTest, public testing::WithParamInterface<Alinhamento> {};

TEST_P(ListagemAlinhamento, FollowsTheGridKind)
{
    const Alinhamento& a = GetParam();
    // One column for each kind of value, because the alignment depends on the field's type as well
    // as on the view.
    auto columns = larguras({{"texto", 80}, {"numero", 60}, {"data", 80}, {"flag", 40}, {"oculta", 40}});
    // The hidden column is the last one, so the indexes 0 to 3 mean the same fields whether or not
    // the view leaves it out.
    columns.back().visible = false;
    auto g = grid("select 'abc' as texto, cast(1.5 as numeric) as numero, current_date as data, true as flag,"
                  " 7 as oculta",
                  columns);
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g->grid, a.view);

    const auto& header = listagem.ColumnHeaderBand1.items();
    const auto& detail = listagem.DetailBand1.items();
    // Only the banded view leaves its hidden columns out.
    ASSERT_EQ(header.size(), a.view == GridView::Banded ? 4u : 5u);
    // Only the four visible columns are compared. In the plain and table views the fifth one is
    // covered by the count above and not by its alignment.
    const std::vector<report::Align> expected = {a.texto, a.numero, a.data, a.booleano};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Heading and value must agree in alignment. The casts also check the item types, since a
        // wrong one throws.
        EXPECT_EQ(dynamic_cast<const report::Label&>(*header[i]).align(), expected[i]) << i;
        EXPECT_EQ(dynamic_cast<const report::DataText&>(*detail[i]).align(), expected[i]) << i;
        EXPECT_TRUE(header[i]->bold());
    }
}

constexpr auto L = report::Align::Left;
constexpr auto R = report::Align::Right;

// The plain view sets only numbers to the right; the other two also move text and dates there.
// Booleans stay left in all three.
INSTANTIATE_TEST_SUITE_P(Kinds, ListagemAlinhamento,
                         testing::Values(Alinhamento{GridView::Plain, L, R, L, L},
                                         Alinhamento{GridView::Table, R, R, R, L},
                                         Alinhamento{GridView::Banded, R, R, R, L}));

// Adds a current company with a logo to the database of the base fixture. The base constructor has
// already attached the connection by the time this one runs its statements.
class ListagemImpressa : public OutputTest {
protected:
    ListagemImpressa()
    {
        exec("insert into telva_fis.empresa (codigo_empresa, razao_social, uf, logotipo) values (1, 'Empresa', 'MS', "
             + logo() + ")");
        // Runs over host, the same connection that Database1 is attached to, so the choice of
        // company holds for the report's queries as well.
        exec("select pkg_telva.set_empresa(1)");
    }

    // Returns an SQL expression, not the image itself: the PNG is drawn in memory and written as
    // hex inside decode(...). Hex digits contain no quote, so the text can be joined into the
    // insert without escaping.
    static std::string logo()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return "decode('" + bytes.toHex().toStdString() + "', 'hex')";
    }

    // The paint operations of a page are variants, so counting those that hold an ImageOp tells
    // how many pictures the page draws.
    static int images(const report::Page& page)
    {
        return int(std::count_if(page.ops.begin(), page.ops.end(),
                                 [](const report::PaintOp& op) { return std::holds_alternative<report::ImageOp>(op); }));
    }

    // 130 rows, enough to spread over more than two pages. The rows are ordered by g, so that row
    // 1 is known to be on the first page and row 130 on the last.
    std::unique_ptr<GridOverQuery> itens()
    {
        std::vector<ui::GridColumn> columns = larguras({{"codigo", 60}, {"nome", 200}, {"valor", 90}});
        columns[0].caption = QStringLiteral("Código");
        columns[1].caption = QStringLiteral("Nome");
        columns[2].caption = QStringLiteral("Valor");
        // The pattern is written with a comma for thousands and a point for decimals, yet the
        // printed text has them the other way round: 1365 comes out as 1.365,00.
        columns[2].displayFormat = QStringLiteral("#,##0.00");
        return grid("select g as codigo, 'Item ' || g as nome, cast(g * 10.5 as numeric) as valor"
                    " from generate_series(1, 130) g order by g",
                    columns);
    }
};

TEST_F(ListagemImpressa, PdfHoldsTheTitleTheRowsAndThePageNumbers)
{
    // The variable is set only while the listing is constructed, so the product name expected on
    // every page must have been taken by then. Removing it right away keeps it out of the other
    // tests.
    qputenv("APURACAO_NOME_PRODUTO", "Apuração ICMS/IPI");
    auto g = itens();
    TF_Listagem5 listagem;
    qunsetenv("APURACAO_NOME_PRODUTO");
    listagem.CriaRelatorio(g->grid);
    listagem.setTitulo(QStringLiteral("Listagem de Itens"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("listagem.pdf"));

    listagem.QuickRep.exportPdf(path);

    // More than two pages are required, so that the loop also covers a page that is neither the
    // first nor the last.
    const int count = listagem.QuickRep.pageCount();
    ASSERT_GT(count, 2);
    QProcess pdftotext;
    // With -layout the cells of a row stay on one text line, which the expressions below depend
    // on, and the final "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // This also fails when the program cannot be started, so pdftotext has to be on the path of
    // the machine that runs the tests.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // pdftotext ends each page with a form feed. The empty piece after the last one is skipped,
    // otherwise there would be one part more than there are pages.
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), count);
    for (int page = 1; page <= count; ++page) {
        const QString& text = pages[page - 1];
        EXPECT_TRUE(text.contains(QStringLiteral("Listagem de Itens"))) << page;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Código\\s+Nome\\s+Valor")))) << page;
        // The word boundary keeps page 1 from being satisfied by a number such as 12.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Página:\\s*%1\\b").arg(page)))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Emissão:"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Apuração ICMS/IPI"))) << page;
    }
    // Row 1 holds 1 * 10.5 = 10,50 and row 130 holds 130 * 10.5 = 1.365,00, so both ends of the
    // listing are shown to have been printed.
    EXPECT_TRUE(pages.front().contains(QRegularExpression(QStringLiteral("\\b1\\s+Item 1\\s+10,50"))));
    EXPECT_TRUE(pages.back().contains(QRegularExpression(QStringLiteral("\\b130\\s+Item 130\\s+1\\.365,00"))));

    const auto produced = listagem.QuickRep.pages();
    const QImage first = report::pageImage(produced->front(), 1, count, 4.0);
    // QImage::save does not create folders, so the one for the pictures has to exist first.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(SHOTS_DIR)));
    ASSERT_TRUE(first.save(shotPath(QStringLiteral("framework_listagem5_page1.png"))));
}

TEST_F(ListagemImpressa, LogoIsReadOncePerReport)
{
    auto g = itens();
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g->grid);

    const auto first = listagem.QuickRep.pages();
    EXPECT_EQ(listagem.QRImage1Tag, 1);
    EXPECT_EQ(images(first->front()), 1);
    EXPECT_EQ(images(first->back()), 1) << "the page header prints the logo on every page";

    // The logo is taken out of the table and the produced pages are dropped. The pages made again
    // still show the picture, which proves that it comes from the listing object and not from a
    // second read.
    exec("update telva_fis.empresa set logotipo = null");
    listagem.QuickRep.reset();
    EXPECT_EQ(images(listagem.QuickRep.pages()->front()), 1);
}

TEST_F(ListagemImpressa, MissingLogoPrintsWithout)
{
    // Two bytes that form no image format. The listing must still print all its pages, only
    // without the picture.
    exec("update telva_fis.empresa set logotipo = decode('0102', 'hex')");
    auto g = itens();
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g->grid);
    EXPECT_EQ(images(listagem.QuickRep.pages()->front()), 0);
    EXPECT_GT(listagem.QuickRep.pageCount(), 1);
}

TEST_F(ListagemImpressa, MostraRunsThePreview)
{
    auto g = itens();
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g->grid);
    int pages = 0;
    // The handler plays the user and has to be registered before mostra, which opens the window
    // modally. The page count is copied out here because the window is only at hand during the
    // run.
    user->onModal([&](QWidget& window) {
        auto& preview = dynamic_cast<framework::TF_Preview&>(window);
        showActive(preview);
        pages = preview.ppViewer1->pageCount();
        return ui::ModalResult::Cancel;
    });

    listagem.mostra();

    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].className, QStringLiteral("framework::TF_Preview"));
    // The preview must show the same pages that the report itself counts.
    EXPECT_EQ(pages, listagem.QuickRep.pageCount());
}

}
}
