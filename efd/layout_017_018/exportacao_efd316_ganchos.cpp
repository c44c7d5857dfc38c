// The before-open hooks of the register tree's queries that the window owns: children bound
// to their parent row, and the block K queries' optional criteria.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include "shell/sql_blocks.hpp"

#include <vector>

namespace efd {

namespace {

// Parameter and column are passed separately because the two statements may name the same value
// differently, as CODIGO_PRODUTO and COD_ITEM do for register 1110.
void copia(db::Params& params, const char* param, const db::ResultRow& row, const char* column)
{
    params.byName(param).setValue(row.fieldByName(column).asVariant());
}

// By period (TIPO_DOC_BLOCO_K 0) the criteria A, B, E and F apply; by document the others.
std::string criteriosBlocoK(std::string sql, const db::Variant& tipo_doc_bloco_k)
{
    // The two lists below split these ten names without overlap. A new criterion needs a place
    // here and in the list of its mode; left out here, it would not be switched off for the other
    // mode.
    static const std::vector<std::string> todos{"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D",
                                                "CRITERIO-E", "CRITERIO-F", "CRITERIO-G", "CRITERIO-H",
                                                "CRITERIO-I", "CRITERIO-J"};
    static const std::vector<std::string> porDocumento{"CRITERIO-C", "CRITERIO-D", "CRITERIO-G",
                                                       "CRITERIO-H", "CRITERIO-I", "CRITERIO-J"};
    static const std::vector<std::string> porPeriodo{"CRITERIO-A", "CRITERIO-B", "CRITERIO-E",
                                                     "CRITERIO-F"};
    sql = shell::AlternaBlocoSQL(std::move(sql), todos, false);
    // Null is tested first, so it is not converted and falls to the period mode. Any nonzero
    // number, 2 as much as 1, selects the document mode.
    const bool documento = !tipo_doc_bloco_k.isNull() && tipo_doc_bloco_k.toDouble() != 0;
    return shell::AlternaBlocoSQL(std::move(sql), documento ? porDocumento : porPeriodo, true);
}

}

void TF_ExportacaoEFDOpcoes::Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                                      db::Params& Q_RegistroD197) const
{
    // The parameter holds the value of the row passed in, so the hook has to run again for each
    // D195 row before D197 is opened.
    copia(Q_RegistroD197, "ID_NOTA_FISCAL", Q_RegistroD195, "ID_NOTA_FISCAL");
}

void TF_ExportacaoEFDOpcoes::Q_Registro1110BeforeOpen(const db::ResultRow& Q_Registro1105,
                                                      db::Params& Q_Registro1110) const
{
    // Only the product code changes its name on the way to the child; the other two keep theirs.
    copia(Q_Registro1110, "CODIGO_PRODUTO", Q_Registro1105, "COD_ITEM");
    copia(Q_Registro1110, "ID_CONTAINER", Q_Registro1105, "ID_CONTAINER");
    copia(Q_Registro1110, "ID_APURACAO_ICMS", Q_Registro1105, "ID_APURACAO_ICMS");
}

std::string TF_ExportacaoEFDOpcoes::Q_RegistroK230BeforeOpen(std::string sql,
                                                             const db::Variant& tipo_doc_bloco_k) const
{
    // The block K hooks share one rule, so a change to the criteria reaches all of them.
    return criteriosBlocoK(std::move(sql), tipo_doc_bloco_k);
}

std::string TF_ExportacaoEFDOpcoes::Q_RegistroK260BeforeOpen(std::string sql,
                                                             const db::Variant& tipo_doc_bloco_k) const
{
    return criteriosBlocoK(std::move(sql), tipo_doc_bloco_k);
}

std::string TF_ExportacaoEFDOpcoes::Q_RegistroK290BeforeOpen(std::string sql,
                                                             const db::Variant& tipo_doc_bloco_k) const
{
    return criteriosBlocoK(std::move(sql), tipo_doc_bloco_k);
}

std::string TF_ExportacaoEFDOpcoes::Q_RegistroK291BeforeOpen(std::string sql,
                                                             const db::Variant& tipo_doc_bloco_k) const
{
    return criteriosBlocoK(std::move(sql), tipo_doc_bloco_k);
}

}
