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

    // The window as JanelaEFD316 opens it, over the rows completaCadastros() completes first.
    efd::TF_ExportacaoEFD316& abre(const db::Variant& conta = db::Variant::null());
    // Opens the window, sets the file purpose and runs the writer as "&Gerar Arquivo" does.
    void gera(int finalidade = 0);
    // The file of the same settlement as the layout's writer writes it: "017" by the window of
    // layout 017, "018" by the window of layout 018.
    void geraLeiaute(const std::string& leiaute);
    // What a real ERP database holds beside the rows a test gives: the fantasy name and address
    // of the companies, of the participants and of the bank agencies, the accountant's e-mail (the entity of its
    // CPF), and the access key each electronic document and issued CT-e got from its issuer.
    // Only what is missing or could not be a real key is filled, so the test's own values stand.
    // A settlement whose totals are all zero is stored as its closing would store it from the
    // documents and entries (the Fundersul entries through the module's own routine, the CAT 66
    // adjustments it took, and its IPI row where none is stored), unless the test stores its
    // own (apuracaoDoTeste).
    void completaCadastros();
    bool apuracaoDoTeste = false;
    // The company's book parameters name its Fundersul history (9, code MS050002), as a company
    // that issues documents with Fundersul has them.
    void parametrosFundersul();
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const;
    // The access key stored on document `nota` (TELVA_NFE.NOTA_FISCAL) or on issued CT-e `cte`.
    std::string chaveDe(int nota);
    std::string chaveDoCte(int cte);
    // The lines of the invoice whose C100 has NUM_DOC `documento`, up to the next C100.
    std::vector<EfdLine> daNota(const std::string& documento) const;
    // The whole check of the file: the field tables of its layout's guide, its frame and every
    // family of the rules between registers; a finding that contains one of `lacunas` is a case
    // the test itself holds and names.
    void expectFileFollowsTheCheck() const;
    std::vector<std::string> lacunas;
    // The test stores a settlement its documents contradict, to show that the file carries the
    // stored totals and that the report names each difference: the findings of the settlement
    // family are then the test's to assert with the report's section, not the check's.
    bool apuracaoDivergente = false;
};

}
