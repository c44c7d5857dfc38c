#pragma once

#include <iosfwd>

namespace ui {

// How a modal run or a message box ended. The numbering is the classic one (None 0, Ok 1,
// Cancel 2, ...), so that QDialog's Accepted (1) reads as Ok and a result survives the trip
// through QDialog::done(int) and exec().
enum class ModalResult {
    None = 0,
    Ok,
    Cancel,
    Abort,
    Retry,
    Ignore,
    Yes,
    No,
    All,
    NoToAll,
    YesToAll,
};

// The exec()/done() code as a result: 0 (Rejected) is Cancel, the way closing a modal window
// reads; codes outside the enumeration are Cancel too.
ModalResult modalResultFromCode(int code);

const char* name(ModalResult result);
std::ostream& operator<<(std::ostream& out, ModalResult result);

} // namespace ui
