#pragma once

// The layout 018 run over the window's fixture (window_fixture.hpp), with what the frame
// needs of the company: its postal code and city (Campo Grande, IBGE 5002704) and an
// accountant in the settlement row.

#include "tests/efd/engine/efd_file.hpp"
#include "tests/efd/layout_017_018/window_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

// The blocks of layout 018 in file order.
inline constexpr char Blocos018[] = "0BCDEGHK19";

class Run018 : public JanelaEFD316 {
protected:
    Run018();

    // Opens the window, sets the file purpose and runs the writer as "&Gerar Arquivo" does.
    void gera(int finalidade = 0);
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const;
    // The lines of the invoice whose C100 has NUM_DOC `documento`, up to the next C100.
    std::vector<EfdLine> daNota(const std::string& documento) const;
    // The file's frame and the rules between registers of its references, listings and
    // documents (the fixtures' registers of companies, participants and items are not whole
    // enough for the field tables, their identifiers and settlements not valid).
    void expectFileFollowsTheCheck() const;
};

}
