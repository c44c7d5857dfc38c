#pragma once

// The adjustment entries of a settlement apart from their windows: which table a list of
// entries works on, which history codes a kind takes, and the checks and clean-ups the lists
// run. The windows (TF_ApuracaoICMSCadHistorico and its editor) call these.

#include <QString>

#include <optional>
#include <string>

namespace db {
class Database;
}

namespace settlement::ajustes {

// The tables of a list's type: ICMS and FEEF share the ICMS items, DIFAL and FCP the DIFAL items.
enum class Familia { Icms, Feef, Ipi, St, Difal };

// The type, upper-cased, tested in this order: "ICMS", "FEEF", "IPI", "ST", "DIFAL" or "FCP".
std::optional<Familia> familiaDoTipo(const QString& tipo);

// The statements and key of a family's entries.
struct Tabela {
    const char* consulta;    // the list's query
    const char* prefixo;     // of its update statements (<prefixo>_Insert, _Modify, _Delete)
    const char* chave;       // the entry key
    const char* sequencia;   // that key's sequence
    const char* pai;         // the parent column, which receives the list's parent key
};
Tabela tabela(Familia familia);

// The history codes a list shows: TIPO, ESTORNO and EXTRA_APURACAO, by the first kind text the
// list's title contains ("Deduções" when none).
struct Classe {
    char tipo = 'E';
    int estorno = 0;
    int extraApuracao = 0;
};
Classe classeDoDetalhe(const QString& detalhe);
bool extraApuracao(const QString& detalhe);

// The module's connection ("Data_Base").
db::Database& baseDoModulo();

// Whether the settlement that owns a list's entries is still open (no closing user and date).
bool apuracaoEmAberto(db::Database& base, Familia familia, int idApuracao, int codigoEmpresa);

// The settlement of an ICMS-ST row (0 when there is none).
int apuracaoDoSt(db::Database& base, int idApuracaoSt);

// Another ICMS entry of idApuracao with the history code, when idApuracao is a partial
// settlement (a code is used once in a partial, whatever the kind).
bool historicoRepetidoNaParcial(db::Database& base, int idApuracao, long long idItem, long long idHistorico);

// Deletes the principal's copies of a partial's entry; inside the caller's transaction.
void excluiCopiasDaParcial(db::Database& base, long long idItem);

// Whether an entry may carry documents and additional information: every entry but the fund's
// own (origin 'U'); an entry not yet stored may.
bool itemPermiteDetalhamento(db::Database& base, long long idItem);

// The GIA table of a reimbursement by the subitem of the entry's history times 100 (218 for
// 2.18): "Q25", "Q26", "Q27", "Q28", or empty for a subitem outside the four lists.
QString tipoTabelaRessarcimento(long long codSubItem);

// The statement of the history search of a family and kind (the kind's letters are constants).
std::string pesquisaHistorico(Familia familia, const QString& detalhe);
// The statement that checks a typed history code of a family and kind.
const char* verificacaoHistorico(Familia familia, const QString& detalhe);

}
