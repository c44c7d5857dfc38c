/*
 * Starts xdg-open as a detached process, passing the path, read as UTF-8, as its argument.
 */
#include "platform/sheet/open_with_desktop.hpp"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace sheet {

bool openWithDesktop(const std::string& path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   QStringList{QString::fromStdString(path)});
}

}
