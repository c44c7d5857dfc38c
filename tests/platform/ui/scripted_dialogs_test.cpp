/*
 * Checks the scripted dialog service: a test queues answers and paths first, calls the dialog
 * methods as a module would, then reads back what was recorded. Message boxes answer from the
 * queue, then from the fallback, then with one of their own buttons; file dialogs take a queued
 * path or come back empty; the print dialog asks a callback. Two parameterised suites run tables
 * of cases for messageDlg and messageBox, and the plain tests cover records, files, printing and
 * the clipboard. Every test builds its own service, so a queue never carries over to the next
 * test.
 */
#include "platform/ui/message_box_flags.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/platform/ui/qt_printers.hpp"

#include <QGuiApplication>
#include <QClipboard>
#include <QPrinter>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

namespace {

using ui::MessageButton;
using ui::MessageButtons;
using ui::MessageKind;
using ui::ModalResult;
using ui::TestDialogService;

// One row of the answer table. The length of expected sets the number of calls, so it must not be
// empty, because the test reads its last entry, and must not be shorter than queued, or answers
// would be left pending.
struct AnswerCase {
    const char* name;
    MessageButtons buttons;
    std::vector<ModalResult> queued;
    std::optional<ModalResult> fallback;
    std::vector<ModalResult> expected; // one call per entry
    // gtest finds this overload through the argument's type and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

class ScriptedAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ScriptedAnswer, AnswersQueueThenFallbackThenFirstButton)
{
    const AnswerCase& c = GetParam();
    TestDialogService user;
    for (ModalResult answer : c.queued)
        user.queueAnswer(answer);
    // An empty optional leaves the service without a fallback, so the button rule decides once the
    // queue has run out.
    user.setFallbackAnswer(c.fallback);

    std::vector<ModalResult> given;
    // Each call uses up at most one queued answer. FallbackAfterQueue makes three calls with Yes
    // queued and No as fallback, which gives Yes, No, No.
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        given.push_back(user.messageDlg("Confirma?", MessageKind::Confirmation, c.buttons));

