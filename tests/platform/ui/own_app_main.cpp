// The main of the tests in which no QApplication exists beforehand, as inside the host:
// the module creates its own application object.
#include "platform/ui/application.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    ui::Application::shutdown();
    return result;
}
