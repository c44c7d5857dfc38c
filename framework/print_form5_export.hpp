#pragma once

// The export operations of TF_Print_Form5, apart from the window: a query's rows as a sheet
// table (as texts, or typed), the file written by its extension, the questions around it.

#include "platform/sheet/table.hpp"

#include <QString>

namespace db {
class Query;
}

namespace report {
class Report;
}

namespace framework {

// Header: display labels of the first `colunas` columns (all when more are asked); cells:
// each record's values as text. Walks the query from its first record and puts it back on
// the record it stood on.
sheet::Table tabelaComoTexto(db::Query& query, int colunas);

// Sheet "Relatório", every column: Float and Numeric as numbers, the integer types as
// integers, Date and DateTime as dates, anything else as the field's display text; nulls
// stay empty.
sheet::Table tabelaTipada(db::Query& query);

// XLS for a path ending with ".xls" (any case), XLSX otherwise. Throws sheet::ExportError.
void gravaPlanilha(const sheet::Table& table, const QString& path);

void gravaPdf(report::Report& report, const QString& path);

// False when the file exists and the user answers No to overwriting it.
bool confirmaSobrescrever(const QString& path);

// Opens the spreadsheet with the desktop's program; when none starts, the warning that no
// spreadsheet program could be started.
void abrePlanilha(const QString& path);

}
