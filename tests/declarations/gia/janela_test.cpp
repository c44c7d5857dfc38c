// The GIA window's controls: what each state shows, the year completion, the length limits of
// the year and month edits, the month check and the height of the "Retificadora" group.

#include "gia_fixture.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace giatest {
namespace {

using testing::ElementsAre;

TEST_F(GiaTest, EachStateShowsItsGroupsAndTypes)
{
    // isVisible() is true only when the window itself is shown, so show() must run before the
    // panels are checked.
    auto& ms = janela(3);
    ms.show();
    EXPECT_TRUE(ms.Panel7->isVisible());
    EXPECT_FALSE(ms.Panel6->isVisible());
    EXPECT_FALSE(ms.Panel1->isVisible());
    // Index 1 is the second type in either state, but its number differs: 3 for Mato Grosso do
    // Sul, 2 for Mato Grosso.
    EXPECT_EQ(ms.ComboBox_tipo->itemText(1), "3 - Retificadora");
    auto& mt = janela(4);
    mt.show();
    EXPECT_TRUE(mt.Panel6->isVisible());
    EXPECT_TRUE(mt.Panel1->isVisible());
    EXPECT_EQ(mt.ComboBox_tipo->itemText(1), "2 - Substitutiva");
    EXPECT_EQ(mt.windowTitle(), "Gera arquivo GIA");
}

TEST_F(GiaTest, CompanyNameCarriesTheWholeCode)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
         " (123, 'CENTO E VINTE E TRES LTDA', '77666555000144', '123', 'SP')");
    // The code is padded to two digits and not cut beyond them: 3 gives (03), 123 gives (123).
    for (const auto& [empresa, nome] : {std::pair{3, "(03) SUL MATOGROSSENSE LTDA"},
                                        std::pair{123, "(123) CENTO E VINTE E TRES LTDA"}}) {
        auto& gia = janela(empresa);
        gia.show();
        EXPECT_EQ(gia.Q_Empresa.fieldByName("nome").asString(), nome);
    }
}

TEST_F(GiaTest, RetificadoraGrowsTheWindowByItsGroupAndNormalRestoresIt)
{
    auto& ms = janela(3);
    ms.show();
    // Taken before the type changes, so the last check proves that switching back leaves no growth
    // behind.
    const int base = ms.height();
    ms.ComboBox_tipo->setCurrentIndex(1);
    EXPECT_TRUE(ms.Panel4->isVisible());
    EXPECT_EQ(ms.height(), base + ms.Panel4->sizeHint().height());
    ms.ComboBox_tipo->setCurrentIndex(0);
    EXPECT_FALSE(ms.Panel4->isVisible());
    EXPECT_EQ(ms.height(), base);
}

TEST_F(GiaTest, YearsAreCompletedAndEditsTakeNoCharacterBeyondTheirLength)
{
    auto& ms = janela(3);
    ms.show();
    // The century follows today's date. With 20, the text 24 gets both digits and 024 gets only
    // the first, so both become 2024.
    const QString seculo = QString::number(QDate::currentDate().year()).left(2);
    for (const char* digitado : {"24", "024"}) {
        ms.edtAnoSubstituida->setText(digitado);
        // The exit handler is called directly because setText moves no focus.
        ms.edtAnoSubstituidaExit(*ms.edtAnoSubstituida);
        EXPECT_EQ(ms.edtAnoSubstituida->text(), digitado == std::string("24") ? seculo + "24" : seculo.left(1) + "024");
    }
    ms.edtAnoSubstituida->setText("2024");
    ms.edtAnoSubstituida->deselect();
    // The last argument is the length limit. A full edit refuses a digit, still lets Backspace
    // through, and takes a digit again once a selection would be replaced.
    EXPECT_FALSE(ms.aceitaTecla(*ms.edtAnoSubstituida, Qt::Key_5, 4));
    EXPECT_TRUE(ms.aceitaTecla(*ms.edtAnoSubstituida, Qt::Key_Backspace, 4));
    ms.edtAnoSubstituida->selectAll();
    EXPECT_TRUE(ms.aceitaTecla(*ms.edtAnoSubstituida, Qt::Key_5, 4));
    ms.cxSEMesFSubstituida->setText("12");
    ms.cxSEMesFSubstituida->deselect();
    EXPECT_FALSE(ms.aceitaTecla(*ms.cxSEMesFSubstituida, Qt::Key_1, 2));
    // Both 12 and 05 have two characters, yet a digit is expected to pass after 05: its leading
    // zero does not use up the limit.
    ms.cxSEMesFSubstituida->setText("05");
    EXPECT_TRUE(ms.aceitaTecla(*ms.cxSEMesFSubstituida, Qt::Key_1, 2));
}

TEST_F(GiaTest, AMonthOutsideTheYearIsRefusedWithItsMessage)
{
    auto& ms = janela(3);
    ms.show();
    ms.cxSEMesFSubstituida->setText("13");
    EXPECT_FALSE(ms.cxSEMesFSubstituidaPropertiesValidate(*ms.cxSEMesFSubstituida));
    // ElementsAre asks for exactly one message, so a second box for the same month would fail
    // here.
    EXPECT_THAT(mensagens(), ElementsAre("Mês inválido!"));
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Error);
    ms.cxSEMesFSubstituida->setText("12");
    EXPECT_TRUE(ms.cxSEMesFSubstituidaPropertiesValidate(*ms.cxSEMesFSubstituida));
}

}
}
