#pragma once

// The settlement book of one settlement row: up to four banded reports, "Registro de Apuração
// do ICMS", "... do IPI", "... do ICMS ST (UF)" (one section per state row) and "... do DIFAL
// (UF)" (one section per DIFAL or FCP row), produced in that order on one continuous run of
// book and sheet numbers (NumeracaoLivro). It reads the database and writes nothing.

#include "platform/db/date_time.hpp"
#include "platform/report/page.hpp"
#include "settlement/livro_numeracao.hpp"

#include <QString>

#include <memory>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace report {
class Report;
}

namespace settlement {

class LivroApuracao {
public:
    struct Parametros {
        db::DateTime dataInicial;
        db::DateTime dataFinal;
        int codigoEmpresa = 0;
        int idApuracao = 0;
        QString dataImpressao;  // as typed
        int livro = 0;
        int folha = 0;
        bool icms = false, ipi = false, st = false, difal = false;
        // The configuration's sheets per book volume (0: never changes) and first sheet of a volume.
        int folhasPorLivro = 0;
        int folhaInicialLivro = 0;
    };

    LivroApuracao(db::Database& base, Parametros parametros);
    ~LivroApuracao();

    // Opens the figures; false when every chosen report has no row (nothing to print).
    bool abre();
    // The chosen reports, in print order; produce them in this order (each continues the
    // numbering of the one before).
    std::vector<report::Report*> relatorios();
    // Produces one of them; the next goes on from its last sheet.
    std::shared_ptr<const report::Pages> produz(report::Report& relatorio);
    // Every chosen report produced, one after the other: the whole book.
    report::Pages paginas();

    // "01/01/2012 a 31/01/2012".
    QString periodo() const;

private:
    struct Relatorio;
    db::Query& consulta(const char* sql);
    // A code summary over the period and company.
    db::Query& consultaResumo(const char* sql);
    void montaIcmsIpi(Relatorio& r, bool ipi);
    void montaEstado(Relatorio& r, bool difal);

    db::Database& m_base;
    Parametros m_p;
    NumeracaoLivro m_numeracao;
    std::vector<std::unique_ptr<db::Query>> m_consultas;
    db::Query* m_relatorio = nullptr;
    db::Query* m_st = nullptr;
    db::Query* m_difal = nullptr;
    std::vector<std::unique_ptr<Relatorio>> m_relatorios;
};

}
