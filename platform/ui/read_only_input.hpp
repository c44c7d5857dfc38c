#pragma once

// Keeps a button-like widget (check box, combo, radio group) readable while refusing input:
// while on, mouse presses, key presses (Tab and Shift+Tab still move the focus) and wheel
// turns on the widget and its children are swallowed. The widget is not greyed, so a
// read-only value stays legible. Owned by the widget it filters.

#include <QObject>

class QWidget;

namespace ui {

class ReadOnlyInput : public QObject {
public:
    explicit ReadOnlyInput(QWidget& widget);
    void setOn(bool on);
    bool on() const { return m_on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install(QObject* object);
    QWidget& m_widget;
    bool m_on = false;
};

} // namespace ui
