#pragma once

// A month of block C documents over the run fixture: two participants (São Paulo and the
// company's own state), the items they buy, and helpers that write a document, its items and
// the lines of one register back.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/layout_014_016/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

struct NotaC {
    int id;
    int tipo = 1;               // 0 entry, 1 exit
    std::string modelo = "55";
    int entidade = 70;          // 70 São Paulo, 71 Mato Grosso do Sul
    std::string registro = "C100";
    int empresa = 1;
    std::string dia = "10";     // day of January of the layout's year
    std::string situacaoNfe = "A";
};

class BlocoCFixture : public Run014_016 {
protected:
    BlocoCFixture();

    // The document `n` of the January of `leiaute` (documento, sequencial_nota = id), 100,00
    // in value, then the SET list `conjunto` applied to it.
    void nota(const NotaC& n, const std::string& conjunto = "");
    // An item of document `nota`: a biscuit box of 100,00, then `conjunto` applied.
    void item(int nota, int numero, const std::string& conjunto = "");
    std::vector<EfdLine> registros(const std::string& code) const { return withCode(linhas(), code); }
    // The codes of the block C lines from the C100 line of document number `documento` to the
    // next C100 line.
    std::vector<std::string> grupoDoDocumento(const std::string& documento) const;
    // The file against its guide and every rule between registers, or all but those `regras`
    // leaves out.
    void confereGuia() const;
    void confereGuia(const RuleOptions& regras) const;

    std::string leiaute = "016";
};

}
