// EscolheArquivoExcel through the dialog service, and IIF.

#include "platform/db/errors.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "shell/excel_file.hpp"
#include "shell/iif.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace shelltest {
namespace {

// One course of the save dialog. `exists` puts a file at the path beforehand, `cancel` closes the
// dialog without a path, and `chosen` tells whether the path or an empty string comes back. An
// `answer` of nullopt also means that no question may be asked.
struct Choice {
    const char* label;
    bool exists;
    std::optional<ui::ModalResult> answer;  // to the question, when asked
    bool cancel;
    bool chosen;
};

void PrintTo(const Choice& c, std::ostream* out)
{
    *out << c.label;
}

class EscolheArquivoExcel : public testing::TestWithParam<Choice> {
protected:
    ui::ScopedTestDialogs user;
    // A fresh folder for each test, removed with its contents at the end, so the file exists only
    // when the test creates it.
    QTemporaryDir folder;
};

TEST_P(EscolheArquivoExcel, ReturnsThePathOnlyWhenTheUserKeepsIt)
{
    const Choice& c = GetParam();
    const QString path = folder.filePath("grid.xlsx");
    if (c.exists) {
        // Opening for writing creates an empty file, and leaving the block closes it before the
        // function under test looks for it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // An empty path stands for a cancelled dialog. Path and answer are both queued before the
    // call, because the function asks for them while it runs.
    user->queuePath(c.cancel ? QString() : path);
    if (c.answer)
        user->queueAnswer(*c.answer);

    EXPECT_EQ(shell::EscolheArquivoExcel(), c.chosen ? path : QString());

    ASSERT_EQ(user->fileRequests().size(), 1u);
    const auto& request = user->fileRequests()[0];
    EXPECT_EQ(request.dialog, ui::TestDialogService::FileDialog::Save);
    EXPECT_EQ(request.title, QStringLiteral("Exportar dados do grid"));
    EXPECT_EQ(request.filter, QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    // The default extension really is the text "Null", not a missing value.
    EXPECT_EQ(request.defaultExt, QStringLiteral("Null"));
    if (c.answer) {
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->lastMessage().text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Confirmation);
        EXPECT_EQ(user->lastMessage().buttons, ui::MessageButton::Yes | ui::MessageButton::No);
    } else {
        EXPECT_TRUE(user->messages().empty());
    }
}

// The question comes only for an existing file. Answering No returns an empty string, just as
// cancelling does, so a caller can't tell the two apart.
INSTANTIATE_TEST_SUITE_P(Answers, EscolheArquivoExcel,
                         testing::Values(Choice{"cancel", false, std::nullopt, true, false},
                                         Choice{"new file", false, std::nullopt, false, true},
                                         Choice{"replace", true, ui::ModalResult::Yes, false, true},
                                         Choice{"keep", true, ui::ModalResult::No, false, false}));

// The condition may be a boolean, a number or text: 0 is false, while -1 and "True" are true. The
// two values have different types, and the chosen one must come back unchanged, even when it is
// null.
TEST(IIF, ChoosesByTheConditionAsBoolean)
{
    const db::Variant yes("sim");
    const db::Variant no(2);
    EXPECT_EQ(shell::IIF(db::Variant(true), yes, no), yes);
    EXPECT_EQ(shell::IIF(db::Variant(false), yes, no), no);
    EXPECT_EQ(shell::IIF(db::Variant("True"), yes, no), yes);
    EXPECT_EQ(shell::IIF(db::Variant(0), yes, no), no);
    EXPECT_EQ(shell::IIF(db::Variant(-1), yes, db::Variant::null()), yes);
    EXPECT_TRUE(shell::IIF(db::Variant(0), yes, db::Variant::null()).isNull());
}

// Null and text that is no boolean raise an error and don't count as false, so a caller has to
// supply a usable condition.
TEST(IIF, ConditionThatIsNoBooleanRaises)
{
    EXPECT_THROW(shell::IIF(db::Variant::null(), db::Variant(1), db::Variant(2)), db::ConversionError);
    EXPECT_THROW(shell::IIF(db::Variant("talvez"), db::Variant(1), db::Variant(2)), db::ConversionError);
}

}
}
