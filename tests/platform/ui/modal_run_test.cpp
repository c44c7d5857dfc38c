/*
 * Runs modal windows without a person at the screen. A test queues callbacks with onModal;
 * showModal hands the window to the next one, which clicks buttons or sets results as a user
 * would, and the callback's answer becomes the result of the run. Each run is also recorded with
 * class, object name, result and whether a callback handled it. The remaining tests cover the form
 * outside a run: showing, Escape, delayed deletion and the lookup of children by name.
 */
#include "platform/ui/form.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace uitest {

using ui::ModalResult;

// A window with the two buttons of a confirmation, as the module builds them.
class TF_Confirma : public ui::Form {
public:
    TF_Confirma()
    {
        setObjectName("F_Confirma");
        B_Ok = new QPushButton("OK", this);
        B_Ok->setObjectName("B_Ok");
        B_Cancela = new QPushButton("Cancela", this);
        B_Cancela->setObjectName("B_Cancela");
        // Both buttons only set a result; during a modal run that is what ends it, so no separate
        // close is needed.
        connect(B_Ok, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Ok); });
        connect(B_Cancela, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });
    }
    QPushButton* B_Ok;
    QPushButton* B_Cancela;
};

class ModalRun : public testing::Test {
protected:
    ui::ScopedTestDialogs user;
};

TEST_F(ModalRun, CallbackClicksAButtonAndShowModalReturnsItsResult)
{
    TF_Confirma form;
    // Must be queued before showModal, which otherwise finds no callback and returns Cancel. The
    // cast holds because TF_Confirma is the only window shown in this test.
    user->onModal([](QWidget& window) {
        auto& form = static_cast<TF_Confirma&>(window);
        EXPECT_TRUE(form.inModalRun());
        // The click runs the connected slot at once, so modalResult() on the next line already
        // gives Ok.
        ui::findChildByName<QPushButton>(window, "B_Ok").click();
        return form.modalResult();
    });

    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    EXPECT_EQ(form.modalResult(), ModalResult::Ok);
    // The result outlives the run, but the modal state and the visibility do not.
    EXPECT_FALSE(form.inModalRun());
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(user->modalRuns().size(), 1u);
    // The class declares no Q_OBJECT, so its meta-object still says ui::Form; the record is
    // expected to name the real class. The enclosing namespace is part of that text, so moving the
    // class changes it.
    EXPECT_EQ(user->modalRuns()[0].className, "uitest::TF_Confirma");
    EXPECT_EQ(user->modalRuns()[0].objectName, "F_Confirma");
    EXPECT_TRUE(user->modalRuns()[0].handled);
    EXPECT_EQ(user->modalRuns()[0].result, ModalResult::Ok);
}

TEST_F(ModalRun, AnswerOfACallbackThatLeavesTheWindowAloneBecomesItsResult)
{
    TF_Confirma form;
    // The callback sets nothing on the window, so Retry can reach modalResult() only through the
    // returned value.
    user->onModal([](QWidget&) { return ModalResult::Retry; });
    EXPECT_EQ(form.showModal(), ModalResult::Retry);
    EXPECT_EQ(form.modalResult(), ModalResult::Retry);
}

TEST_F(ModalRun, NestedRunInsideACallbackTakesTheNextCallback)
{
    TF_Confirma outer;
    TF_Confirma inner;
    inner.setObjectName("F_Interna");
    // Callbacks are taken in the order they were queued. The outer run takes this one, and the
    // showModal inside it takes the second, so swapping the two would give each window the wrong
    // script.
    user->onModal([&](QWidget&) {
        // The outer window asks a question in a window of its own before it closes.
        const ModalResult answer = inner.showModal();
        // The inner window answers Yes, which makes the outer result Ok; any other answer would
        // show up as Abort.
        outer.setModalResult(answer == ModalResult::Yes ? ModalResult::Ok : ModalResult::Abort);
        return outer.modalResult();
    });
    user->onModal([&](QWidget&) {
        EXPECT_TRUE(outer.inModalRun());
        inner.setModalResult(ModalResult::Yes);
        return inner.modalResult();
    });

    EXPECT_EQ(outer.showModal(), ModalResult::Ok);
    EXPECT_EQ(inner.modalResult(), ModalResult::Yes);
    const auto& runs = user->modalRuns();
    ASSERT_EQ(runs.size(), 2u);
    // Runs are listed in the order they began: the outer window comes first although it finishes
    // last, and its entry still holds its final result.
    EXPECT_EQ(runs[0].objectName, "F_Confirma");
    EXPECT_EQ(runs[0].result, ModalResult::Ok);
    EXPECT_EQ(runs[1].objectName, "F_Interna");
    EXPECT_EQ(runs[1].result, ModalResult::Yes);
    EXPECT_EQ(user->pendingModals(), 0u);
}

