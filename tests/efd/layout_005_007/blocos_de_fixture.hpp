#pragma once

// A writer of layouts 005 to 007 over a small month of transport documents and a settlement of
// company 1 (MS): entities in SP and PR with their cities and postal codes, one product, and a
// helper that adds a document with one item in the layout's month.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Linhas = std::vector<std::string>;

struct DocumentoDE {
    int id;
    int tipo;  // 0 entry, 1 exit
    int entidade;
    std::string modelo;
    std::string registro;  // REGISTRO_EFD
    std::string situacaoNfe = "A";
    int dia = 10;
};

class BlocosDE005_007 : public RunLeiaute005_007 {
protected:
    explicit BlocosDE005_007(std::string leiaute);

    // One item of 100 (base 100, ICMS 12, discount 1.5, CST 000), sequence = id, freight modality 0
    // and the indicator "1" stored for it.
    void documento(const DocumentoDE& d);
    // The lines of one block, in file order, each as "|" and every field followed by "|".
    Linhas linhasDoBloco(char letra) const;
    // The field of every line of the register, in file order.
    Linhas campos(const std::string& code, std::size_t field) const;
    // What the guide of the layout finds wrong in the file, each as "REG field NAME: problem".
    Linhas problemasDoGuia() const;
};

}
