/*
 * Turns the integer that ends a QDialog run into a ModalResult, and results into names for
 * streams.
 */
#include "platform/ui/modal_result.hpp"

#include <ostream>

namespace ui {

ModalResult modalResultFromCode(int code)
{
    // 1 gives Ok and 10 gives YesToAll, while 0, 11 and -1 give Cancel, so None never comes back.
    // The cast relies on the enumeration having no gaps and on YesToAll being its last value.
    if (code <= 0 || code > static_cast<int>(ModalResult::YesToAll))
        return ModalResult::Cancel;
    return static_cast<ModalResult>(code);
}

const char* name(ModalResult result)
{
    switch (result) {
    case ModalResult::None: return "None";
    case ModalResult::Ok: return "Ok";
    case ModalResult::Cancel: return "Cancel";
    case ModalResult::Abort: return "Abort";
    case ModalResult::Retry: return "Retry";
    case ModalResult::Ignore: return "Ignore";
    case ModalResult::Yes: return "Yes";
    case ModalResult::No: return "No";
    case ModalResult::All: return "All";
    case ModalResult::NoToAll: return "NoToAll";
    case ModalResult::YesToAll: return "YesToAll";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, ModalResult result)
{
    return out << name(result);
}

} // namespace ui
