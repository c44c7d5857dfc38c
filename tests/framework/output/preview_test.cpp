// TF_Preview over a report of several pages, driven as a user would through the dialog
// service's modal run.

#include "framework/num_edit.hpp"
#include "framework/preview.hpp"
#include "platform/report/report.hpp"
#include "platform/report/viewer.hpp"
#include "platform/ui/popup_menu.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tool_bar.hpp"
#include "tests/framework/output/output_fixture.hpp"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>

namespace outputtest {
namespace {

using framework::TF_Preview;

// Holds a report long enough to page through and a run() that drives the preview over it. The
// tests act on the window only inside the function they pass to run().
class Preview : public OutputTest {
protected:
    Preview()
    {
        // The name has to match the Database1 of the base fixture, or the query would find no
        // connection.
        rows.setDatabaseName("Data_Base");
        rows.setSql("select g as numero, 'Linha ' || g as texto from generate_series(1, 150) g");
        relatorio.setQuery(&rows);
        // 150 rows of height 8 add up to 1200 units of detail, which the tests count on to fill
        // more than three pages.
        relatorio.detail().setHeight(8);
        relatorio.detail().addDataText("texto", 0, 0, 80);
    }

    // Runs the preview modally; `act` is the user while the window is up.
    void run(const std::function<void(TF_Preview&)>& act)
    {
        // Registered before Execute, because the modal run inside it calls this handler. Capturing
        // act by reference is fine since Execute returns only after the handler has finished.
        user->onModal([&](QWidget& window) {
            auto& preview = dynamic_cast<TF_Preview&>(window);
            preview.resize(900, 700);
            showActive(preview);
            act(preview);
            // Closes the window even if act did nothing to end it, so the run always gets a
            // result.
            preview.close();
            return preview.modalResult();
        });
        TF_Preview F_Preview;
        F_Preview.Execute(relatorio);
        // Exactly one modal run is expected, so a test that calls run() twice has to clear the
        // recorded runs in between.
        ASSERT_EQ(user->modalRuns().size(), 1u);
        EXPECT_TRUE(user->modalRuns()[0].handled);
    }

    // The report keeps a pointer to the query. Members are destroyed in reverse order, so
    // declaring the query first lets it outlive the report.
    db::Query rows;
    report::Report relatorio;
};

TEST_F(Preview, ShowsItsControlsAndProducesThePagesAtTheFirstEntry)
{
    run([&](TF_Preview& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(f.Executed);
        EXPECT_TRUE(f.NumEdit1->hasFocus());
        // A fatal check leaves only this lambda; run() still closes the window afterwards.
        ASSERT_GT(f.ppViewer1->pageCount(), 3);
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);
        EXPECT_EQ(f.NumEdit1->Value(), 1);
        EXPECT_EQ(f.NumEdit1->Decimals(), 0);
        EXPECT_EQ(f.NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
        EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página 1 de %1").arg(f.ppViewer1->pageCount()));

        // Each button with its text and its hint. The ampersand marks the access key and is part
        // of text(). The four navigation buttons have no text, so the hint alone describes them.
        const std::vector<std::pair<ui::ToolButton*, std::pair<QString, QString>>> buttons = {
            {f.B_Sair, {"&Sair", "Fechar a janela"}},
            {f.B_Imprime, {"&Imprime", "Imprimir o relatório"}},
            {f.SpeedButton3, {"", "Primeira página"}},
            {f.SpeedButton4, {"", "Página anterior"}},
            {f.SpeedButton5, {"", "Próxima página"}},
            {f.SpeedButton6, {"", "Última página"}},
        };
        for (const auto& [button, texts] : buttons) {
            EXPECT_EQ(button->text(), texts.first) << button->objectName().toStdString();
            EXPECT_EQ(button->toolTip(), texts.second) << button->objectName().toStdString();
        }

        // The order matters as well as the texts, because the zoom is chosen by the index in this
        // list.
        QStringList zoom;
        for (int i = 0; i < f.AdrockComboBox1->count(); ++i)
            zoom << f.AdrockComboBox1->itemText(i);
        EXPECT_EQ(zoom, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                                     "50%", "75%", "100%", "150%"}));
        EXPECT_EQ(f.AdrockComboBox1->currentIndex(), 0);

        QStringList menu;
        // Each action becomes its text and shortcut in one string and a separator becomes "-", so
        // one comparison covers texts, keys and order.
        for (QAction* action : f.PopupMenu1->actions())
            menu << (action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + " " + action->shortcut().toString());
        EXPECT_EQ(menu, (QStringList{"Imprime Ctrl+P", "-", "Ir para página ... Ctrl+G", "Zoom Ctrl+Z", "Sair Esc"}));

        ui::saveSnapshot(f, shotPath(QStringLiteral("framework_preview.png")));
    });
}

