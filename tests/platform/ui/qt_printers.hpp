#pragma once

// gtest printers for Qt values, so that a failed EXPECT_EQ shows texts and button sets
// instead of bytes.

#include "platform/ui/message_kinds.hpp"

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i ? ", " : "") << '"' << texts[i].toStdString() << '"';
    *out << '}';
}

namespace ui {

inline void PrintTo(MessageButtons buttons, std::ostream* out)
{
    *out << '{';
    const char* separator = "";
    for (MessageButton button : buttonsInOrder(buttons)) {
        *out << separator << buttonCaption(button).remove(u'&').toStdString();
        separator = ", ";
    }
    *out << '}';
}

} // namespace ui
