/*
 * Holds the rules for adjustment items of tax settlements: the family a type text belongs to, the
 * table and sequence of that family, and the class of a detail text. These functions keep no state
 * and match Portuguese phrases, accents included, so a changed caption changes the result. The
 * database functions get their SQL by key from sql::texto and bind the ids as parameters.
 * pesquisaHistorico joins both sides, turning family and class into a search statement.
 */
#include "settlement/ajustes_apuracao.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "shell/data_base.hpp"

#include <stdexcept>

namespace settlement::ajustes {

// The first match wins, so the order of the tests matters. ST is also found inside words: "Ajuste
// IPI" becomes "AJUSTE IPI", which contains ST, and gives Ipi only because IPI is tested earlier.
// A text with both ICMS and ST is Icms.
std::optional<Familia> familiaDoTipo(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QStringLiteral("ICMS")))
        return Familia::Icms;
    if (t.contains(QStringLiteral("FEEF")))
        return Familia::Feef;
    if (t.contains(QStringLiteral("IPI")))
        return Familia::Ipi;
    if (t.contains(QStringLiteral("ST")))
        return Familia::St;
    if (t.contains(QStringLiteral("DIFAL")) || t.contains(QStringLiteral("FCP")))
        return Familia::Difal;
    return std::nullopt;
}

Tabela tabela(Familia familia)
{
    switch (familia) {
    case Familia::Icms:
        return {"Ajustes_ICMS", "Ajustes_ICMS", "id_apuracao_icms_item", "telva_fis.sq_apuracao_icms_item",
                "id_apuracao_icms"};
    // Feef shares the item key, sequence and settlement key of Icms; only the first two names
    // differ.
    case Familia::Feef:
        return {"Ajustes_FEEF", "Ajustes_FEEF", "id_apuracao_icms_item", "telva_fis.sq_apuracao_icms_item",
                "id_apuracao_icms"};
    case Familia::Ipi:
        return {"Ajustes_IPI", "Ajustes_IPI", "id_apuracao_ipi_item", "telva_fis.sq_apuracao_ipi_item",
                "id_apuracao_ipi"};
    case Familia::St:
        return {"Ajustes_ST", "Ajustes_ST", "id_apuracao_icms_st_item", "telva_fis.sq_apuracao_icms_st_item",
                "id_apuracao_icms_st"};
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case Familia::Difal:
        break;
    }
    return {"Ajustes_DIFAL", "Ajustes_DIFAL", "id_apuracao_difal_item", "telva_fis.sq_apuracao_difal_item",
            "id_apuracao_difal"};
}

bool extraApuracao(const QString& detalhe)
{
    return detalhe.contains(QStringLiteral("Valores recolhidos ou a recolher extra-apuração"));
}

// The letter follows the side named in the phrase, also for a reversal: "Estorno de Créditos" is C
// with estorno 1, not D. The first phrase found decides, so a detail with both "Outros Débitos"
// and the extra-settlement phrase is plain D. Text without a known phrase is E.
Classe classeDoDetalhe(const QString& detalhe)
{
    if (detalhe.contains(QStringLiteral("Outros Débitos")))
        return {'D', 0, 0};
    if (detalhe.contains(QStringLiteral("Estorno de Créditos")))
        return {'C', 1, 0};
    if (detalhe.contains(QStringLiteral("Outros Créditos")))
        return {'C', 0, 0};
    if (detalhe.contains(QStringLiteral("Estorno de Débitos")))
        return {'D', 1, 0};
    if (extraApuracao(detalhe))
        return {'D', 0, 1};
    return {'E', 0, 0};
}

// Throws instead of returning null, so callers can use the reference without a test.
db::Database& baseDoModulo()
{
    db::Database* base = db::Database::find(shell::DataBaseName);
    if (!base)
        throw std::runtime_error("settlement: no database \"Data_Base\"");
    return *base;
}

