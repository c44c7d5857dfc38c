#pragma once

// ToolBar: the white strip of buttons across the top of the module's windows. Buttons are
// flat ToolButtons of 70 x 26 pixels unless sized otherwise, laid out left to right in the
// order added, with dividers between groups; the bar is as high as its tallest button plus
// a small margin. Owns its buttons (Qt parent).
// ToolButton: flat, raised on hover, caption text with an optional icon above it; the hint
// is its tool tip; clicked() as any button.

#include <QFrame>
#include <QIcon>
#include <QToolButton>

class QHBoxLayout;

namespace ui {

class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);
    ToolButton(const QString& name, const QString& caption, QWidget* parent);

    void setHint(const QString& hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }
    // A button with an icon shows it above the text.
    void setGlyph(const QIcon& icon);
};

class ToolBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int DefaultButtonWidth = 70;
    static constexpr int DefaultButtonHeight = 26;

    explicit ToolBar(QWidget* parent = nullptr);

    // A button named name (objectName) with caption and hint.
    ToolButton* addButton(const QString& name, const QString& caption, const QString& hint = {},
                          const QIcon& icon = {});
    // A vertical line between groups of buttons.
    QFrame* addDivider();
    // Pushes what follows to the right end.
    void addStretch();
    void setButtonSize(QSize size);
    QSize buttonSize() const { return m_buttonSize; }

private:
    QHBoxLayout* m_layout;
    QSize m_buttonSize{DefaultButtonWidth, DefaultButtonHeight};
};

} // namespace ui
