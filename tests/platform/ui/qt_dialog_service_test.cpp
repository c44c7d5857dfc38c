// The production service opens real dialogs; only what cannot block is run here.
#include "platform/ui/qt_dialog_service.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(DialogService, ProductionServiceIsTheDefaultAndComesBackAfterATestScope)
{
    ui::setDialogs(nullptr);
    EXPECT_NE(dynamic_cast<ui::QtDialogService*>(&ui::dialogs()), nullptr);
    ui::DialogService* production = &ui::dialogs();
    {
        ui::ScopedTestDialogs user;
        EXPECT_EQ(&ui::dialogs(), &*user);
        {
            ui::ScopedTestDialogs inner;
            EXPECT_EQ(&ui::dialogs(), &*inner);
        }
        EXPECT_EQ(&ui::dialogs(), &*user);
    }
    EXPECT_EQ(&ui::dialogs(), production);
}

TEST(QtDialogService, ClipboardRoundTrip)
{
    ui::QtDialogService service;
    service.setClipboardText("****** Mensagem Técnica ******\r\nORA-20001");
    EXPECT_EQ(service.clipboardText(), "****** Mensagem Técnica ******\r\nORA-20001");
}

TEST(QtDialogService, SaveDialogLeavesTheOverwriteQuestionToTheModule)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("existe.txt");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    bool asked = false;
    // Looks at the modal window every 50 ms until the dialog is gone: on a busy machine the
    // dialog may not be up at the first look, or may take an early OK before its own loop runs.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A question of the dialog's own: note it and give up.
            asked = true;
            box->done(QMessageBox::No);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && asked) {
            dialog->reject();
        } else if (dialog) {
            // A dialog whose name field has the focus keeps the field's text on selectFile.
            if (QWidget* focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(existing);
            static_cast<QDialog*>(dialog)->accept();  // the dialog's own OK, overwrite check included
        }
    });
    answer.start(50);
    ui::QtDialogService service;
    const QString chosen = service.saveFileName("Salvar em", "Arquivo Texto (*.txt)|*.TXT", "TXT", folder.path());
    EXPECT_FALSE(asked);
    EXPECT_EQ(chosen, existing);
}

} // namespace
