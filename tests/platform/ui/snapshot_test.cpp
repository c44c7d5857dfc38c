/*
 * Checks that a widget is saved as a PNG, with missing folders created on the way, and that a path
 * that cannot be written raises a runtime_error.
 */
#include "platform/ui/snapshot.hpp"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Snapshot, WritesAPngOfTheWidgetCreatingTheFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QLabel label("Apuração de ICMS");
    label.resize(160, 40);
    const QString path = dir.filePath("janelas/apuracao/lista.png");

    ui::saveSnapshot(label, path);

    QImage image(path, "PNG");
    ASSERT_FALSE(image.isNull());
    // The image is in device pixels: with a pixel ratio of 2, the 160 by 40 label gives 320 by 80.
    EXPECT_EQ(image.size(), QSize(160, 40) * label.devicePixelRatioF());
}

TEST(Snapshot, UnwritablePlaceThrows)
{
    QTemporaryDir dir;
    // A plain file sits where the target's folder would have to be, so that folder cannot be
    // created.
    QFile blocker(dir.filePath("arquivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QLabel label("x");
    EXPECT_THROW(ui::saveSnapshot(label, dir.filePath("arquivo/lista.png")), std::runtime_error);
}

} // namespace
