#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

// The rules between registers these files do not meet yet:
// - identifiers: the fixture's access keys, CNPJs and registrations are made up: no check digits, and the keys name
//   neither the issuer nor the date, series and number of their document
// - references: block 0 does not list every code the later blocks name yet (0500 has only the CIAP accounts,
//   not those of H010, C170 and D100; items and units of some C170 lines; the texts of C500)
// - settlement: the fixture settles no period from its documents: block E carries the stored settlement rows as
//   they are, not the sums of the analytical lines
namespace {
const efdtest::RuleOptions Regras{{"identifiers", "references", "settlement"}};
}

namespace efdtest {

void BlocoC::nota(int id, int tipo, const std::string& set)
{
    const std::string nota = std::to_string(id);
    const std::string data = "'" + std::to_string(anoDe(leiaute)) + "-01-10'";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, tipo_documento, emitente,"
         " modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe,"
         " valor_total, total_produtos, forma_pagamento, modalidade_frete) VALUES (" + nota + ", " + nota + ", 1, "
         + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1") + ", '55', '1', " + nota
         + ", '50190111222333000181550010000000011000000019', " + data + ", " + data + ", 70, 'P', 'A', 100, 100, 0, 0)");
    if (!set.empty())
        exec("UPDATE telva_nfe.nota_fiscal SET " + set + " WHERE id_nota_fiscal = " + nota);
}

void BlocoC::item(int nota, int numero, const std::string& set)
{
    const std::string id = std::to_string(nota * 100 + numero);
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
        if (inside && code == to)
            break;
        if (inside)
            out.push_back(code);
        if (code == from)
            inside = true;
    }
    return out;
}

void BlocoC::esperaGuia() const
{
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute), Regras);
}

}
