#pragma once

// What a run shows while it writes, and how the window stays alive meanwhile.
//
// RunObserver: told when a block starts and, every few hundred lines, how many lines the
// file has; the default lets the event loop run at most every 50 ms, so the window repaints
// and a second click reaches the print window's guard (which drops it).
// ProgressLabel: a RunObserver that shows "Gerando bloco C - 1234 linhas" in a label of the
// window it is put in.
// RunWindowGuard: while it lives, the window refuses to close (Esc, "&Sair", the title bar):
// closing the writer in the middle of its run would free what the run is working on. The
// widgets it is given to freeze (the option panels) are disabled meanwhile and get their own
// state back at the end: what the run reads of them at its end is what it started with.

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace efd::engine {

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // The block starts: shown at once.
    void blockStarted(char letter);
    // Lines of the file so far: shown, and the event loop run, every 50 ms at most.
    void linesWritten(std::int64_t fileLines);

protected:
    virtual void show(char block, std::int64_t fileLines);

private:
    void keepAlive(bool now);

    char m_block = 0;
    std::int64_t m_lines = 0;
    std::chrono::steady_clock::time_point m_last{};
};

class ProgressLabel : public RunObserver {
public:
    // Shows its text in `label`, which the window owns.
    explicit ProgressLabel(QLabel* label) : m_label(label) {}

    // "Processamento Concluído!" or an empty text, at the end of the run.
    void finished(bool completed);

protected:
    void show(char block, std::int64_t fileLines) override;

private:
    QPointer<QLabel> m_label;
};

class RunWindowGuard : public QObject {
public:
    explicit RunWindowGuard(QWidget& window, std::initializer_list<QWidget*> frozen = {});
    ~RunWindowGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_frozen;
};

}
