#pragma once

// The stored inventory of block H (TELVA_FIS.INVENTARIO_EFD): built from the stock of the
// system at a base date (Q_Inventario) and kept per company, period and base date, for the
// writer window's editor and for block H ("Último Processamento").
//
// Storing replaces only the inventory of the same company, period and base date, in one
// transaction (or the caller's): a failure leaves the stored rows as they were, and an
// inventory of another base date of the period stays.

#include "efd/engine/sql_source.hpp"
#include "platform/db/date_time.hpp"

#include <optional>
#include <string>

namespace db {
class Database;
}

namespace efd {

struct ParametrosInventario {
    int codigoEmpresa = 0;
    db::DateTime dataInicial;
    db::DateTime dataFinal;
    db::DateTime dataBase;
    int custo = 0;                        // 0 product cost, 1 average cost, 2 price table, 3 latest entry
    long long sequencialTabelaPreco = 0;  // with custo 2
    std::string situacao = "B";           // "B" leaves inactive materials out, "T" keeps them
    // The layout's lookup of the source query (Q_Inventario) and of the delete before a load
    // (Q_ApagaInventarioEFD, layout 018's when the lookup has none), and the layout code they
    // read as :leiaute; no lookup: layout 018's own queries.
    std::optional<engine::SqlSource> consultas;
    std::string leiaute;
};

// The inclusion option of the window ("Opção de Inclusão").
enum class OpcaoInclusao { ValoresDoSistema = 0, UltimoProcessamento = 1, Vazio = 2 };

// Stores the values of the system (Vazio: stores nothing) in place of the inventory of the
// same base date; returns the rows stored.
int gravaInventario(db::Database& database, const ParametrosInventario& parametros, OpcaoInclusao opcao);

// Rows stored for the company, period and base date.
int itensGuardados(db::Database& database, const ParametrosInventario& parametros);

// The text of a query of the stored inventory (":/efd/layout_017_018/<name>.sql").
std::string sqlInventario(const char* name);

}
