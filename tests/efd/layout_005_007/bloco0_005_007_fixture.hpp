#pragma once

// A writer of layouts 005 to 007 over a small month of documents of company 1: entities in SP,
// PR and abroad, units, materials and products, and a helper that adds a document with one item.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

struct Documento005_007 {
    int id;
    int tipo;              // 0 entry, 1 exit
    int entidade;
    std::string material;  // "NULL" for an item without material
    std::string produto;
    std::string unidade;
    std::string ncm = "NULL";
    double aliquotaSt = 0;
    std::string modelo = "55";
    std::string observacoes = "NULL";
    std::string registro = "C100";  // where the view routes the document
    int dia = 10;
};

class Bloco0005_007 : public RunLeiaute005_007 {
protected:
    explicit Bloco0005_007(std::string leiaute);

    void documento(const Documento005_007& d);
    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
};

}
