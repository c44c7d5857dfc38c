// What keeps the window alive during a run: it refuses to close while the run is on, and it
// is repainted between the blocks.

#include "efd/engine/progress.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace enginetest {
namespace {

using namespace efd::engine;

TEST(RunWindowGuard, WindowRefusesToCloseWhileTheRunIsOn)
{
    QWidget window;
    window.show();
    {
        RunWindowGuard guard(window);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_TRUE(window.close());
}

TEST(ProgressLabel, ShowsTheBlockAndRunsTheEventLoop)
{
    QLabel label;
    ProgressLabel progress(&label);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });

    progress.blockStarted('C');

    EXPECT_EQ(label.text(), "Gerando bloco C - 0 linhas");
    EXPECT_TRUE(ran);
    progress.finished(true);
    EXPECT_EQ(label.text(), "Processamento Concluído!");
}

}
}
