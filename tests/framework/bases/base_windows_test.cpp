// What every base window shows: its captions reach their components in the three languages,
// and a picture of the bare window.

#include "bases_fixture.hpp"

#include "framework/detail_grid5.hpp"
#include "framework/global_form5.hpp"
#include "framework/print_form5.hpp"
#include "framework/single_form5.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/language_dispatcher.hpp"
#include "platform/ui/snapshot.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QShortcutEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace basestest {
namespace {

class Captions : public testing::TestWithParam<int> {
protected:
    // The dispatcher is shared by the whole process, so the language goes back to Portuguese even
    // after a failed expectation, and later tests find the captions they compare with.
    ~Captions() override { ui::langDispatcher().setActiveLanguage(ui::LangDispatcher::Portuguese); }
};

TEST_P(Captions, ReachTheirComponents)
{
    // The language is chosen before the windows are built, so what is checked is the captions a
    // window has from its creation.
    ui::langDispatcher().setActiveLanguage(GetParam());
    framework::TF_Single_Form5 single;
    framework::TF_DetailGrid5 detail;
    framework::TF_Print_Form5 print;

    EXPECT_EQ(single.siLang_F_Single_Form5->missingTargets(), QStringList());
    EXPECT_EQ(detail.siLang_F_DetailGrid5->missingTargets(), QStringList());
    EXPECT_EQ(print.siLang_F_Print_Form5->missingTargets(), QStringList());
    // Languages are numbered from 1 and the array from 0, hence the minus one: parameter 3 reads
    // "E&xit".
    const char* sair[] = {"&Sair", "&Salir", "E&xit"};
    EXPECT_EQ(detail.B_Sair->text(), QString::fromUtf8(sair[GetParam() - 1]));
    EXPECT_EQ(single.Sair1->text(), QString::fromUtf8(sair[GetParam() - 1]));
    const char* relatorio[] = {"Relatorio", "Reporte", "Report"};
    EXPECT_EQ(print.windowTitle(), QString::fromUtf8(relatorio[GetParam() - 1]));
    // Untranslated captions keep their Portuguese.
    EXPECT_EQ(detail.B_Grava->text(), QStringLiteral("&Grava"));
    EXPECT_EQ(detail.Modifica1->text(), QStringLiteral("&Modifica"));
}

// These numbers index the caption arrays in the test, so another language needs an entry at the
// matching place in each array first.
INSTANTIATE_TEST_SUITE_P(Idiomas, Captions, testing::Values(1, 2, 3));

TEST(GlobalForm5, WhiteToolBarAcrossTheTop)
{
    framework::TF_Global_Form5 janela;
    janela.resize(400, 200);
    framework::adicionaBotao(*janela.ToolBar1, "B_Exemplo", QStringLiteral("&Exemplo"),
                             QStringLiteral("Um botão"));
    // Qt settles the layout when the window is shown, so the heights, positions and sizes below
    // are read only after this.
    janela.show();
    ui::saveSnapshot(janela, shotPath("global_form5.png"));

    EXPECT_EQ(janela.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(janela.Panel_ToolBar->height(), 37);
    EXPECT_EQ(janela.Panel_ToolBar->y(), 0);
    auto& botao = ui::findChildByName<QToolButton>(janela, "B_Exemplo");
    EXPECT_EQ(botao.size(), QSize(70, 26));
    // A button that takes no focus leaves it in the field being edited when clicked, so the click
    // alone sends that field no focus-out event.
    EXPECT_EQ(botao.focusPolicy(), Qt::NoFocus);
}

TEST(DetailGrid5, GridMenuKeysStayWithTheGrid)
{
    framework::TF_DetailGrid5 janela;
    // Ins of the window's menu saves and inserts; the grid menu's Ins must not compete.
    EXPECT_FALSE(janela.actions().contains(janela.Adiciona1));
    // A window's own actions answer their shortcuts wherever the focus is inside it, so only Novo1
    // may be among them.
    EXPECT_TRUE(janela.actions().contains(janela.Novo1));
    EXPECT_EQ(janela.Grava1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

// A record window whose grid carries PopupMenu2's items, as the settlement window's does.
class JanelaComGrade : public framework::TF_DetailGrid5 {
public:
    JanelaComGrade()
    {
        Grade = new QTableView(this);
        // This ties the menu's actions to the grid, which gives Ins two possible owners in one
        // window: the grid's Adiciona1 and the window's Novo1.
        Grade->addActions(PopupMenu2->actions());
        Campo = new QLineEdit(this);
        conteudo().addWidget(Grade);
        conteudo().addWidget(Campo);
    }
    // Counting replaces the save and insert of the base window, so the test needs no data set
    // behind it.
    void B_NovoClick() override { ++novos; }

    QTableView* Grade;
    QLineEdit* Campo;
    int novos = 0;
};

TEST(DetailGrid5, AKeyOfBothMenusGoesToTheFocusedGridsMenuFirst)
{
    JanelaComGrade janela;
    int adicionados = 0;
    QObject::connect(janela.Adiciona1, &QAction::triggered, [&] { ++adicionados; });
    janela.show();
    // What Qt sends when two enabled shortcuts answer one key: on its own it runs neither.
    const auto ins = [&janela](QAction* para) {
        // The last argument marks the shortcut as ambiguous, the case in which QAction doesn't
        // trigger by itself.
        QShortcutEvent event(QKeySequence(Qt::Key_Insert), 0, true);
        QCoreApplication::sendEvent(para, &event);
    };

    janela.Grade->setFocus();
    // The event goes to Novo1 but Adiciona1 must run: the focus decides, not the action that Qt
    // happened to notify. The second half sends it the other way round, and both counters are read
    // each time so that a key running both actions would fail.
    ins(janela.Novo1);
    EXPECT_EQ(adicionados, 1);
    EXPECT_EQ(janela.novos, 0);

    janela.Campo->setFocus();
    ins(janela.Adiciona1);
    EXPECT_EQ(adicionados, 1);
    EXPECT_EQ(janela.novos, 1);
}

}
}
