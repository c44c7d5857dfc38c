/*
 * Grabs the widget into a pixmap and saves that as PNG, after making the target folder, and turns
 * a false result of either step into an exception.
 */
#include "platform/ui/snapshot.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace ui {

void saveSnapshot(QWidget& widget, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    if (!widget.grab().save(path, "PNG"))
        throw std::runtime_error("cannot write snapshot " + path.toStdString());
}

} // namespace ui
