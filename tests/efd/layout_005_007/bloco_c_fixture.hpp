#pragma once

// Block C of layouts 005 to 007 over the month of the layout: goods documents of company 1
// written from a default (an NF-e of 100,00 on day 10 with entity 70 of SP, with one item of
// product 601) and changed column by column, and the fiscal printers, readings and coupons of
// the coupon registers.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

using Strings = std::vector<std::string>;

class BlocoC005_007 : public RunLeiaute005_007 {
protected:
    explicit BlocoC005_007(std::string leiaute);

    // A document of the period (tipo 0 entry, 1 exit); `set` is an UPDATE's SET list on it.
    void nota(int id, int tipo, const std::string& set = "");
    // An item of product 601 (material 601): 2 CX of 50,00, ICMS 12% on 100,00; `set` as above.
    void item(int nota, int numero, const std::string& set = "");

    // Printer 1 (series E1, model 2D, a serial number of 24 characters) and printer 2 (series E2,
    // no model).
    void impressoras();
    // A Z reading of a printer on day `d` of the period, with final COO `coo` and three
    // totalizer rows: T1200 twice (taxed, one of them under a second description) and F1.
    void reducao(int id, int pdv, int d, int coo);
    // A coupon of the series, numbered `numero`, on day `d`, with one item of 2 CX.
    void cupom(int id, const std::string& serie, int numero, int d, const std::string& set = "");

    // The codes of the lines from the first `from` line to the first `to` line, both excluded.
    Strings codigosEntre(const std::string& from, const std::string& to) const;
    // The field of every line of the register, in file order.
    Strings campos(const std::string& code, std::size_t field) const;
};

}
