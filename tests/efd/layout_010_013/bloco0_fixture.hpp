#pragma once

// A writer of layouts 010 to 013 over a small month of documents of company 1: entities in SP,
// PR and PE, units, materials and products, and a helper that adds a document with one item.

#include "tests/efd/layout_010_013/run_fixture.hpp"
#include "tests/support/documento_com_item.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

using Documento = testsupport::DocumentoComItem;

class Bloco0 : public RunLeiaute {
protected:
    explicit Bloco0(std::string leiaute = "013");

    void documento(const Documento& d);
    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
};

}
