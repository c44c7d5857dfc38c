#pragma once

#include <QString>

class QWidget;

namespace ui {

// Renders widget (shown or not) into a PNG file at path, creating the missing folders; for
// tests and demo runs that keep a picture of a window. Throws std::runtime_error when the
// folder or the file cannot be written.
void saveSnapshot(QWidget& widget, const QString& path);

} // namespace ui
