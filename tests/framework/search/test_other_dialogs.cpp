// The parameter-driven search, the report search with selection and active filter, the
// OK/Cancel base, the consult base and the export dialog.

#include "tests/framework/search/search_fixture.hpp"

#include "framework/consult_form5.hpp"
#include "framework/filter5.hpp"
#include "framework/global_form5.hpp"
#include "framework/pesquisa_global.hpp"
#include "framework/relatorio_exportar.hpp"
#include "platform/db/field.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/snapshot.hpp"
#include "shell/data_base.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

namespace searchtest {
namespace {

using framework::F_PesquisaGlobal;
using framework::F_PesquisaGlobal5Report;

// --- TF_PesquisaGlobal ----------------------------------------------------------------------

class PesquisaGlobal : public ModuleTest {
protected:
    // Sets up the shared dialog object as its caller would before Open: the query with its search
    // parameter, the result column and the search flag. Both tests start from these settings.
    PesquisaGlobal()
    {
        companies();
        // The name is compared in capitals, so the dialog has to raise the typed word before
        // binding it to WordSearch.
        F_PesquisaGlobal->Query.setSql(
            "select codigo_empresa, razao_social from telva_fis.empresa\n"
            "where upper(razao_social) like :WordSearch\n");
        // Result columns count from 1, so Open returns codigo_empresa and GetResults(2) gives
        // razao_social.
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
    }
};

TEST_F(PesquisaGlobal, ShowsEveryRowFirstAndSearchesThroughTheParameter)
{
    // Both counts start at -1, so a handler that never runs cannot look like a search with no
    // rows.
    int shown = -1;
    int found = -1;
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal&>(window);
        // Read before anything is typed: the dialog opens with all five companies.
        shown = dialog.Query.recordCount();
        dialog.RadioButton2->setChecked(true);
        // The blanks must be dropped as well as the case raised; with them kept, no company name
        // would match.
        dialog.Word_Search->setText(" lat ");
        dialog.B_Pesquisa->click();
        found = dialog.Query.recordCount();
        ui::saveSnapshot(dialog, shotPath("pesquisa_global.png"));
        dialog.B_OK->click();
        return dialog.modalResult();
    });

    EXPECT_EQ(F_PesquisaGlobal->Open().toInt(), 4);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(found, 1);
    // The chosen row must still be readable after Open has returned.
    EXPECT_EQ(F_PesquisaGlobal->GetResults(2).toString(), "Laticínios Serra Azul");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// Four of the five names contain an o. Sorting has to rewrite the query around the bound word; if
// the parameter were lost, the row count after the clicks would differ.
TEST_F(PesquisaGlobal, ATitleClickedTwiceAlternatesTheDirectionAndTheParameterStays)
{
    std::vector<int> firsts;
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal&>(window);
        dialog.Word_Search->setText("o");
        dialog.B_Pesquisa->click();
        for (int click = 0; click < 2; ++click) {
            // The first click on the code column sorts ascending and puts company 1 on top; the
            // second sorts descending and puts 5 there.
            emit dialog.DBGrid1->titleClicked(0);
            dialog.Query.first();
            firsts.push_back(dialog.Query.fieldByName("codigo_empresa").asInteger());
        }
        EXPECT_EQ(dialog.Query.recordCount(), 4) << "the search's parameter keeps its value";
        dialog.B_Cancela->click();
        return dialog.modalResult();
    });
    // Cancel gives a null value and not the row under the cursor.
    EXPECT_TRUE(F_PesquisaGlobal->Open().isNull());
    EXPECT_EQ(firsts, (std::vector<int>{1, 5}));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// --- TF_PesquisaGlobal5Report ---------------------------------------------------------------

class PesquisaGlobal5Report : public ModuleTest {
protected:
    PesquisaGlobal5Report() { companies(); }

    // Companies in RS get ativo 1 and the others 0, which splits the five into two active and
    // three inactive. Each row starts unmarked with sel 0.
    static constexpr char sql[] =
        "select codigo_empresa, razao_social, CASE WHEN uf = 'RS' THEN 1 ELSE 0 END ativo, 0 sel\n"
        "from telva_fis.empresa";
};