TEST_F(ModalRun, WithoutACallbackReturnsCancelAtOnce)
{
    TF_Confirma form;
    // A missing callback must not leave the test waiting for a user. The run ends with Cancel and
    // is still recorded, marked as not handled.
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_EQ(form.modalResult(), ModalResult::Cancel);
    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_FALSE(user->modalRuns()[0].handled);
    EXPECT_EQ(user->modalRuns()[0].className, "uitest::TF_Confirma");
}

TEST_F(ModalRun, ResultOfAnEarlierRunDoesNotCarryOver)
{
    TF_Confirma form;
    user->onModal([](QWidget& w) { return static_cast<ui::Form&>(w).modalResult(); });
    // Set outside a run, so it is only stored; showModal has to clear it before the callback reads
    // the result.
    form.setModalResult(ModalResult::Ok);
    // Nothing set during the run: the window answers None, not the old Ok.
    EXPECT_EQ(form.showModal(), ModalResult::None);
}

TEST_F(ModalRun, ShowModalOnAWindowAlreadyInARunThrows)
{
    TF_Confirma form;
    user->onModal([&](QWidget&) {
        // The refused inner call must leave the outer run intact, which then ends normally with
        // Ok.
        EXPECT_THROW(form.showModal(), std::logic_error);
        return ModalResult::Ok;
    });
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
}

struct CloseCase {
    const char* name;
    // Called from within the modal callback, so it acts on a form whose run is in progress.
    std::function<void(ui::Form&)> act;
    ModalResult expected;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
};

class ModalClose : public ModalRun, public testing::WithParamInterface<CloseCase> {};

TEST_P(ModalClose, EndingARunGivesTheClassicResult)
{
    TF_Confirma form;
    user->onModal([&](QWidget&) {
        GetParam().act(form);
        return form.modalResult();
    });
    EXPECT_EQ(form.showModal(), GetParam().expected);
}

// Code 7 is the classic number for No, while 99 matches no result and becomes Cancel. reject()
// gives Cancel only when no result is set yet, so an earlier Ignore stays; between two
// setModalResult calls the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Form, ModalClose,
    testing::Values(
        CloseCase{"Reject", [](ui::Form& f) { f.reject(); }, ModalResult::Cancel},
        CloseCase{"Accept", [](ui::Form& f) { f.accept(); }, ModalResult::Ok},
        CloseCase{"DoneWithClassicCode", [](ui::Form& f) { f.done(7); }, ModalResult::No},
        CloseCase{"DoneWithUnknownCode", [](ui::Form& f) { f.done(99); }, ModalResult::Cancel},
        CloseCase{"ResultSetBeforeReject", [](ui::Form& f) { f.setModalResult(ModalResult::Ignore); f.reject(); }, ModalResult::Ignore},
        CloseCase{"LastResultWins", [](ui::Form& f) { f.setModalResult(ModalResult::Yes); f.setModalResult(ModalResult::No); }, ModalResult::No}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(Form, ResultOutsideAModalRunOnlyStores)
{
    TF_Confirma form;
    form.show();
    // The same call that ends a modal run must leave a window opened with show() on the screen.
    form.setModalResult(ModalResult::Ok);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.modalResult(), ModalResult::Ok);
}

TEST(Form, EscapeDoesNotCloseTheWindow)
{
    TF_Confirma form;
    form.show();
    // A plain QDialog rejects itself on Escape, which the form must not do. sendEvent delivers the
    // key before it returns, so visibility can be checked at once.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &escape);
    EXPECT_TRUE(form.isVisible());
}

TEST(Form, ReleaseDeletesOnceBackInTheEventLoop)
{
    // QPointer turns null when its object is deleted, which lets the test look at the form after
    // release() without touching freed memory.
    QPointer<TF_Confirma> form = new TF_Confirma;
    form->release();
    EXPECT_FALSE(form.isNull());
    // No event loop runs here, so the pending deletion is delivered by hand. Until then the form
    // still exists, and a handler of the form may call release() and finish.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(FindChildByName, NamesWhatIsMissing)
{
    TF_Confirma form;
    EXPECT_EQ(&ui::findChildByName<QPushButton>(form, "B_Cancela"), form.B_Cancela);
    // Caught by hand and not with EXPECT_THROW because the wording matters: it has to name the
    // type, the child and the window searched.
    try {
        ui::findChildByName<QPushButton>(form, "B_Grava");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The window's type appears as ui::Form, the name in its meta-object, since TF_Confirma
        // has no Q_OBJECT of its own.
        EXPECT_STREQ(e.what(), "no QPushButton named 'B_Grava' in ui::Form 'F_Confirma'");
    }
}

} // namespace uitest
