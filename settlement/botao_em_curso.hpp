#pragma once

#include <QAbstractButton>

namespace settlement {

// For the length of a run started by a button: the window's flag says the run is under way (a
// click that arrives meanwhile, the run letting the event loop turn, is dropped by the window)
// and the button is disabled; both are put back as they were when the run ends, thrown or not.
class BotaoEmCurso {
public:
    BotaoEmCurso(bool& emCurso, QAbstractButton& botao)
        : m_emCurso(emCurso), m_botao(botao), m_habilitado(botao.isEnabled())
    {
        m_emCurso = true;
        m_botao.setEnabled(false);
    }
    ~BotaoEmCurso()
    {
        m_emCurso = false;
        m_botao.setEnabled(m_habilitado);
    }
    // The run decided the button's state: it is the one given back at the end.
    void habilitaAoFim(bool habilitado) { m_habilitado = habilitado; }

    BotaoEmCurso(const BotaoEmCurso&) = delete;
    BotaoEmCurso& operator=(const BotaoEmCurso&) = delete;

private:
    bool& m_emCurso;
    QAbstractButton& m_botao;
    bool m_habilitado;
};

}
