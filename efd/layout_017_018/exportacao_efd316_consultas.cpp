/*
 * Reads the rows behind the option panel and builds the texts of its search dialogs. Each lookup
 * opens its own query and answers an empty optional, or false, when no row fits. A lookup and its
 * search text share one SQL fragment for accounts and for items, so what the dialog offers is what
 * the check accepts; a filter changed in the fragment changes both.
 */
#include "efd/layout_017_018/exportacao_efd316_consultas.hpp"

#include "shell/data_base.hpp"

namespace efd {

namespace {

// Ends inside the WHERE with a line break, so users append "AND" or "ORDER BY" directly. The
// branch rule runs one way: if FILIAL lists company 3 as a branch of company 1, company 3 sees the
// accounts of both, while company 1 sees only its own.
constexpr char ContasDaEmpresa[] =
    "FROM /*PRG# 8819*/ TELVA_FIS.CONTA_CONTABIL\n"
    "WHERE ATIVA = 1\n"
    "  AND (CODIGO_EMPRESA = :codigo_empresa\n"
    "       OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TELVA_FIS.FILIAL\n"
    "                             WHERE CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n";

// Material 125 of type "S" appears as "M125", while a material of another type appears under its
// product's code and is left out if it has no product. A null type satisfies neither IN nor NOT
// IN, so such a material is absent too. The whole union is wrapped as "itens" so that users can
// filter and order on codigo.
constexpr char ItensInventario[] =
    "FROM (SELECT /*PRG# 8819*/ 'M' || CAST(m.codigo_material AS varchar) codigo, m.nome descricao,\n"
    "             m.unidade_medida unidade\n"
    "        FROM telva_mat.material m\n"
    "       WHERE m.tipo_material IN ('M', 'S')\n"
    "      UNION ALL\n"
    "      SELECT p.codigo_produto, p.descricao, p.unidade_medida\n"
    "        FROM telva_mat.material m\n"
    "        JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto\n"
    "       WHERE m.tipo_material NOT IN ('M', 'S')) itens\n";

QString texto(db::Query& query, const char* column)
{
    return QString::fromStdString(query.fieldByName(column).asString());
}

// Expects its parameters already bound, opens the query and reads the first row. The query must
// select all three account columns.
std::optional<ContaContabil> conta(db::Query& query)
{
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return ContaContabil{texto(query, "CONTA"), texto(query, "DESCRICAO"),
                         query.fieldByName("CODIGO_CONTA_CONTABIL").asVariant()};
}

}

// Both keys must match, so a settlement that belongs to another company counts as missing.
bool apuracaoExiste(int idApuracaoIcms, int codigoEmpresa)
{
    shell::ConsultaDataBase query(
        "SELECT 1 FROM /*PRG# 8819*/ TELVA_FIS.APURACAO_ICMS\n"
        "WHERE id_apuracao_icms = :idApuracao AND codigo_empresa = :idEmpresa");
    query.paramByName("idApuracao").setAsInteger(idApuracaoIcms);
    query.paramByName("idEmpresa").setAsInteger(codigoEmpresa);
    query.open();
    return !query.isEmpty();
}

// Does not filter on ATIVA or the company, so an account that has since been made inactive can
// still be shown.
std::optional<ContaContabil> contaPorCodigo(const db::Variant& codigoContaContabil)
{
    shell::ConsultaDataBase query(
        "SELECT DESCRICAO, CONTA, CODIGO_CONTA_CONTABIL\n"
        "FROM /*PRG# 8819*/ TELVA_FIS.CONTA_CONTABIL\n"
        "WHERE CODIGO_CONTA_CONTABIL = :codigo_conta_contabil");
    query.paramByName("codigo_conta_contabil").setValue(codigoContaContabil);
    return conta(query);
}

std::optional<ContaContabil> contaDaEmpresa(int codigoEmpresa, const QString& numero)
{
    // ContasDaEmpresa already holds the WHERE, so the account number is added with AND.
    shell::ConsultaDataBase query(std::string("SELECT DESCRICAO, CONTA, CODIGO_CONTA_CONTABIL\n") +
                                  ContasDaEmpresa + "  AND CONTA = :conta");
    query.paramByName("codigo_empresa").setAsInteger(codigoEmpresa);
    query.paramByName("conta").setAsString(numero.toStdString());
    return conta(query);
}

// Leaves :codigo_empresa for the caller to bind; the window does so through ParametrosDaPesquisa.
QString pesquisaContasDaEmpresa()
{
    return QString("SELECT CONTA \"Conta Contábil\", DESCRICAO \"Descrição\"\n") + ContasDaEmpresa +
           "ORDER BY CONTA";
}

QString pesquisaItensInventario()
{
    return QString("SELECT codigo \"Código\", descricao \"Descrição\", unidade \"Unidade Medida\"\n") +
           ItensInventario + "ORDER BY codigo";
}

std::optional<ItemInventario> itemInventario(const QString& codigo)
{
    shell::ConsultaDataBase query(std::string("SELECT descricao, unidade\n") + ItensInventario +
                                  "WHERE codigo = CAST(:codigo AS varchar)");
    // Blanks around the typed code are dropped before the comparison.
    query.paramByName("codigo").setAsString(codigo.trimmed().toStdString());
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return ItemInventario{texto(query, "descricao"), texto(query, "unidade")};
}

std::optional<TabelaPreco> tabelaPrecoAtiva(long long numeroTabela)
{
    shell::ConsultaDataBase query(
        "SELECT DESCRICAO, SEQUENCIAL_TABELA_PRECO\n"
        "FROM /*PRG# 8819*/ TELVA_VEN.TABELA_PRECO\n"
        "WHERE NUMERO_TABELA = :numero_tabela AND CANCELADO = 0");
    query.paramByName("numero_tabela").setValue(db::Variant(numeroTabela));
    query.open();
    // A table without a description is treated like one that does not exist, so the caller gives
    // the same refusal for both.
    if (query.isEmpty() || query.fieldByName("DESCRICAO").isNull())
        return std::nullopt;
    const db::Field& sequencial = query.fieldByName("SEQUENCIAL_TABELA_PRECO");
    // A null sequence becomes 0, the value the window also uses when it resets the table.
    return TabelaPreco{texto(query, "DESCRICAO"), sequencial.isNull() ? 0 : sequencial.asFloat()};
}

// Has no parameters, so the dialog can open it without a binding hook.
QString pesquisaTabelasPreco()
{
    return "SELECT NUMERO_TABELA \"Número Tabela\", DESCRICAO \"Descrição\"\n"
           "FROM /*PRG# 8819*/ TELVA_VEN.TABELA_PRECO\n"
           "WHERE CANCELADO = 0";
}

}
