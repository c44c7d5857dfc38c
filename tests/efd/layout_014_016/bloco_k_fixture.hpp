#pragma once

// Block K of layouts 014 to 016 over a small production month of the settlement's company:
//
//   companies   1 (the settlement's) and 2 share the CNPJ; 3 is another
//   warehouses  1 own and 2 held by the third party 600 (company 1), 3 (company 2), 5 (company 3)
//   lines       1 (company 1), 2 (company 2), 3 (company 3), 4 (company 1, processing by others)
//   items       materials 501 FARINHA (01), 504 LIMPEZA (07, no stock item), 506 EMBALAGEM (06);
//               products 601 BISCOITO (CX), 602 MASSA, 603 RETALHO, 604 SOBRA (KG), all of type 04
//               and of the family of cost order 7
//   settlement  block K on, complete, grouped by period

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

class BlocoK014_016 : public Run014_016 {
protected:
    BlocoK014_016();

    // The layout whose year the dates of the helpers take (set before adding rows).
    std::string leiaute = "016";
    // "YYYY-MM-DD" of the layout's year; month 0 is December of the year before.
    std::string dia(int d, int mes = 1) const;

    void opcoes(int gera, int completo, int tipoDoc = 0);
    void estoque(int id, int material, int almoxarifado, const std::string& quantidade, const std::string& data);
    // A production order; `fechada` empty: still open. `extra` sets further columns.
    void ordem(int id, int linha, const std::string& programada, const std::string& fechada,
               const std::string& extra = "");
    // A batch of the order's product.
    void lote(int id, int ordem, const std::string& produto, const std::string& especie, const std::string& data,
              const std::string& peso, const std::string& extra = "");
    // Ten heads of raw material 705 (BOI, of raw-material group 1, the cattle of product 604)
    // slaughtered on day 5, and 1000 of product 603 weighed that day at a yield of 1.
    void abateDeDezCabecas();
    void requisicao(int id, int ordem, const std::string& produto, int material, const std::string& quantidade,
                    const std::string& data, int almoxarifado = 1);

    // The fields after REG of every line of the register.
    std::vector<Campos> campos(const std::string& code) const;
    // The register codes of block K in file order.
    std::vector<std::string> codigosK() const;
    // Every block K item of the file is an item of 0200, and every unit of those a unit of 0190.
    void expectItensDoBlocoKNoBloco0() const;
};

}
