// The data-aware controls over a query of a database clone: what they show, what they write
// and when, and how refused values reach the user.

#include "controls_fixture.hpp"

#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/db_text.hpp"

#include "platform/db/errors.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace uitest {
namespace {

using State = db::DataSetState;

// Builds a control as a child of the window, which therefore owns it, and binds it to one field.
// The object name joins a prefix to the field, so "nome" gives "ctl_nome". The concrete type is
// returned so that a test can go on to call the members of that control.
template <class Control>
Control* bound(QWidget& window, db::DataSource& source, const char* field)
{
    auto* control = new Control(&window);
    control->setObjectName(QString("ctl_") + field);
    control->setDataSource(&source);
    control->setDataField(field);
    return control;
}

// Focus moves as a user's Tab would: the window is shown and active.
void focusOn(QWidget& window, QWidget* widget)
{
    // Only the first call in a test shows the window and waits for it; later calls just move the
    // focus. ASSERT_TRUE returns from the function it stands in, which is why this helper returns
    // void.
    if (!window.isVisible()) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    widget->setFocus(Qt::TabFocusReason);
    // Work that was queued while the focus moved runs here, before the caller checks its outcome.
    QApplication::processEvents();
}

using DBEditTest = ControlsTest;

TEST_F(DBEditTest, FollowsTheCurrentRecord)
{
    auto* edit = bound<ui::DBEdit>(window, source, "nome");
    EXPECT_EQ(edit->text(), "Primeiro");
    items.next();
    EXPECT_EQ(edit->text(), "Segundo");
    // Closing the dataset leaves no record to show, so the text must empty and typing must be shut
    // off, not keep the last row's name.
    items.close();
    EXPECT_EQ(edit->text(), "");
    // The qualified name asks QLineEdit for the flag Qt itself obeys, whatever DBEdit may answer
    // under the same name.
    EXPECT_TRUE(edit->QLineEdit::isReadOnly());
}

TEST_F(DBEditTest, TypedValueSurvivesAPostWithoutLeavingTheEdit)
{
    auto* edit = bound<ui::DBEdit>(window, source, "nome");
    // With the whole text selected, the first key replaces "Primeiro" instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, "Alterado");
    // Typing with autoEdit put the dataset into Edit; the field still has the old value.
    EXPECT_EQ(items.state(), State::Edit);
    EXPECT_EQ(items.fieldByName("nome").asString(), "Primeiro");
    // Nothing has moved the focus since the typing, so the post itself has to collect the text
    // still held by the edit.
    items.post();
    EXPECT_EQ(items.fieldByName("nome").asString(), "Alterado");
    EXPECT_EQ(stored(1, "nome"), "Alterado");
    EXPECT_EQ(edit->text(), "Alterado");
}

// A field's edit mask: the edit shows and skips the literals; what is stored is what was typed
// up to its last character, with the literals unless the mask keeps them out; nothing typed
// stores null.
TEST_F(DBEditTest, EditMaskShapesWhatIsTypedAndStored)
{
    struct Caso {
        const char* mascara;
        const char* digitado;
        const char* guardado;
    };
    // In the second row seven digits fill the groups as 283, 456 and 7, and the value ends at the
    // 7 with no blanks or dots after it. The fourth mask shows a dot but stores 123456 without it.
    // In the last one the backslash makes the A a literal, so typing 12 gives A-12.
    const Caso casos[] = {
        {"999.999.999.999", "110042490114", "110.042.490.114"},
        {"999.999.999.999", "2834567", "283.456.7"},
        {"999.999.999.999", "", ""},
        {"000.000;0;_", "123456", "123456"},
        {"\\A-99", "12", "A-12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara + std::string(" ") + c.digitado);
        // Each case posts to the same row, so the next one starts from the text the previous case
        // stored. That is why the old text is deleted below before typing: without it the case
        // that types nothing would find 283.456.7 still there.
        items.close();
        items.open();
        items.fieldByName("nome").setEditMask(c.mascara);
        auto* edit = bound<ui::DBEdit>(window, source, "nome");
        focusOn(window, edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Typing in a masked edit starts at the cursor, so it is put at the first position, with
        // nothing selected.
        edit->home(false);
        QTest::keyClicks(edit, c.digitado);
        items.post();
        EXPECT_EQ(items.fieldByName("nome").asString(), c.guardado);
        // A null is turned into an empty string so that the case with nothing typed can be
        // compared like the others.
        EXPECT_EQ(stored(1, "coalesce(nome, '')"), c.guardado);
        // The window would keep the edit until the end of the test; deleting it here leaves a
        // single control bound to the field in each case.
        delete edit;
    }
}

TEST_F(DBEditTest, WithoutAutoEditTypingChangesNothing)
{
    // With auto-edit off a key may not move the dataset from Browse to Edit, and a refused key
    // must not show in the text either.
    source.setAutoEdit(false);
    auto* edit = bound<ui::DBEdit>(window, source, "nome");
    QTest::keyClicks(edit, "xyz");
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(edit->text(), "Primeiro");
}

TEST_F(DBEditTest, ReadOnlyFieldMakesTheEditReadOnly)
{
    // Only the field is made read-only; the edit is never told directly and has to take the state
    // over when it is bound.
    items.fieldByName("nome").setReadOnly(true);
    auto* edit = bound<ui::DBEdit>(window, source, "nome");
    EXPECT_TRUE(edit->effectiveReadOnly());
    EXPECT_TRUE(edit->QLineEdit::isReadOnly());
    QTest::keyClicks(edit, "xyz");
    EXPECT_EQ(items.state(), State::Browse);
}

TEST_F(DBEditTest, RefusedValueOnFocusOutIsRoutedAndKeepsTheFocus)
{
    // The handler refuses a single value by throwing, so the edit meets an ordinary exception
    // raised while the field is being written.
    items.fieldByName("nome").onValidate = [](db::Field& f) {
        if (f.asString() == "Proibido")
            throw std::runtime_error("Nome não permitido");
    };
    auto* edit = bound<ui::DBEdit>(window, source, "nome");
    // A second widget gives the focus somewhere to go, since leaving the edit is what makes it
    // write its text.
    auto* other = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(edit);
    window.layout()->addWidget(other);
    focusOn(window, edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Proibido");
    focusOn(window, other);
    QApplication::processEvents();
    // Exactly one message is expected: giving the focus back must not validate and report the same
    // text again. The check is fatal because the next line reads the last message.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, "Nome não permitido");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The typed text stays for the user to correct.
    EXPECT_EQ(edit->text(), "Proibido");
}

// The text controls share how a key is taken: Esc gives back the field's text, and a key
// that would change the text is refused while the dataset cannot enter Edit.
struct TextControl {
    const char* name;
    const char* field;
    // The text of the first record, in the form in which both the control shows it and the field's
    // asString returns it.
    const char* stored;
    // A plain function pointer lets one table of parameters build controls of different classes.
    QWidget* (*make)(QWidget& window, db::DataSource& source, const char* field);
};

// GoogleTest finds this function through the namespace of its argument and prints the name in
// place of the raw bytes of the struct.
void PrintTo(const TextControl& control, std::ostream* os)
{
    *os << control.name;
}

// Wraps bound because a pointer to a function returning Control* does not convert to one returning
// QWidget*.
template <class Control>
QWidget* makeBound(QWidget& window, db::DataSource& source, const char* field)
{
    return bound<Control>(window, source, field);
}

QString shownText(QWidget* control)
{
    // The date edit is tried before the general QLineEdit cast, so that dateText answers for it. A
    // control that matches neither must be a QPlainTextEdit, as the last cast is used without a
    // check.
    if (auto* date = qobject_cast<ui::DBDateEdit*>(control))
        return date->dateText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

// Joins the database fixture to a TextControl parameter, so each TEST_P below runs once for every
// control in the table. The control is made inside the test, not in the constructor, which lets a
// test change the data source first.
class TextControlKeys : public ControlsTest, public ::testing::WithParamInterface<TextControl> {
protected:
    QWidget* make() { return GetParam().make(window, source, GetParam().field); }
    // Replaces the whole text with a digit (the only thing a date's mask takes).
    static void retype(QWidget* control)
    {
        // The slot is called by name because the line edits and the memo share no base class that
        // declares selectAll.
        QMetaObject::invokeMethod(control, "selectAll");
        QTest::keyClicks(control, "1");
    }
};

TEST_P(TextControlKeys, EscGivesBackTheFieldsText)
{
    QWidget* control = make();
    retype(control);
    // Makes sure the typing took effect; otherwise the check after Esc would pass on a text that
    // had never changed.
    ASSERT_NE(shownText(control), GetParam().stored);
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_EQ(shownText(control), GetParam().stored);
    // Writing the control back after Esc must leave the field as it was, which shows that the
    // typed digit is gone from the control and not merely hidden.
    dynamic_cast<ui::DataControl*>(control)->updateRecord();
    EXPECT_EQ(QString::fromStdString(items.fieldByName(GetParam().field).asString()), GetParam().stored);
}

TEST_P(TextControlKeys, WithoutAutoEditKeysChangeNothing)
{
    source.setAutoEdit(false);
    QWidget* control = make();
    retype(control);
    // Deleting is tried apart from typing, since it changes the text without entering a character.
    // The selection made by retype would let it clear everything.
    QTest::keyClick(control, Qt::Key_Backspace);
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(shownText(control), GetParam().stored);
}

// The lambda puts the control's name in the test's name, so the names in the table must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    DataControl, TextControlKeys,
    ::testing::Values(TextControl{"DBEdit", "nome", "Primeiro", &makeBound<ui::DBEdit>},
                      TextControl{"DBMemo", "obs", "linha um", &makeBound<ui::DBMemo>},
                      TextControl{"DBDateEdit", "data", "31/01/2024", &makeBound<ui::DBDateEdit>}),
    [](const auto& info) { return std::string(info.param.name); });

using DBControlsTest = ControlsTest;

TEST_F(DBControlsTest, CheckBoxStoresItsCheckedAndUncheckedValues)
{
    auto* box = bound<ui::DBCheckBox>(window, source, "ativo");
    box->setValueChecked("S");
    box->setValueUnchecked("N");
    EXPECT_TRUE(box->isChecked());
    items.next();
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_EQ(items.state(), State::Edit);
    EXPECT_EQ(items.fieldByName("ativo").asString(), "S");
    box->click();
    EXPECT_EQ(items.fieldByName("ativo").asString(), "N");
    // The third click leaves the row checked, unlike the state it started in, so the stored "S"
    // can only come from the post.
    box->click();
    items.post();
    EXPECT_EQ(stored(2, "ativo"), "S");
}

TEST_F(DBControlsTest, ReadOnlyCheckBoxIgnoresClicksWithoutTurningGrey)
{
    auto* box = bound<ui::DBCheckBox>(window, source, "ativo");
    box->setValueChecked("S");
    box->setValueUnchecked("N");
    box->setReadOnly(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    // Read-only works by ignoring the click, not by disabling the box, which would draw it grey.
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(items.state(), State::Browse);
}

TEST_F(DBControlsTest, ComboShowsTheItemAndStoresTheValue)
{
    auto* combo = bound<ui::DBComboBox>(window, source, "tipo");
    // Items and values pair up by position: "Entrada" stands for E and "Saída" for S.
    combo->setItems({"Entrada", "Saída"});
    combo->setValues({"E", "S"});
    EXPECT_EQ(combo->currentText(), "Entrada");
    items.next();
    EXPECT_EQ(combo->currentText(), "Saída");
    combo->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to play that part.
    emit combo->activated(0);
    EXPECT_EQ(items.fieldByName("tipo").asString(), "E");
    // A value outside the list selects nothing, instead of leaving the previous item on show.
    items.fieldByName("tipo").setAsString("X");
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(DBControlsTest, LookupComboWritesTheKeyOfTheChosenRow)
{
    db::Query groups(m_db);
    groups.setSql("SELECT id, descricao FROM ctl_grupo ORDER BY descricao");
    db::DataSource groupSource(&groups);
    groups.open();
    auto* lookup = bound<ui::DBLookupComboBox>(window, source, "grupo");
    lookup->setListSource(&groupSource);
    lookup->setKeyField("id");
    lookup->setListFields("descricao");
    ASSERT_EQ(lookup->count(), 3);
    EXPECT_EQ(lookup->currentText(), "Materiais");
    // The position is looked up by text because the list is ordered by description, not by key.
    const int services = lookup->findText("Serviços");
    lookup->setCurrentIndex(services);
    emit lookup->activated(services);
    EXPECT_EQ(items.fieldByName("grupo").asInteger(), 20);
    items.post();
    EXPECT_EQ(stored(1, "grupo"), "20");
    // A reopen of the list with another row is followed.
    testsupport::exec(m_conn, "INSERT INTO ctl_grupo VALUES (40, 'Outros')");
    groups.close();
    groups.open();
    EXPECT_EQ(lookup->count(), 4);
    // "Outros" sorts before "Serviços" and pushes it down one place, so the same text can only
    // still be selected if the combo goes by the key 20 and not by the old position.
    EXPECT_EQ(lookup->currentText(), "Serviços");
}

TEST_F(DBControlsTest, DateEditShowsTheDateAndEmptyMeansNull)
{
    auto* date = bound<ui::DBDateEdit>(window, source, "data");
    EXPECT_EQ(date->dateText(), "31/01/2024");
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    EXPECT_EQ(date->dateText(), "");
    // Writes the control to the field directly, without needing a change of focus.
    date->updateRecord();
    EXPECT_TRUE(items.fieldByName("data").isNull());
    items.post();
    // The date is cast to text so that COALESCE can return the word null in its place.
    EXPECT_EQ(stored(1, "COALESCE(CAST(data AS text), 'null')"), "null");
}

struct BadDate {
    const char* typed;
};

// Runs the refusal once per BadDate, each time on a fresh fixture, so a message left by one date
// cannot count for another.
class DateEditRefuses : public ControlsTest, public ::testing::WithParamInterface<BadDate> {};

TEST_P(DateEditRefuses, WithTheErrorRoutedAndTheFieldUnchanged)
{
    auto* date = bound<ui::DBDateEdit>(window, source, "data");
    auto* other = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(date);
    window.layout()->addWidget(other);
    focusOn(window, date);
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    // Typing has to begin at the first position of the date for the digits to fall into day, month
    // and year in turn.
    date->setCursorPosition(0);
    QTest::keyClicks(date, GetParam().typed);
    focusOn(window, other);
    QApplication::processEvents();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->lastMessage().text.contains("não é uma data válida"))
        << user->lastMessage().text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(items.fieldByName("data").asString(), "31/01/2024");
    // Posting with the bad date still in the box fails the post.
    EXPECT_THROW(items.post(), db::ConversionError);
}

// 31022024 reads as 31/02/2024, a day February does not have; 0113 stops after day 01 and month
// 13, with no year; the last one types the separators along with zeros.
INSTANTIATE_TEST_SUITE_P(DBDateEdit, DateEditRefuses,
                         ::testing::Values(BadDate{"31022024"}, BadDate{"0113"}, BadDate{"00/00/0000"}));

TEST_F(DBControlsTest, RadioGroupChecksTheButtonOfTheValueAndStoresIt)
{
    auto* group = bound<ui::DBRadioGroup>(window, source, "situacao");
    group->setItems({"Aberta", "Fechada", "Cancelada"});
    group->setValues({"0", "1", "2"});
    EXPECT_EQ(group->itemIndex(), 0);
    items.last();
    EXPECT_EQ(group->itemIndex(), 2);
    group->button(1)->click();
    EXPECT_EQ(items.fieldByName("situacao").asInteger(), 1);
    // No button stands for 7, so none may stay checked, and the index becomes -1.
    items.fieldByName("situacao").setAsInteger(7);
    EXPECT_EQ(group->itemIndex(), -1);
}

TEST_F(DBControlsTest, MemoAndLabelFollowTheRecord)
{
    // In the format the comma and the point only mark where separators go; the text uses the local
    // ones, so the first record shows 10,50 and the last 1.000,00.
    items.fieldByName("valor").setDisplayFormat("#,##0.00");
    auto* memo = bound<ui::DBMemo>(window, source, "obs");
    auto* label = bound<ui::DBText>(window, source, "valor");
    EXPECT_EQ(memo->toPlainText(), "linha um");
    EXPECT_EQ(label->text(), "10,50");
    items.last();
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_EQ(label->text(), "1.000,00");
    QTest::keyClicks(memo, "nova");
    // Return must break the line inside the memo; it is stored as a single newline character
    // between the two words.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "linha");
    items.post();
    EXPECT_EQ(stored(3, "obs"), "nova\nlinha");
}

} // namespace
} // namespace uitest
