/*
 * Writes goods documents and their items straight into the database for the block C tests, then
 * reads back what the generated file says of them. A test calls `nota` first, `item` for that
 * document next, and the two file readers once the file is generated. Both writers insert a full
 * default row and then apply the caller's SET list, so a test names just the columns it cares
 * about.
 */
#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <QString>
#include <QStringList>

namespace efdtest {

void BlocoC::nota(int id, int tipo, const std::string& set)
{
    const std::string nota = std::to_string(id);
    const std::string data = "make_date(" + std::to_string(anoDe(leiaute)) + ", " + std::to_string(mes) + ", 10)";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, tipo_documento, emitente,"
         " modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe,"
         " valor_total, total_produtos, forma_pagamento, modalidade_frete) VALUES (" + nota + ", " + nota + ", 1, "
         + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1") + ", '55', '1', " + nota
         + ", NULL, " + data + ", " + data + ", 70, 'P', 'A', 100, 100, 0, 0)");
    // The SET list runs against the stored defaults, so it may build on them, as in `data_emissao
    // = data_emissao - INTERVAL '3 day'`.
    if (!set.empty())
        exec("UPDATE telva_nfe.nota_fiscal SET " + set + " WHERE id_nota_fiscal = " + nota);
    // A key the caller sets, even to NULL, is kept.
    if (set.find("chave_acesso") != std::string::npos)
        return;
    // The key of the document as it stands: its issuer (the company or the other party), month,
    // model, series and number.
    const QStringList parte = QString::fromStdString(scalar(
        "SELECT concat_ws('|', n.emitente, to_char(n.data_emissao, 'YYMM'), n.modelo, trim(n.serie), n.documento,"
        " e.uf, regexp_replace(coalesce(n.cnpj_cpf_dest, e.cpf_cnpj, ''), '[^0-9]', '', 'g'))"
        " FROM telva_nfe.nota_fiscal n LEFT JOIN telva_ven.entidade e ON e.id_entidade = n.id_entidade"
        " WHERE n.id_nota_fiscal = " + nota)).split('|');
    // `concat_ws` skips NULLs, so a missing column such as the entity's state shortens the list
    // and shifts its positions; the key then stays NULL.
    if (parte.size() < 7 || parte[1].isEmpty())
        return;
    const bool propria = parte[0] == "0";
    const std::string chave = accessKey(propria ? "50" : rules::stateCodeOf(parte[5].toStdString()),
                                        parte[1].toStdString(), propria ? "11222333000181" : parte[6].toStdString(),
                                        parte[2].toStdString(), parte[3].toStdString(), parte[4].toStdString());
    exec("UPDATE telva_nfe.nota_fiscal SET chave_acesso = '" + chave + "' WHERE id_nota_fiscal = " + nota);
}

std::string BlocoC::chave(int nota)
{
    return scalar("SELECT chave_acesso FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(nota));
}

void BlocoC::item(int nota, int numero, const std::string& set)
{
    // Item 1 of document 3001 is 300101, an id tests use directly in other tables; numbers from
    // 100 up would run into the next document's ids.
    const std::string id = std::to_string(nota * 100 + numero);
    // Selecting from the document gives the CFOP its direction, and inserts nothing if the
    // document does not exist yet.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms,"
         " base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins) SELECT " + id + ", "
         + std::to_string(nota) + ", " + std::to_string(numero) + ", 601, '601', 'BISCOITO', 'CX', 2, 50, 100, 100,"
         " CASE n.tipo_documento WHEN 1 THEN '6101' ELSE '2101' END, '000', 100, 12, 12, '50', '01', '01'"
         " FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = " + std::to_string(nota));
    if (!set.empty())
        exec("UPDATE telva_nfe.item_nota SET " + set + " WHERE id_item_nota = " + id);
}

std::vector<std::string> BlocoC::codigosEntre(const std::string& from, const std::string& to) const
{
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& code : codesOf(linhas())) {
        // Testing `to` before `from` keeps both ends out; without a closing line the list runs to
        // the end of the file.
        if (inside && code == to)
            break;
        if (inside)
            out.push_back(code);
        if (code == from)
            inside = true;
    }
    return out;
}

void BlocoC::esperaGuia(const std::set<std::string>& semRegras) const
{
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute), RuleOptions{semRegras});
}

}
