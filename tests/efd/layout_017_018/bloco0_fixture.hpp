#pragma once

// The layout 018 run over a small month of documents of company 1 (January 2024): entities
// in SP, PR and PE, units, materials and products, and a helper that adds a document with
// one item. Its run can take the layout's queries with a few texts of the test's own.

#include "efd/engine/sql_source.hpp"
#include "tests/efd/layout_017_018/run_fixture.hpp"
#include "tests/support/documento_com_item.hpp"

#include <map>
#include <string>

namespace efdtest {

using Documento = testsupport::DocumentoComItem;

class Bloco0 : public Run018 {
protected:
    Bloco0();

    void documento(const Documento& d);
    // Runs the window's writer with the layout's queries, `troca` in place of some of them.
    void geraCom(const std::map<std::string, std::string, std::less<>>& troca);
    std::vector<std::string> campos(const std::string& code, std::size_t field) const;
};

}
