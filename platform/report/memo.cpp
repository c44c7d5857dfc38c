/*
 * Sets up a text item that wraps at words and grows, and answers its text: a bound field's, else
 * the static one.
 */
#include "platform/report/memo.hpp"

#include "platform/db/field.hpp"

namespace report {

Memo::Memo()
{
    setWrap(Wrap::Words);
    setGrowth(Growth::Grow);
}

Memo::Memo(QString text) : Memo()
{
    m_text = std::move(text);
}

QString Memo::text(const ItemContext& context) const
{
    if (m_binding.bound())
        return QString::fromStdString(m_binding.field(context).displayText());
    return m_text;
}

}
