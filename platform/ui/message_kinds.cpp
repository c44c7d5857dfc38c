/*
 * Keeps what a message dialog needs to know about its buttons in one table: each row joins a
 * button with its Portuguese caption and its answer. Captions, answers and display order are all
 * read from that table, so firstAnswer, which goes through buttonsInOrder and then resultOf,
 * agrees with them. Kinds have no table; plain switches map them to a caption or a name.
 */
#include "platform/ui/message_kinds.hpp"

#include "platform/ui/application.hpp"

#include <array>
#include <ostream>

namespace ui {

namespace {

struct ButtonRow {
    MessageButton button;
    const char* caption;
    ModalResult result;
};

// buttonsInOrder walks this table from top to bottom, so the row order must match the enum's
// declaration order. Help stays last because rowOf falls back on the last row. A new button needs
// both a row and a larger array size.
constexpr std::array<ButtonRow, 11> buttonRows{{
    {MessageButton::Yes, "&Sim", ModalResult::Yes},
    {MessageButton::No, "&Não", ModalResult::No},
    {MessageButton::Ok, "OK", ModalResult::Ok},
    {MessageButton::Cancel, "Cancela", ModalResult::Cancel},
    {MessageButton::Abort, "&Abortar", ModalResult::Abort},
    {MessageButton::Retry, "&Repetir", ModalResult::Retry},
    {MessageButton::Ignore, "&Ignorar", ModalResult::Ignore},
    {MessageButton::All, "&Todos", ModalResult::All},
    {MessageButton::NoToAll, "Nã&o para todos", ModalResult::NoToAll},
    {MessageButton::YesToAll, "Sim para &todos", ModalResult::YesToAll},
    {MessageButton::Help, "&Ajuda", ModalResult::None},
}};

// A value without a row, such as two flags joined into one, gets the Help row and so the answer
// None.
const ButtonRow& rowOf(MessageButton button)
{
    for (const ButtonRow& row : buttonRows)
        if (row.button == button)
            return row;
    return buttonRows.back();
}

} // namespace

QString kindCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Error: return QStringLiteral("Erro");
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Confirmation: return QStringLiteral("Confirmação");
    case MessageKind::Custom: break;
    }
    return QString::fromUtf8(programName);
}

QString buttonCaption(MessageButton button)
{
    return QString::fromUtf8(rowOf(button).caption);
}

ModalResult resultOf(MessageButton button)
{
    return rowOf(button).result;
}

// Cancel | Yes comes out as Yes, Cancel; an empty set gives an empty vector.
std::vector<MessageButton> buttonsInOrder(MessageButtons buttons)
{
    std::vector<MessageButton> ordered;
    for (const ButtonRow& row : buttonRows)
        if (buttons.testFlag(row.button))
            ordered.push_back(row.button);
    return ordered;
}

ModalResult firstAnswer(MessageButtons buttons)
{
    for (MessageButton button : buttonsInOrder(buttons))
        if (resultOf(button) != ModalResult::None)
            return resultOf(button);
    return ModalResult::None;
}

const char* name(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Information: return "Information";
    case MessageKind::Confirmation: return "Confirmation";
    case MessageKind::Custom: return "Custom";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, MessageKind kind)
{
    return out << name(kind);
}

} // namespace ui
