#include "platform/ui/message_box_flags.hpp"

namespace ui {

namespace {

constexpr unsigned buttonMask = 0x00F;
constexpr unsigned iconMask = 0x0F0;
constexpr unsigned defaultMask = 0xF00;

std::vector<MessageButton> buttonGroup(unsigned group)
{
    using B = MessageButton;
    switch (group) {
    case MB_OKCANCEL: return {B::Ok, B::Cancel};
    case MB_ABORTRETRYIGNORE: return {B::Abort, B::Retry, B::Ignore};
    case MB_YESNOCANCEL: return {B::Yes, B::No, B::Cancel};
    case MB_YESNO: return {B::Yes, B::No};
    case MB_RETRYCANCEL: return {B::Retry, B::Cancel};
    default: return {B::Ok};
    }
}

MessageKind iconKind(unsigned icon)
{
    switch (icon) {
    case MB_ICONERROR: return MessageKind::Error;
    case MB_ICONQUESTION: return MessageKind::Confirmation;
    case MB_ICONWARNING: return MessageKind::Warning;
    case MB_ICONINFORMATION: return MessageKind::Information;
    default: return MessageKind::Custom;
    }
}

} // namespace

MessageBoxLayout decodeMessageBox(unsigned flags)
{
    MessageBoxLayout layout{iconKind(flags & iconMask), buttonGroup(flags & buttonMask),
                            MessageButton::Ok};
    const std::size_t index = (flags & defaultMask) >> 8;
    layout.defaultButton = layout.buttons.at(index < layout.buttons.size() ? index : 0);
    return layout;
}

int messageBoxAnswer(ModalResult result)
{
    const int code = static_cast<int>(result);
    return code >= IDOK && code <= IDNO ? code : 0;
}

} // namespace ui
