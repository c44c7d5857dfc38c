// TNumEdit: reading the text, the key rules, the range check on leaving, the painted text.

#include "framework/num_edit.hpp"
#include "platform/ui/snapshot.hpp"
#include "tests/framework/output/output_fixture.hpp"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace outputtest {
namespace {

using framework::TNumEdit;

// A text as it stands in the edit and the number that Value() must read from it.
struct Reading {
    const char* text;
    double value;
};

// The quotes keep the case with the empty text visible in the test output.
void PrintTo(const Reading& r, std::ostream* out)
{
    *out << '"' << r.text << '"';
}

class NumEditValue : public testing::TestWithParam<Reading> {};

TEST_P(NumEditValue, ReadsDigitsAndTheFirstDecimalComma)
{
    TNumEdit edit;
    // The name equals the text of one case below. An edit whose text is just its own name must
    // read as 0, not as the 1 at the end of that name.
    edit.setObjectName(QStringLiteral("NumEdit1"));
    edit.setText(QString::fromUtf8(GetParam().text));
    EXPECT_DOUBLE_EQ(edit.Value(), GetParam().value);
}

// Points and other foreign characters are skipped and the first comma starts the decimals. A later
// comma is skipped too, while its digits still count: "12,3,4" reads as 12,34.
INSTANTIATE_TEST_SUITE_P(Texts, NumEditValue,
                         testing::Values(Reading{"1.234,56", 1234.56}, Reading{"-1.234,56", -1234.56},
                                         Reading{"1234,56", 1234.56}, Reading{"", 0},
                                         Reading{"12,3,4", 12.34}, Reading{",5", 0.5},
                                         Reading{"R$ 7", 7}, Reading{"NumEdit1", 0},
                                         Reading{"1.000.000", 1000000}));

// A key typed into an edit in a given state, and what the edit holds afterwards.
struct Typing {
    // Shown by PrintTo as the name of the case.
    const char* label;
    const char* text;
    int decimals;
    int caret;       // -1: the whole text selected
    const char* key;
    const char* after;
    int caretAfter;  // -1: not checked
    // Whether the key is refused with at least one beep; the number of beeps is not compared.
    bool beeps;
};

void PrintTo(const Typing& t, std::ostream* out)
{
    *out << t.label;
}

class NumEditTyping : public testing::TestWithParam<Typing> {};

TEST_P(NumEditTyping, FollowsTheKeyRules)
{
    const Typing& t = GetParam();
    QWidget window;
    auto* edit = new TNumEdit(&window);
    edit->setDecimals(t.decimals);
    showActive(window);
    // The focus is settled before the text goes in, because entering the edit selects its text and
    // would otherwise upset the caret or selection that the case asks for.
    edit->setFocus();
    QApplication::processEvents();
    edit->setText(QString::fromUtf8(t.text));
    if (t.caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(t.caret);
    // The spy starts after the setup, so it counts only beeps caused by the typed keys.
    QSignalSpy beeps(edit, &TNumEdit::beeped);

    QTest::keyClicks(edit, QString::fromUtf8(t.key));

    EXPECT_EQ(edit->text(), QString::fromUtf8(t.after));
    if (t.caretAfter >= 0) {
        EXPECT_EQ(edit->cursorPosition(), t.caretAfter);
    }
    EXPECT_EQ(beeps.count() > 0, t.beeps);
}

// Two cases traced: a comma after the 1 of "12345" gives "1,2345", cut to two decimals as "1,23".
// A 9 typed at caret 3 of "12,34" gives "12,934", and the last digit falls away to leave "12,93".
// A minus that is added or removed moves the caret by one, so it stays beside the same digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumEditTyping,
    testing::Values(
        Typing{"MinusMakesNegative", "1234,56", 2, 7, "-", "-1234,56", 8, false},
        Typing{"MinusAgainMakesPositive", "-1234,56", 2, 8, "-", "1234,56", 7, false},
        Typing{"MinusKeepsCaretAmongTheDigits", "1234,56", 2, 2, "-", "-1234,56", 3, false},
        Typing{"MinusLeavesZero", "0,00", 2, 4, "-", "0,00", -1, false},
        Typing{"MinusReplacesAWholeSelection", "12,50", 2, -1, "-", "-", -1, false},
        Typing{"PointTypesTheDecimalComma", "12", 2, 2, ".", "12,", 3, false},
        Typing{"PointWithoutDecimalsBeeps", "12", 0, 2, ".", "12", 2, true},
        Typing{"CommaWithoutDecimalsBeeps", "12", 0, 1, ",", "12", 1, true},
        Typing{"SecondCommaMovesBehindTheFirst", "12,34", 2, 1, ",", "12,34", 3, false},
        Typing{"CommaCutsDecimalsBeyondTheLimit", "12345", 2, 1, ",", "1,23", 2, false},
        Typing{"DigitAtTheEndOfFullDecimalsBeeps", "12,34", 2, 5, "5", "12,34", 5, true},
        Typing{"DigitInsideFullDecimalsDropsTheLast", "12,34", 2, 3, "9", "12,93", 4, false},
        Typing{"DigitBeforeTheMinusBeeps", "-12", 2, 0, "5", "-12", 0, true},
        Typing{"LetterBeeps", "12", 2, 2, "a", "12", 2, true},
        Typing{"DigitsAreTyped", "", 2, 0, "1234", "1234", 4, false}));

TEST(NumEditKeys, BackspaceAndCopyKeysPass)
{
    QWidget window;
    auto* edit = new TNumEdit(&window);
    showActive(window);
    edit->setFocus();
    edit->setText(QStringLiteral("12,5"));
    edit->setCursorPosition(4);
    QSignalSpy beeps(edit, &TNumEdit::beeped);

    // Backspace must reach the line edit and remove the 5, leaving the comma. The count below
    // covers both keys together.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(edit->text(), QStringLiteral("12,"));
    EXPECT_EQ(beeps.count(), 1) << "Ctrl+A types no character of a number";
}

// Two edits in a window: the range edit first, a plain edit to move to.
class NumEditRange : public testing::Test {
protected:
    // Both edits belong to the window and are deleted with it, so the fixture keeps plain
    // pointers. Focus starts in the range edit, since the check happens on leaving it.
    NumEditRange()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        // Both limits belong to the range: 12 may be left, while 0 and 13 are held back.
        edit->setMinValue(1);
        edit->setMaxValue(12);
        showActive(window);
        edit->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    TNumEdit* edit;
    QLineEdit* other;
};

TEST_F(NumEditRange, ValueOutsideTheRangeKeepsTheFocus)
{
    int reported = 0;
    // With a handler set, the refusal is reported through it, once for each attempt to leave.
    edit->OnOutOfRange = [&](TNumEdit& sender) {
        EXPECT_EQ(&sender, edit);
        ++reported;
    };
    QSignalSpy exits(edit, &TNumEdit::exited);
    edit->setValue(13);

    // Events are processed before the checks so that the focus has come to rest, wherever the edit
    // sends it.
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(reported, 1);
    // The whole text is selected, so the next typed digit replaces the refused value. A refused
    // attempt does not count as an exit, hence no exited signal.
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(exits.count(), 0);
}

TEST_F(NumEditRange, WithoutAHandlerItBeeps)
{
    QSignalSpy beeps(edit, &TNumEdit::beeped);
    // One below the minimum, and with no handler set the edit has only the beep to report it.
    edit->setValue(0);

    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(NumEditRange, ValueInsideTheRangeLeaves)
{
    QSignalSpy exits(edit, &TNumEdit::exited);
    // The maximum itself, which must be accepted and give exactly one exit.
    edit->setValue(12);

    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits.count(), 1);
}

TEST(NumEditShow, UnfocusedShowsSeparatorsAndEntryShowsTheFixedText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TNumEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    edit->setValue(1234567.891);
    showActive(window);
    // The focus goes to the other edit because the separators are painted only while this one is
    // not being edited.
    other->setFocus();
    QApplication::processEvents();

    EXPECT_EQ(edit->text(), QStringLiteral("1234567,89"));
    // The separators exist only in what is painted; text() stays without them.
    EXPECT_EQ(edit->paintedText(), QStringLiteral("1.234.567,89"));
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->paintedText(), QStringLiteral("1234567,89"));
    // Changing the decimals rewrites the text at once, rounding 1234567,89 up to 1234568.
    edit->setDecimals(0);
    EXPECT_EQ(edit->text(), QStringLiteral("1234568"));

    // A text with a separator and a single decimal has to come out as -1234,50 by the time the
    // edit is entered, fully selected for overtyping.
    edit->setText(QStringLiteral("-1.234,5"));
    edit->setDecimals(2);
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("-1234,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    ui::saveSnapshot(window, shotPath(QStringLiteral("framework_num_edit.png")));
}

}
}
