#pragma once

#include "platform/ui/modal_result.hpp"

#include <QFlags>
#include <QString>

#include <iosfwd>
#include <vector>

namespace ui {

// The kind of a message dialog: decides its icon and its caption.
enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message dialog. The declaration order is the order in which a dialog shows
// them, and "the first button offered" means the first of this order that a set holds.
enum class MessageButton : unsigned {
    Yes = 1u << 0,
    No = 1u << 1,
    Ok = 1u << 2,
    Cancel = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    All = 1u << 7,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    Help = 1u << 10,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// The caption the system gives each kind: "Aviso", "Erro", "Informação", "Confirmação";
// a Custom message carries the program's name.
QString kindCaption(MessageKind kind);

// The Portuguese caption of a button ("&Sim", "&Não", "OK", "Cancela", ...), as the
// language component gives the standard dialog buttons.
QString buttonCaption(MessageButton button);

// What pressing a button answers. Help answers None: it does not close a dialog by itself.
ModalResult resultOf(MessageButton button);

// The buttons of a set in display order.
std::vector<MessageButton> buttonsInOrder(MessageButtons buttons);

// The answer of the first button offered that closes the dialog (Help does not); None when
// the set has no such button.
ModalResult firstAnswer(MessageButtons buttons);

const char* name(MessageKind kind);
std::ostream& operator<<(std::ostream& out, MessageKind kind);

} // namespace ui
