/*
 * Each object pushes one override cursor and pops it, so scopes nest.
 */
#include "framework/cursor_espera.hpp"

#include <QApplication>

namespace framework {

CursorEspera::CursorEspera(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(shape);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}

}
