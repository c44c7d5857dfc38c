#pragma once

// A writer of layouts 005 to 007 over a small month of company 1 for blocks G, H and 1: entities
// in SP and PR, units, a product and a material, and helpers that add documents and items.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

class BlocosGH1 : public RunLeiaute005_007 {
protected:
    explicit BlocosGH1(std::string leiaute);

    int ano() const { return mesDe(leiaute).ano; }
    // A document of company 1: tipo 0 entry, 1 exit; `data` 'YYYY-MM-DD'.
    void nota(int id, int tipo, int entidade, const std::string& data, int total, const std::string& categoria = "NULL");
    // Item `numero` of a document (id: the document id followed by the number), of product 601.
    void item(int nota, int numero, const std::string& total, const std::string& base = "0",
              const std::string& icms = "0");

    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
    // The codes of the lines of a block, in file order, space separated.
    std::string codigosDoBloco(char bloco) const;
};

}
