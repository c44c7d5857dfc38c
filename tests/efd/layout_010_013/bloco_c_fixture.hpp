#pragma once

// Block C of layouts 010 to 013 over the month of Bloco0: goods documents of company 1 written
// from a default (an NF-e of 100,00 on day 10 of the settlement's month with entity 70 of SP) and
// changed column by column,
// each with the access key of what it then is.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include <set>
#include <string>

namespace efdtest {

class BlocoC : public Bloco0 {
protected:
    explicit BlocoC(std::string leiaute = "013") : Bloco0(std::move(leiaute)) {}

    // A document of the period (tipo 0 entry, 1 exit); `set` is an UPDATE's SET list on it.
    void nota(int id, int tipo, const std::string& set = "");
    // The access key `nota` stores: one of its issuer, month, model, series and number.
    std::string chave(int nota);
    // An item of product 601 (material 601): 2 CX of 50,00, ICMS 12% on 100,00; `set` as above.
    void item(int nota, int numero, const std::string& set = "");
    // The lines of the file from the first `from` line to the first `to` line, both excluded.
    std::vector<std::string> codigosEntre(const std::string& from, const std::string& to) const;
    // The file follows its guide and the rules between registers, but for the families left out.
    void esperaGuia(const std::set<std::string>& semRegras = {}) const;
};

}
