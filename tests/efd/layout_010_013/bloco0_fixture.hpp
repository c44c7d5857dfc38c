#pragma once

// A writer of layouts 010 to 013 over a small month of documents of company 1: entities in SP,
// PR and PE, units, materials and products, and a helper that adds a document with one item.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

struct Documento {
    int id;
    int tipo;              // 0 entry, 1 exit
    int entidade;
    std::string material;  // "NULL" for an item without material
    std::string produto;
    std::string unidade;
    std::string ncm = "NULL";
    double aliquotaSt = 0;
    std::string situacaoNfe = "A";
    std::string modelo = "55";
    std::string observacoes = "NULL";
    std::string cnpjCpf = "NULL";  // what the NF-e carries of the other party
    int dia = 10;
};

class Bloco0 : public RunLeiaute {
protected:
    explicit Bloco0(std::string leiaute = "013");

    void documento(const Documento& d);
    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
};

}
