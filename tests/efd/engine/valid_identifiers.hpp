#pragma once

// The access key of a stored document, built from the row as its issuer would have built it, for
// the fixtures of the tests (the identifiers themselves: efd_identifiers.hpp). Header-only.

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/support/test_database.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace efdtest {

// The access key of a document from its series and number as the row holds them; the numeric
// code is the number when none is given.
inline std::string accessKey(const std::string& state, const std::string& yearMonth, const std::string& issuer,
                             const std::string& model, int series, long long number, int form = 1,
                             long long code = -1)
{
    return accessKey(state, yearMonth, issuer, model, std::to_string(series), std::to_string(number),
                     std::to_string(form), std::to_string(code < 0 ? number : code));
}

// Stores on a document of TELVA_NFE.NOTA_FISCAL of model 55, 57, 65, 66 or 67 the access key its
// issuer gave it: the issuer's state and CNPJ (or CPF) - the company's for a document it issued
// (EMITENTE 0), the participant's otherwise -, the month of issue, model, series, number and
// issue form as the row holds them. Call it again after changing any of them.
inline void storeAccessKey(PGconn* conn, long long note)
{
    const std::string id = std::to_string(note);
    const std::string parts = testsupport::scalar(
        conn,
        "SELECT concat_ws('|', s.codigo_ibge, to_char(n.data_emissao, 'YYMM'),"
        " regexp_replace(CASE WHEN n.emitente = 0 THEN c.cnpj ELSE p.cpf_cnpj END, '[^0-9]', '', 'g'),"
        " trim(n.modelo), CAST(trim(n.serie) AS integer), n.documento, COALESCE(n.codigo_forma_emissao, 1))"
        " FROM telva_nfe.nota_fiscal n JOIN telva_fis.empresa c ON c.codigo_empresa = n.codigo_empresa"
        " LEFT JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade"
        " JOIN telva_mat.estado s ON s.uf = CASE WHEN n.emitente = 0 THEN c.uf ELSE p.uf END"
        " WHERE n.id_nota_fiscal = " + id + " AND trim(n.modelo) IN ('55', '57', '65', '66', '67')");
    if (parts.empty())
        return;
    std::vector<std::string> part;
    std::istringstream in(parts);
    for (std::string item; std::getline(in, item, '|');)
        part.push_back(item);
    std::string issuer = part.at(2);
    if (issuer.size() == 11)
        issuer = "000" + issuer;
    const std::string key = accessKey(part.at(0), part.at(1), issuer, part.at(3), std::stoi(part.at(4)),
                                      std::stoll(part.at(5)), std::stoi(part.at(6)));
    testsupport::exec(conn, "UPDATE telva_nfe.nota_fiscal SET chave_acesso = '" + key + "' WHERE id_nota_fiscal = " + id);
}

}
