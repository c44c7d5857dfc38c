#pragma once

#include "platform/ui/message_kinds.hpp"

#include <vector>

namespace ui {

// The flag word and the answers of the platform's message box, with the classic values, so
// that module code passes the same numbers the system always passed.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;

inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What a flag word asks for: the icon as a message kind (no icon is Custom), the buttons in
// the box's own order (Retry before Cancel) and the default button. A button group the box
// does not know shows OK alone; a default beyond the last button is the first.
struct MessageBoxLayout {
    MessageKind kind;
    std::vector<MessageButton> buttons;
    MessageButton defaultButton;
};
MessageBoxLayout decodeMessageBox(unsigned flags);

// The ID_ answer of a result: IDOK..IDNO share their numbers with Ok..No; any other result
// (None, All, ...) is 0, which no box answers.
int messageBoxAnswer(ModalResult result);

} // namespace ui
