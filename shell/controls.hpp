#pragma once

// HabilitaControles: switches the controls of a window (or a part of it) between editable
// and read-only in one call.

class QWidget;

namespace shell {

// For each direct child of `container`, in child order, by the first kind it is:
//   ui::DBDateEdit, ui::DBRadioGroup                 enabled := enable
//   QLineEdit (plain and data-aware edits)          read-only := !enable
//   QTextEdit, QPlainTextEdit, QAbstractSpinBox     enabled := enable
//     (memos, masked and date edits)
//   QAbstractButton (buttons, check boxes, radio    enabled := enable
//     buttons), QComboBox, QAbstractItemView (grids)
//   anything else (panels, group boxes, tab pages)  unchanged itself; its own children are
//                                                   handled the same way, recursively
// The controls above are not entered: their inner parts (a spin box's line edit, a grid's
// headers) follow the control.
void HabilitaControles(QWidget* container, bool enable);

}
