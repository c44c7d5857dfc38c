// The production service opens real dialogs; only what cannot block is run here.
#include "platform/ui/qt_dialog_service.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include "tests/platform/ui/qt_printers.hpp"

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

} // namespace
