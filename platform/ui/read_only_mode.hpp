#pragma once

// The framework's read-only view of a window: setReadOnlyMode(container, true) stops every
// way of changing or storing data inside the container; false puts back exactly the states
// that were there before.
// Covered, over every descendant of the container:
//   data-aware controls (DataControl)        their read-only flag
//   line, text and spin/date edits           readOnly
//   combo boxes, check boxes, radio buttons   disabled
//   item views (DataGrid and other grids)    DataGrid::setReadOnly / no edit triggers
//   buttons and actions marked with markStoresData ("&Grava", "&Novo", ...)  disabled
// A widget or action marked with exemptFromReadOnly is left alone (a search box that stores
// nothing); its descendants too. While the mode is on, a storing button or action that code
// enables again, or an editor that code makes writable again, is turned back: the request
// is kept as its state to restore. A request to disable a button or action that the mode
// already holds disabled cannot be seen (Qt sends nothing for it): code that must disable
// such a one switches the mode off first, or sets it again after switching off. The saved
// states live on each object (dynamic
// properties), so the mode can be switched on and off any number of times; switching it on
// twice keeps the first saved states.

class QObject;
class QWidget;

namespace ui {

void markStoresData(QObject* buttonOrAction, bool stores = true);
bool storesData(const QObject* object);
void exemptFromReadOnly(QObject* object, bool exempt = true);

void setReadOnlyMode(QWidget* container, bool readOnly);
bool readOnlyMode(const QWidget* container);

} // namespace ui
