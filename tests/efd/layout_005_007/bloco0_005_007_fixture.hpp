#pragma once

// A writer of layouts 005 to 007 over a small month of documents of company 1: entities in SP,
// PR and abroad, units, materials and products, and a helper that adds a document with one item.

#include "tests/efd/layout_005_007/run_fixture.hpp"
#include "tests/support/documento_com_item.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

using Documento005_007 = testsupport::DocumentoComItem;

class Bloco0005_007 : public RunLeiaute005_007 {
protected:
    explicit Bloco0005_007(std::string leiaute);

    void documento(const Documento005_007& d);
    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
};

}