TEST_F(PesquisaGlobal5Report, ShowsTheActiveRowsAndReturnsEveryMarkedRow)
{
    // The reference stays valid across Open, which resets the values inside the parameters and not
    // the object that holds them.
    auto& p = F_PesquisaGlobal5Report->parametrosPesquisa;
    p.Sql = sql;
    p.utilizaMultiplasSelecao = true;
    int active = -1;
    int inactive = -1;
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5Report&>(window);
        // isVisibleTo asks whether the panel would show if the dialog did, so the answer does not
        // depend on the dialog being on screen.
        EXPECT_TRUE(dialog.PanelAtivo->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.ComboBox1->count(), 2) << "the active and selection columns leave the list";
        // Eleven grid columns: the selection, the query's own, hidden where there are none, and
        // the active column last.
        const std::vector<ui::GridColumnInfo> colunas = dialog.DBGrid1->columns();
        EXPECT_EQ(colunas.size(), 11u);
        QStringList mostradas;
        for (const ui::GridColumnInfo& c : colunas)
            if (c.visible)
                mostradas << c.fieldName.toLower();
        EXPECT_EQ(mostradas, (QStringList{"sel", "codigo_empresa", "razao_social", "ativo"}));
        // The count check above does not stop the test, so the size is tested again before index
        // 10 is read.
        EXPECT_EQ(colunas.size() == 11 ? colunas[10].fieldName.toLower() : QString(), "ativo");
        // The dialog opens with the active rows alone, two of the five.
        active = dialog.Query.recordCount();
        // Switching off the active box while the inactive one is also off would leave no situation
        // to list, so a message appears. Ticking the inactive box then gives three rows, and both
        // boxes together give all five.
        dialog.chkAtivos->click();
        EXPECT_EQ(user->lastMessage().text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        dialog.chkInativos->click();
        inactive = dialog.Query.recordCount();
        dialog.chkAtivos->click();
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        dialog.B_SelecionarTodos->click();
        // Starting from five marks, company 2 is unmarked. The first inversion leaves only 2
        // marked and the second restores 1, 3, 4 and 5, the list expected from Open.
        dialog.Query.locate("codigo_empresa", {db::Variant(2)});
        dialog.Query.edit();
        dialog.Query.fieldByName("sel").setAsInteger(0);
        dialog.Query.post();
        dialog.B_InverterSelecao->click();
        dialog.B_InverterSelecao->click();
        ui::saveSnapshot(dialog, shotPath("pesquisa_global5_report.png"));
        dialog.B_OK->click();
        return dialog.modalResult();
    });

    // The caller owns the returned list. A null pointer stands for cancel, which is why the test
    // asserts it before reading the values.
    std::unique_ptr<QStringList> chosen = F_PesquisaGlobal5Report->Open();

    EXPECT_EQ(active, 2);
    EXPECT_EQ(inactive, 3);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (QStringList{"1", "3", "4", "5"}));
    EXPECT_TRUE(F_PesquisaGlobal5Report->parametrosPesquisa.Sql.isEmpty()) << "parameters reset";
    EXPECT_FALSE(F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(PesquisaGlobal5Report, ADoubleClickMarksAndAcceptsAndCancelGivesNoList)
{
    auto& p = F_PesquisaGlobal5Report->parametrosPesquisa;
    p.Sql = sql;
    p.utilizaMultiplasSelecao = true;
    // The returned list now holds names from the second column in place of codes.
    p.ResultField = 2;
    user->onModal([](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5Report&>(window);
        dialog.Query.last();
        // No row was marked before, so the double click has to mark the current row itself;
        // otherwise the list would come back empty.
        dialog.DBGrid1DblClick();
        return dialog.modalResult();
    });
    std::unique_ptr<QStringList> chosen = F_PesquisaGlobal5Report->Open();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QStringList{"Laticínios Serra Azul"});

    // Open has reset the parameters, so the SQL must be given again for the second run.
    p.Sql = sql;
    user->onModal([](QWidget& window) {
        dynamic_cast<framework::TF_PesquisaGlobal5Report&>(window).B_Cancela->click();
        return ui::ModalResult::Cancel;
    });
    EXPECT_FALSE(F_PesquisaGlobal5Report->Open());
}

// --- TFilter5 --------------------------------------------------------------------------------

TEST(Filter5, EnterMovesToTheNextControlAlsoFromAMemoAndTheButtonsEndTheRun)
{
    // This dialog needs no database, so the test does without the module fixture and makes its own
    // dialog service.
    ui::ScopedTestDialogs user;
    framework::TFilter5 dialog;
    // The controls are created in the order the focus should follow, since Qt's default tab order
    // is the order of creation. The dialog owns them as their parent.
    auto* first = new QLineEdit(&dialog);
    auto* memo = new QPlainTextEdit(&dialog);
    auto* last = new QLineEdit(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{first, memo, last})
        dialog.conteudo().addWidget(widget);
    user->onModal([&](QWidget&) {
        dialog.show();
        // A widget reports focus only when its window is the active one, so the focus checks
        // depend on this.
        QApplication::setActiveWindow(&dialog);
        memo->setFocus();
        // A plain text edit normally takes Return as a line break, so the dialog has to catch the
        // key before the memo does.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(memo, &enter);
        EXPECT_TRUE(memo->toPlainText().isEmpty()) << "the key is swallowed";
        EXPECT_TRUE(last->hasFocus());
        ui::saveSnapshot(dialog, shotPath("filter5.png"));
        dialog.SpeedButton2->click();
        return dialog.modalResult();
    });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
    EXPECT_EQ(dialog.windowTitle(), "Filter5");

    // The same dialog runs a second time; its earlier Ok must not carry over into this result.
    user->onModal([&](QWidget&) {
        dialog.SpeedButton1->click();
        return dialog.modalResult();
    });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Cancel);
}

