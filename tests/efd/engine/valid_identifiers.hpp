#pragma once

// Identifiers as a real ERP holds them, for the fixtures of the tests: a CNPJ or CPF with its
// check digits, and the access key of a document with its parts and check digit. Header-only.

#include "tests/support/test_database.hpp"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace efdtest {

namespace identifiers {

// Modulo 11 over the digits with weights 2 to `top` from the right; a rest below 2 gives 0.
inline int modulo11(const std::string& digits, int top)
{
    int sum = 0;
    int weight = 2;
    for (std::size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = weight == top ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

}

// The CNPJ of the 12 digits of its root and branch, with its two check digits.
inline std::string cnpjWithDigits(std::string base)
{
    for (int i = 0; i < 2; ++i)
        base += char('0' + identifiers::modulo11(base, 9));
    return base;
}

// The CPF of its 9 digits, with its two check digits.
inline std::string cpfWithDigits(std::string base)
{
    for (int i = 0; i < 2; ++i)
        base += char('0' + identifiers::modulo11(base, 11));
    return base;
}

// The access key of a document: the issuer's state (IBGE code), the year and month of its
// issue ("YYMM"), the issuer's CNPJ (or "000" and its CPF), its model, series and number, the
// issue form and a numeric code (the number when none is given), and the check digit.
inline std::string accessKey(const std::string& state, const std::string& yearMonth, const std::string& issuer,
                             const std::string& model, int series, long long number, int form = 1,
                             long long code = -1)
{
    char text[48];
    std::snprintf(text, sizeof text, "%2s%4s%14s%2s%03d%09lld%d%08lld", state.c_str(), yearMonth.c_str(),
                  issuer.c_str(), model.c_str(), series, number, form, code < 0 ? number : code);
    const std::string key = text;
    return key + char('0' + identifiers::modulo11(key, 9));
}

// Stores on a document of TELVA_NFE.NOTA_FISCAL of model 55, 57 or 65 the access key its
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
        " WHERE n.id_nota_fiscal = " + id + " AND trim(n.modelo) IN ('55', '57', '65')");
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