bool apuracaoEmAberto(db::Database& base, Familia familia, int idApuracao, int codigoEmpresa)
{
    db::Query q(base);
    q.setSql(sql::texto("AjusteApuracaoEmAberto"));
    // Icms, Feef and Ipi share the value APURACAO; only St and Difal have their own.
    q.paramByName("FAMILIA").setAsString(familia == Familia::St      ? "ST"
                                         : familia == Familia::Difal ? "DIFAL"
                                                                     : "APURACAO");
    q.paramByName("ID_APURACAO").setAsInteger(idApuracao);
    q.paramByName("CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
    q.open();
    // Zero in the first field means open; another number means not open.
    return q.fields(0).asInteger() == 0;
}

// Gives 0 when the query finds no row, so callers must read 0 as no settlement.
int apuracaoDoSt(db::Database& base, int idApuracaoSt)
{
    db::Query q(base);
    q.setSql(sql::texto("AjusteSettlementDoSt"));
    q.paramByName("ID_APURACAO_ICMS_ST").setAsInteger(idApuracaoSt);
    q.open();
    return q.isEmpty() ? 0 : q.fields(0).asInteger();
}

bool historicoRepetidoNaParcial(db::Database& base, int idApuracao, long long idItem, long long idHistorico)
{
    db::Query q(base);
    q.setSql(sql::texto("AjusteHistoricoNaParcial"));
    q.paramByName("ID_APURACAO").setAsInteger(idApuracao);
    q.paramByName("ID_APURACAO_ICMS_ITEM").setAsLargeInt(idItem);
    q.paramByName("ID_HISTORICO").setAsLargeInt(idHistorico);
    q.open();
    return q.fields(0).asInteger() > 0;
}

void excluiCopiasDaParcial(db::Database& base, long long idItem)
{
    db::Query q(base);
    q.setSql(sql::texto("AjusteExcluiCopias"));
    q.paramByName("ID_APURACAO_ICMS_ITEM").setAsLargeInt(idItem);
    q.execSql();
}

// Only an origin of exactly "U" forbids the detailing; an item without a row allows it.
bool itemPermiteDetalhamento(db::Database& base, long long idItem)
{
    db::Query q(base);
    q.setSql(sql::texto("AjusteOrigem"));
    q.paramByName("ID_APURACAO_ICMS_ITEM").setAsLargeInt(idItem);
    q.open();
    return q.isEmpty() || q.fields(0).asString() != "U";
}

namespace {

// The search goes on behind the inserted value, so a value that contains the mark is not replaced
// again. With mark {X} and value 1, "a{X}b{X}" becomes "a1b{X}", the search resumes at 2, and the
// result is "a1b1". The mark must not be empty: an empty one is found at every position and the
// loop would not end.
std::string substitui(std::string texto, const std::string& marca, const std::string& valor)
{
    for (auto at = texto.find(marca); at != std::string::npos; at = texto.find(marca, at + valor.size()))
        texto.replace(at, marca.size(), valor);
    return texto;
}

}

std::string pesquisaHistorico(Familia familia, const QString& detalhe)
{
    // This text is returned as it is, without marks filled in. "Outros Débitos" is excluded
    // because classeDoDetalhe tests it before the extra-settlement phrase.
    if (familia != Familia::Ipi && extraApuracao(detalhe) && !detalhe.contains(QStringLiteral("Outros Débitos")))
        return sql::texto("PesquisaHistoricoAjusteExtra");
    // For Icms, "Estorno de Créditos" gives C and 1, so {TIPO} becomes C and {ESTORNO} becomes 1.
    Classe classe = classeDoDetalhe(detalhe);
    if (familia == Familia::Ipi && classe.extraApuracao) // IPI has no extra-settlement kind
        classe = {'E', 0, 0};
    std::string texto = sql::texto(familia == Familia::Ipi ? "PesquisaHistoricoIpi" : "PesquisaHistoricoAjuste");
    // Only the letters D, C, E and the digits 0 and 1 go in.
    texto = substitui(texto, "{TIPO}", std::string(1, classe.tipo));
    return substitui(texto, "{ESTORNO}", classe.estorno ? "1" : "0");
}

// The codes do not form ranges: 219 gives Q25, 220 gives Q28, and 222 has no table and gives an
// empty string. A new code therefore needs a case of its own.
QString tipoTabelaRessarcimento(long long codSubItem)
{
    switch (codSubItem) {
    case 218: case 219: case 704: case 705: case 706: case 707: case 729: case 730:
        return QStringLiteral("Q25");
    case 210: case 211:
        return QStringLiteral("Q26");
    case 701: case 702:
        return QStringLiteral("Q27");
    case 220: case 221: case 223: case 740: case 741: case 744: case 745:
        return QStringLiteral("Q28");
    default:
        return QString();
    }
}

// Only Icms looks at the detail; St and Difal share the default. The result is a string literal,
// so callers may keep the pointer and must not free it.
const char* verificacaoHistorico(Familia familia, const QString& detalhe)
{
    switch (familia) {
    case Familia::Icms:
        return extraApuracao(detalhe) ? "AjusteHistoricoIcmsExtra" : "AjusteHistoricoIcms";
    case Familia::Feef:
        return "AjusteHistoricoFeef";
    case Familia::Ipi:
        return "AjusteHistoricoIpi";
    default:
        return "AjusteHistoricoEstado";
    }
}

}