TEST_F(Preview, PageEditKeysNavigate)
{
    run([&](TF_Preview& f) {
        const int last = f.ppViewer1->pageCount();
        QTest::keyClick(f.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(f.ppViewer1->currentPage(), last);
        EXPECT_EQ(f.NumEdit1->Value(), last);

        QTest::keyClick(f.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);

        // At the bottom of page 1, Page Down goes to the top of page 2.
        f.ppViewer1->showBottom();
        // Holds only if the page is taller than the visible area. On a page that fits whole, top
        // and bottom would coincide and the steps below would prove nothing.
        ASSERT_FALSE(f.ppViewer1->atTop());
        QTest::keyClick(f.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(f.ppViewer1->currentPage(), 2);
        EXPECT_TRUE(f.ppViewer1->atTop());

        // At its top, Page Up goes back to the bottom of page 1.
        QTest::keyClick(f.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);
        EXPECT_TRUE(f.ppViewer1->atBottom());

        // Without Ctrl, Home stays on the current page and only scrolls to its top; Down then
        // scrolls a step without leaving the page.
        QTest::keyClick(f.NumEdit1, Qt::Key_Home);
        EXPECT_TRUE(f.ppViewer1->atTop());
        QTest::keyClick(f.NumEdit1, Qt::Key_Down);
        EXPECT_FALSE(f.ppViewer1->atTop());
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);

        // The old number is selected so that the typed digit replaces it instead of being added to
        // it. Return then makes the jump.
        f.NumEdit1->selectAll();
        QTest::keyClicks(f.NumEdit1, QStringLiteral("3"));
        QTest::keyClick(f.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(f.ppViewer1->currentPage(), 3);

        f.NumEdit1->selectAll();
        // A number past the end goes to the last page, and the edit is corrected to show the page
        // really reached.
        QTest::keyClicks(f.NumEdit1, QStringLiteral("999"));
        QTest::keyClick(f.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(f.ppViewer1->currentPage(), last);
        EXPECT_EQ(f.NumEdit1->Value(), last);
    });
}

TEST_F(Preview, NavigationButtonsAndLeavingThePageEdit)
{
    run([&](TF_Preview& f) {
        // Each click starts from where the one before ended: the last page, the one before it,
        // page 1, then page 2. The page edit must follow the buttons.
        f.SpeedButton6->click();
        EXPECT_EQ(f.ppViewer1->currentPage(), f.ppViewer1->pageCount());
        f.SpeedButton4->click();
        EXPECT_EQ(f.ppViewer1->currentPage(), f.ppViewer1->pageCount() - 1);
        f.SpeedButton3->click();
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);
        f.SpeedButton5->click();
        EXPECT_EQ(f.ppViewer1->currentPage(), 2);
        EXPECT_EQ(f.NumEdit1->Value(), 2);

        // Return is not pressed here: moving the focus away must be enough to go to page 3.
        f.NumEdit1->setValue(3);
        f.AdrockComboBox1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(f.ppViewer1->currentPage(), 3);
    });
}

// An entry of the zoom list and the viewer state that choosing it must give.
struct ZoomCase {
    int index;
    report::Viewer::ZoomMode mode;
    int percent;  // checked for Percent only
};

class PreviewZoom : public Preview, public testing::WithParamInterface<ZoomCase> {};

TEST_P(PreviewZoom, ListEntrySetsTheViewerAndReturnsToThePageEdit)
{
    const ZoomCase z = GetParam();
    run([&](TF_Preview& f) {
        // The focus is put on the list first, otherwise finding it in the page edit at the end
        // would show nothing.
        f.AdrockComboBox1->setFocus();
        // Setting a combo box to the index it already has sends no signal, and the list starts at
        // 0. Entry 0 is therefore reached by way of 1, while the others start from 0.
        f.AdrockComboBox1->setCurrentIndex(z.index == 0 ? 1 : 0);
        f.AdrockComboBox1->setCurrentIndex(z.index);
        QApplication::processEvents();
        EXPECT_EQ(f.ppViewer1->zoomMode(), z.mode);
        if (z.mode == report::Viewer::ZoomMode::Percent) {
            EXPECT_EQ(f.ppViewer1->zoomPercent(), z.percent);
        }
        EXPECT_TRUE(f.NumEdit1->hasFocus());
    });
}

// Entry 2 is the normal size and equals 100 percent. The plain percentages start at entry 3 with
// 10%, so entry 6 is 75% and entry 8 is 150%.
INSTANTIATE_TEST_SUITE_P(Entries, PreviewZoom,
                         testing::Values(ZoomCase{0, report::Viewer::ZoomMode::PageWidth, 0},
                                         ZoomCase{1, report::Viewer::ZoomMode::WholePage, 0},
                                         ZoomCase{2, report::Viewer::ZoomMode::Percent, 100},
                                         ZoomCase{3, report::Viewer::ZoomMode::Percent, 10},
                                         ZoomCase{6, report::Viewer::ZoomMode::Percent, 75},
                                         ZoomCase{8, report::Viewer::ZoomMode::Percent, 150}));

TEST_F(Preview, MenuKeysMoveTheFocusPrintAndClose)
{
    // Set inside the run and checked after it. The visibility must be read before run() calls
    // close() itself, since after that the window is gone either way.
    bool closedByEsc = false;
    run([&](TF_Preview& f) {
        QTest::keyClick(f.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(f.AdrockComboBox1->hasFocus());
        QTest::keyClick(f.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(f.NumEdit1->hasFocus());

        QTest::keyClick(f.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        // The count runs on through the test: one dialog from the shortcut, the second from the
        // button.
        EXPECT_EQ(user->printDialogs(), 1);
        f.B_Imprime->click();
        EXPECT_EQ(user->printDialogs(), 2);

        QTest::keyClick(f.NumEdit1, Qt::Key_Escape);
        closedByEsc = !f.isVisible();
    });
    EXPECT_TRUE(closedByEsc);
}

TEST_F(Preview, EachShowingProducesThePagesAgain)
{
    run([&](TF_Preview& f) { EXPECT_TRUE(f.Executed); });
    ASSERT_TRUE(relatorio.produced());
    // Drops the pages made by the first showing, so the second one has to produce them anew.
    relatorio.reset();
    // run() expects a single recorded modal run, so the first one is forgotten here.
    user->clear();
    run([&](TF_Preview& f) {
        EXPECT_TRUE(f.Executed);
        EXPECT_GT(f.ppViewer1->pageCount(), 1);
    });
}

}
}
