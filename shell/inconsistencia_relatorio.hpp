#pragma once

// The printed list of accounting inconsistencies: header "Relação Inconsistências
// Contabilização" with the company and the period, one line per row with the full
// description (growing to as many lines as it needs), and a footer with the product's
// name, the issue date and the page number on every page. Paper A4.
//
// FIXME: painted by hand until the banded report engine exists.

#include <QString>

#include <vector>

class QPrinter;

namespace shell {

struct RelatorioInconsistencias {
    struct Linha {
        QString empresa;
        QString data;
        QString chave;
        QString especie;
        QString documento;
        QString descricaoErro;
    };

    QString pplbEmpresa;
    QString pplbPeriodo;
    QString emissao;
    std::vector<Linha> linhas;

    // The product's name in the footer.
    static QString NomeProduto();

    // Prints on the printer as it is set (A4 is set here); returns the number of pages.
    int imprime(QPrinter& printer) const;
};

}