    EXPECT_EQ(given, c.expected);
    EXPECT_EQ(user.pendingAnswers(), 0u);
    // Stops on a wrong count, because lastMessage throws when nothing was recorded.
    ASSERT_EQ(user.messages().size(), c.expected.size());
    EXPECT_EQ(user.lastMessage().answer, c.expected.back());
}

using B = MessageButton;
using R = ModalResult;
// With neither queue nor fallback the first button answers, but Help is passed over: Help and
// Ignore give Ignore, and an empty set gives Ok. A queued answer is not checked against the
// buttons, so Retry comes back from a box that shows Ok alone. The lambda turns the case names
// into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    TestDialogService, ScriptedAnswer,
    testing::Values(
        AnswerCase{"YesNoDefaultsToYes", B::Yes | B::No, {}, {}, {R::Yes}},
        AnswerCase{"OkCancelDefaultsToOk", B::Ok | B::Cancel, {}, {}, {R::Ok}},
        AnswerCase{"NoCancelDefaultsToNo", B::No | B::Cancel, {}, {}, {R::No}},
        AnswerCase{"AbortRetryIgnoreDefaultsToAbort", B::Abort | B::Retry | B::Ignore, {}, {}, {R::Abort}},
        AnswerCase{"HelpIsNeverTheDefault", B::Help | B::Ignore, {}, {}, {R::Ignore}},
        AnswerCase{"NoButtonsMeansOk", MessageButtons{}, {}, {}, {R::Ok}},
        AnswerCase{"QueueInOrderThenDefault", B::Yes | B::No, {R::No, R::Yes, R::No}, {}, {R::No, R::Yes, R::No, R::Yes}},
        AnswerCase{"FallbackAfterQueue", B::Yes | B::No, {R::Yes}, R::No, {R::Yes, R::No, R::No}},
        AnswerCase{"QueuedAnswerIsGivenAsIs", B::Ok, {R::Retry}, {}, {R::Retry}}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(TestDialogService, RecordsEveryMessageInOrder)
{
    TestDialogService user;
    user.messageDlg("Período já fechado.", MessageKind::Warning, B::Ok);
    user.messageDlg("Deseja excluir registro?", MessageKind::Confirmation, B::Yes | B::No);
    user.showMessage("Arquivo gerado.");
    // The call that brings its own caption; the captions expected for the messageDlg calls follow
    // from their kind.
    user.messageBox("Gravar alterações?", "Apuração", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    user.messageDlg("Falhou.", MessageKind::Error, B::Ok);
    user.messageDlg("Pronto.", MessageKind::Information, B::Ok);

    const auto& m = user.messages();
    // Must stop the test on a mismatch, as the lines below index up to m[5].
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].kind, MessageKind::Warning);
    EXPECT_EQ(m[0].caption, "Aviso");
    EXPECT_EQ(m[0].text, "Período já fechado.");
    EXPECT_EQ(m[1].caption, "Confirmação");
    EXPECT_EQ(m[1].buttons, (B::Yes | B::No));
    EXPECT_EQ(m[1].via, TestDialogService::Via::MessageDlg);
    // The plain message: no icon, the program's name, OK alone.
    EXPECT_EQ(m[2].kind, MessageKind::Custom);
    EXPECT_EQ(m[2].caption, "ApuracaoIcmsIPI");
    EXPECT_EQ(m[2].buttons, B::Ok);
    EXPECT_EQ(m[3].via, TestDialogService::Via::MessageBox);
    EXPECT_EQ(m[3].caption, "Apuração");
    EXPECT_EQ(m[3].kind, MessageKind::Confirmation);
    // The raw flags are kept next to the kind and the buttons worked out from them, so a test can
    // check either form.
    EXPECT_EQ(m[3].flags, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    EXPECT_EQ(m[3].buttons, (B::Yes | B::No | B::Cancel));
    EXPECT_EQ(m[4].caption, "Erro");
    EXPECT_EQ(m[5].caption, "Informação");
    EXPECT_EQ(user.lastMessage().text, "Pronto.");

    user.clear();
    EXPECT_TRUE(user.messages().empty());
    // After clear there is no last message, and asking for it raises a logic_error rather than
    // returning an empty record.
    EXPECT_THROW(user.lastMessage(), std::logic_error);
}

// One row of the messageBox table: expected is the integer id the call returns, while queued is a
// ModalResult, so a queued row also tests the conversion between them.
struct BoxCase {
    const char* name;
    unsigned flags;
    std::optional<ModalResult> queued;
    int expected;
    MessageKind kind;
    friend void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }
};

class ScriptedMessageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(ScriptedMessageBox, AnswersTheDefaultButtonAsAnId)
{
    const BoxCase& c = GetParam();
    TestDialogService user;
    if (c.queued)
        user.queueAnswer(*c.queued);
    EXPECT_EQ(user.messageBox("Texto", "Título", c.flags), c.expected);
    EXPECT_EQ(user.lastMessage().kind, c.kind);
}

// The default-button flag picks the answer when nothing is queued: MB_DEFBUTTON2 on Yes/No gives
// IDNO, MB_DEFBUTTON3 on Yes/No/Cancel gives IDCANCEL. A position past the last button falls back
// to the first, so MB_OK with MB_DEFBUTTON3 gives IDOK. A result with no matching id, such as All,
// becomes 0, and flags without an icon give the kind Custom.
INSTANTIATE_TEST_SUITE_P(
    TestDialogService, ScriptedMessageBox,
    testing::Values(
        BoxCase{"OkAlone", ui::MB_OK, {}, ui::IDOK, MessageKind::Custom},
        BoxCase{"YesNoFirst", ui::MB_YESNO | ui::MB_ICONQUESTION, {}, ui::IDYES, MessageKind::Confirmation},
        BoxCase{"YesNoSecondDefault", ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2, {}, ui::IDNO, MessageKind::Confirmation},
        BoxCase{"YesNoCancelThirdDefault", ui::MB_YESNOCANCEL | ui::MB_ICONWARNING | ui::MB_DEFBUTTON3, {}, ui::IDCANCEL, MessageKind::Warning},
        BoxCase{"RetryCancelFirstIsRetry", ui::MB_RETRYCANCEL | ui::MB_ICONINFORMATION, {}, ui::IDRETRY, MessageKind::Information},
        BoxCase{"DefaultBeyondLastIsFirst", ui::MB_OK | ui::MB_DEFBUTTON3, {}, ui::IDOK, MessageKind::Custom},
        BoxCase{"QueuedCancel", ui::MB_OKCANCEL | ui::MB_ICONERROR, ModalResult::Cancel, ui::IDCANCEL, MessageKind::Error},
        BoxCase{"QueuedIgnore", ui::MB_ABORTRETRYIGNORE, ModalResult::Ignore, ui::IDIGNORE, MessageKind::Custom},
        BoxCase{"AnswerWithoutIdIsZero", ui::MB_YESNO, ModalResult::All, 0, MessageKind::Custom}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(TestDialogService, FileDialogsAnswerQueuedPathsAndCancelWhenEmpty)
{
    TestDialogService user;
    user.queuePath("/tmp/saida/apuracao.xlsx");
    // An empty path is a real queue entry that stands for a cancelled dialog. The save call takes
    // the first path, the open call takes this one, and the directory call finds the queue empty;
    // the last two both return an empty string.
    user.queuePath("");

    EXPECT_EQ(user.saveFileName("Exportar", "Excel XLSX (*.xlsx)|*.XLSX", "xlsx", "/tmp/saida"),
              "/tmp/saida/apuracao.xlsx");
    EXPECT_EQ(user.openFileName("Abrir", "Texto|*.txt", "txt", ""), "");
    EXPECT_EQ(user.selectDirectory("Pasta", "/tmp"), "");
    EXPECT_EQ(user.pendingPaths(), 0u);

    const auto& r = user.fileRequests();
    // Cancelled dialogs are recorded as well, so there are three requests for two queued paths.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].dialog, TestDialogService::FileDialog::Save);
    EXPECT_EQ(r[0].filter, "Excel XLSX (*.xlsx)|*.XLSX");
    EXPECT_EQ(r[0].defaultExt, "xlsx");
    EXPECT_EQ(r[0].initialPath, "/tmp/saida");
    EXPECT_EQ(r[0].answer, "/tmp/saida/apuracao.xlsx");
    EXPECT_EQ(r[1].dialog, TestDialogService::FileDialog::Open);
    EXPECT_EQ(r[2].dialog, TestDialogService::FileDialog::Directory);
    EXPECT_EQ(r[2].initialPath, "/tmp");
}

TEST(TestDialogService, PrintDialogIsCancelledUnlessACallbackConfirms)
{
    TestDialogService user;
    QPrinter printer;
    // Without a callback the print dialog counts as cancelled.
    EXPECT_FALSE(user.printDialog(printer));

    // The callback gets the caller's own printer by reference, so the file name it sets is visible
    // on printer afterwards.
    user.onPrint([](QPrinter& p) {
        p.setOutputFileName("/tmp/livro.pdf");
        return true;
    });
    EXPECT_TRUE(user.printDialog(printer));
    EXPECT_EQ(printer.outputFileName(), "/tmp/livro.pdf");
    // The callback served one call only: the next dialog is cancelled again until another onPrint.
    EXPECT_FALSE(user.printDialog(printer));
    // Counts every call, the two cancelled ones included.
    EXPECT_EQ(user.printDialogs(), 3);
}

TEST(TestDialogService, ClipboardStaysOffTheSystemClipboard)
{
    // Puts a known text on the system clipboard first, so that a write by the service would show
    // up in the last check. This needs the application object that the test main creates.
    QGuiApplication::clipboard()->setText("do sistema");
    TestDialogService user;
    user.setClipboardText("****** Mensagem Exibida ******\r\n");
    EXPECT_EQ(user.clipboardText(), "****** Mensagem Exibida ******\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "do sistema");
}

} // namespace
