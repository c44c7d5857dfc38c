#pragma once

// What the block 0 fixtures of layouts 005 to 013 share: the one item of a test document.

#include "tests/support/documento_com_item.hpp"

#include <string>

namespace efdtest {

// The item of document `d`: 100 of value, CFOP 6101 for an exit and 2101 for an entry, ICMS at
// 12 %, CST 000.
inline std::string itemDoDocumento(const testsupport::DocumentoComItem& d)
{
    const std::string id = std::to_string(d.id);
    return "INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
           " codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop,"
           " aliquota_icms, aliquota_icms_st, cst_icms)"
           " VALUES (" + id + "01, " + id + ", 1, " + d.material + ", '" + d.produto + "', 'ITEM', " + d.ncm + ", '"
           + d.unidade + "', 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101") + "', 12, "
           + std::to_string(d.aliquotaSt) + ", '000')";
}

}
