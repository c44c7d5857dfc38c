/*
 * Builds a button strip on a horizontal layout whose last item is a stretch. The constructor puts
 * that stretch in, and later items are inserted at count() - 1, just before it. m_buttonSize is
 * the shared state: it sets the size of new buttons and the height of new dividers.
 */
#include "platform/ui/tool_bar.hpp"

#include <QHBoxLayout>

namespace ui {

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFixedSize(ToolBar::DefaultButtonWidth, ToolBar::DefaultButtonHeight);
    // Without focus, a click leaves the keyboard focus in the field being edited.
    setFocusPolicy(Qt::NoFocus);
}

ToolButton::ToolButton(const QString& name, const QString& caption, QWidget* parent) : ToolButton(parent)
{
    setObjectName(name);
    setText(caption);
}

// A null icon brings the button back to text only, so a glyph can also be removed.
void ToolButton::setGlyph(const QIcon& icon)
{
    setIcon(icon);
    setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

ToolBar::ToolBar(QWidget* parent) : QFrame(parent), m_layout(new QHBoxLayout(this))
{
    setObjectName("ToolBar");
    // The Window colour set below is painted only because the background is filled automatically.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFrameShape(QFrame::NoFrame);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(1);
    // Has to be in the layout before the first insert: with it count() is 1, and the first button
    // goes to index 0.
    m_layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ToolButton* ToolBar::addButton(const QString& name, const QString& caption, const QString& hint, const QIcon& icon)
{
    auto* button = new ToolButton(name, caption, this);
    // Replaces the default size set by the ToolButton constructor.
    button->setFixedSize(m_buttonSize);
    button->setHint(hint);
    if (!icon.isNull())
        button->setGlyph(icon);
    // Before the trailing stretch, so buttons keep to the left.
    m_layout->insertWidget(m_layout->count() - 1, button);
    return button;
}

QFrame* ToolBar::addDivider()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(m_buttonSize.height());
    m_layout->insertWidget(m_layout->count() - 1, line);
    return line;
}

void ToolBar::addStretch()
{
    m_layout->insertStretch(m_layout->count() - 1, 1);
}

void ToolBar::setButtonSize(QSize size)
{
    m_buttonSize = size;
    // Direct children only, so a ToolButton nested inside another child widget keeps its own size.
    for (ToolButton* button : findChildren<ToolButton*>(Qt::FindDirectChildrenOnly))
        button->setFixedSize(size);
}

} // namespace ui