// --- TF_Consult_Form5 --------------------------------------------------------------------------

class ConsultForm5 : public ModuleTest {
protected:
    ConsultForm5() { companies(); }
};

// The query starts without markers. The first click has to add them, and the second must replace
// the earlier ORDER BY line instead of adding another.
TEST_F(ConsultForm5, ATitleClickOrdersTheGridsQueryAtItsMarkers)
{
    framework::TF_Consult_Form5 window;
    shell::ConsultaDataBase query("select codigo_empresa, razao_social from telva_fis.empresa");
    db::DataSource source(&query);
    auto* grid = new ui::DataGrid(&window);
    grid->setDataSource(&source);
    window.conteudo().addWidget(grid);
    query.open();

    // Column indexes count from 0 here: 1 sorts by razao_social and puts company 3 first, while 0
    // sorts by code and puts company 1 first.
    window.CliqueTitulo(*grid, 1);
    query.first();
    EXPECT_EQ(query.fieldByName("codigo_empresa").asInteger(), 3);
    window.CliqueTitulo(*grid, 0);
    query.first();
    EXPECT_EQ(query.fieldByName("codigo_empresa").asInteger(), 1);
    // After two clicks there is one ORDER BY line under its marker, and the WHERE marker has
    // nothing below it because no filter was set.
    EXPECT_EQ(query.sql().lines(),
              (std::vector<std::string>{"select codigo_empresa, razao_social from telva_fis.empresa",
                                        "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                        "ORDER BY \"codigo_empresa\""}));
    EXPECT_FALSE(framework::botaoVisivel(*window.b_grafico));
    EXPECT_EQ(window.B_Localiza->text(), "&Localizar");
    ui::saveSnapshot(window, shotPath("consult_form5.png"));
}

// --- TF_RelatorioExportar ----------------------------------------------------------------------

class RelatorioExportar : public ModuleTest {
protected:
    // The dialog is not run modally in these tests, so FormShow is called by hand. The query and
    // report are assigned first, and the query is already open.
    RelatorioExportar()
    {
        companies();
        query.open();
        dialog.Q_Registro = &query;
        dialog.ppRelatorio = &report;
        dialog.FormShow();
    }

    // The dialog keeps pointers to the query and the report. Members are destroyed in reverse
    // order, so declaring these two first makes them outlive it.
    shell::ConsultaDataBase query{"select codigo_empresa, razao_social from telva_fis.empresa"};
    report::Report report;
    framework::TF_RelatorioExportar dialog;
    // Qt deletes this folder with the fixture, so exported files do not outlast the test.
    QTemporaryDir folder;
};

TEST_F(RelatorioExportar, AnEmptyPathShowsItsMessageAndExportsNothing)
{
    EXPECT_EQ(dialog.B_Localiza->text(), "&Salvar");
    EXPECT_FALSE(framework::botaoVisivel(*dialog.b_detalhe));
    EXPECT_FALSE(framework::botaoVisivel(*dialog.b_imprime));
    EXPECT_EQ(dialog.cxComboFormaExportar->currentText(), "Excel");
    ui::saveSnapshot(dialog, shotPath("relatorio_exportar.png"));

    dialog.B_Localiza->click();

    // Asserted before lastMessage() is read, and it also shows that one message is given, not
    // several.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text,
              "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(RelatorioExportar, ExcelWritesThePathAsChosen)
{
    // Both replies are queued before any click: b_arquivo takes the path, and the export takes the
    // No when it asks about opening the file.
    user->queuePath(folder.filePath("empresas.xlsx"));
    user->queueAnswer(ui::ModalResult::No);  // do not open the spreadsheet
    dialog.b_arquivo->click();
    EXPECT_EQ(dialog.caminho->text(), folder.filePath("empresas.xlsx"));
    // The file request must already carry the extension of the format selected, which is Excel at
    // the start.
    EXPECT_EQ(user->fileRequests().at(0).defaultExt, "xlsx");

    dialog.B_Localiza->click();

    EXPECT_TRUE(QFile::exists(folder.filePath("empresas.xlsx")));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(RelatorioExportar, PdfAppendsTheExtensionEvenWhenThePathHasIt)
{
    // Typed straight into the edit, so no file dialog has a part in the name.
    dialog.caminho->setText(folder.filePath("livro.pdf"));
    dialog.cxComboFormaExportar->setCurrentIndex(1);

    dialog.B_Localiza->click();

    // The extension is added without looking at the path: livro.pdf is written as livro.pdf.pdf,
    // and no file is left under the typed name.
    EXPECT_TRUE(QFile::exists(folder.filePath("livro.pdf.pdf")));
    EXPECT_FALSE(QFile::exists(folder.filePath("livro.pdf")));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}
}
