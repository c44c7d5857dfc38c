#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace ui {

// The descendant of root named name (its objectName, the component name of the system)
// of type T; for tests that act on a window. Throws std::runtime_error naming what is
// missing, so a test fails with a message instead of a null pointer.
template <class T>
T& findChildByName(QWidget& root, const QString& name)
{
    if (T* child = root.findChild<T*>(name))
        return *child;
    throw std::runtime_error("no " + std::string(T::staticMetaObject.className()) + " named '" +
                             name.toStdString() + "' in " + root.metaObject()->className() +
                             " '" + root.objectName().toStdString() + "'");
}

} // namespace ui
