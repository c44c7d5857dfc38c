#pragma once

// The book and sheet numbering of the settlement book. The chosen reports print one after the
// other on one run of sheets: each starts on the sheet after the last of the one before, in the
// book where it ended. A book volume holds N sheets (0: books never change); the first
// numbered sheet of a new volume is P. With P = 2 the volume number moves on and the sheets
// start again at 2; with P above 2 the sheets jump to P in the same volume.

#include <QString>

namespace settlement {

class NumeracaoLivro {
public:
    NumeracaoLivro(int folhasPorLivro, int folhaInicialLivro, int livro, int folha)
        : m_n(folhasPorLivro), m_p(folhaInicialLivro), m_livroRel(livro), m_folhaInicioRel(folha)
    {
    }

    // Before a report's first page.
    void iniciaRelatorio()
    {
        m_livro = 0;
        m_folha = 0;
    }
    // Page `pagina` (1 for a report's first) of the running report gets its numbers.
    void numeraPagina(int pagina);
    // After a report: the next goes on from the sheet after its last, in the book it ended in.
    void terminaRelatorio()
    {
        m_folhaInicioRel = m_folha + 1;
        m_livroRel = m_livro;
    }

    int livro() const { return m_livro; }
    int folha() const { return m_folha; }

    // At least three digits, thousands grouped with a point: 7 "007", 1234 "1.234".
    static QString formata(int numero);

private:
    int m_n;
    int m_p;
    int m_livroRel;
    int m_folhaInicioRel;
    int m_livro = 0;
    int m_folha = 0;
};

}
