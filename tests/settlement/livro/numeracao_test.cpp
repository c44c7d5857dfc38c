// The book and sheet numbering: volumes of N sheets, the first sheet P of a new volume, and the
// run of sheets from one report to the next.

#include "settlement/livro_numeracao.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace livrotest {
namespace {

using settlement::NumeracaoLivro;

// "book/sheet" of each page of reports of the given page counts, one after the other.
std::vector<std::string> folhas(int n, int p, int livro, int folha, std::vector<int> paginasPorRelatorio)
{
    NumeracaoLivro numeracao(n, p, livro, folha);
    std::vector<std::string> saida;
    for (int paginas : paginasPorRelatorio) {
        numeracao.iniciaRelatorio();
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            numeracao.numeraPagina(pagina);
            saida.push_back((NumeracaoLivro::formata(numeracao.livro()) + QLatin1Char('/') +
                             NumeracaoLivro::formata(numeracao.folha()))
                                .toStdString());
        }
        numeracao.terminaRelatorio();
    }
    return saida;
}

TEST(NumeracaoLivro, VolumesChangeOrSheetsJumpAsConfiguredAndReportsFollowOn)
{
    using V = std::vector<std::string>;
    // A volume of 100 sheets, new volumes from sheet 2: a four-page ICMS report from sheet 99
    // of book 3, then a one-page IPI report.
    EXPECT_EQ(folhas(100, 2, 3, 99, {4, 1}), (V{"003/099", "003/100", "004/002", "004/003", "004/004"}));
    // First sheet of a volume 150: the sheet past 100 is 150 in the same book, counting on.
    EXPECT_EQ(folhas(100, 150, 3, 99, {4}), (V{"003/099", "003/100", "003/150", "003/151"}));
    // No volume size: sheets count on without end.
    EXPECT_EQ(folhas(0, 2, 1, 998, {2, 2}), (V{"001/998", "001/999", "001/1.000", "001/1.001"}));
    // ICMS ending on sheet 12: IPI begins on 13 of the same book.
    EXPECT_EQ(folhas(0, 0, 7, 11, {2, 1}), (V{"007/011", "007/012", "007/013"}));
}

}
}
