/*
 * Turns a report's page numbers into sheet and book numbers; pages must come in ascending order,
 * because a rollover shifts the start for later ones.
 */
#include "settlement/livro_numeracao.hpp"

namespace settlement {

void NumeracaoLivro::numeraPagina(int pagina)
{
    if (m_livro == 0)
        m_livro = m_livroRel;
    m_folha = (pagina - 1) + m_folhaInicioRel;
    if (m_folha > m_n && m_n != 0 && m_p == 2)
        ++m_livro;
    if (m_folha > m_n && m_n != 0 && (m_p == 2 || (m_p > 2 && m_folha < m_p))) {
        // With N 500, P 2 and start 499, page 3 (501) becomes sheet 2 and start 0, so page 4 gets
        // 3.
        m_folha = m_p;
        m_folhaInicioRel = m_folhaInicioRel + m_p - m_n - 1;
    }
}

QString NumeracaoLivro::formata(int numero)
{
    QString digitos = QString::number(numero < 0 ? -numero : numero).rightJustified(3, QLatin1Char('0'));
    for (int i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return numero < 0 ? QLatin1Char('-') + digitos : digitos;
}

}
