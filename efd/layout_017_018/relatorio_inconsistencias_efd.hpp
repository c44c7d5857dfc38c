#pragma once

// The inconsistencies of an EFD run of layouts 017 and 018, offered after the file is complete:
// participants whose state registration failed, items without NCM, ECF sales of a series no
// fiscal printer carries, entry notes with a rate differential and no adjustment code.
// Q_Inscricao reads what the run put in the scratch lists; with no row nothing is asked;
// otherwise "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?" and,
// on Yes, RB_Inscricao in the preview window (owned by the writer window, released after).
// The report never changes the file. Database and report errors propagate to the run's end
// guard (efd/engine/run.hpp).

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace db {
class Query;
}

namespace report {
class Report;
}

namespace efd::engine {
class RunContext;
}

namespace efd {

inline constexpr char PerguntaInconsistencias[] =
    "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?";

// RB_Inscricao over an open Q_Inscricao: one group per section title (header: the title and
// its column captions over a rule; footer: "Numero de inconsistências encontradas: " and the
// sum of contador between rules), one detail line per row. A4 portrait, margins 6.35 mm.
// Borrows the query.
std::unique_ptr<report::Report> RB_Inscricao(db::Query& Q_Inscricao);

// Reads the report (in the run's state: the run calls it before its commit) with the run's
// company and period, over the layout's text of Q_Inscricao (its sections and its company
// scope; a text shared by several layouts tells them apart by the run value `leiaute`), and
// returns the question and the preview over the rows read; empty when there is none.
std::function<void()> leInconsistenciasEfd(QWidget& janela, engine::RunContext& run, const std::string& sqlInscricao);
// The same with a layout's own question. A text without a company parameter reads the
// companies from the scratch list the run was given.
std::function<void()> leInconsistenciasEfd(QWidget& janela, engine::RunContext& run, const std::string& sqlInscricao,
                                           const std::string& pergunta);

}
