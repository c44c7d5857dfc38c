// The process brings its own QApplication (qt_test_main.cpp), as a Qt host would.
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/form.hpp"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

class TF_Lista : public ui::Form {};

TEST(Application, UsesTheApplicationThatTheProcessAlreadyHas)
{
    QCoreApplication* existing = QCoreApplication::instance();
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(&ui::app(), existing);
    EXPECT_EQ(&ui::app(), existing);
    EXPECT_EQ(ui::Application::ours(), nullptr);
}

TEST(Application, FirstFormOfTheApplicationBecomesTheMainForm)
{
    TF_Lista* first = ui::Application::createForm<TF_Lista>();
    TF_Lista* second = ui::Application::createForm<TF_Lista>();

    EXPECT_EQ(ui::Application::mainForm(), first);
    EXPECT_EQ(first->parentWidget(), &ui::Application::owner());
    EXPECT_EQ(second->parentWidget(), &ui::Application::owner());
    // Owned, yet still windows of their own.
    EXPECT_TRUE(first->isWindow());
    EXPECT_FALSE(ui::Application::owner().isVisible());

    delete first;
    EXPECT_EQ(ui::Application::mainForm(), nullptr);
    TF_Lista* third = ui::Application::createForm<TF_Lista>();
    EXPECT_EQ(ui::Application::mainForm(), third);
    ui::Application::shutdown();
}

TEST(Application, ShutdownDeletesOwnedWindowsButNotAForeignApplication)
{
    QCoreApplication* existing = QCoreApplication::instance();
    QPointer<TF_Lista> owned = ui::Application::createForm<TF_Lista>();
    QPointer<TF_Lista> released = new TF_Lista;
    released->release();
    ui::setExceptionHandler([](const std::exception&) {});

    ui::Application::shutdown();

    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(released.isNull());
    EXPECT_EQ(ui::Application::mainForm(), nullptr);
    EXPECT_FALSE(ui::setExceptionHandler({}));
    EXPECT_EQ(QCoreApplication::instance(), existing);
    EXPECT_EQ(&ui::app(), existing);
}

} // namespace
