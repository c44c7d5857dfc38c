#pragma once

// The printed list of accounting inconsistencies, a banded report on A4 over its pipeline:
// page header "Relação Inconsistências Contabilização" with the company and the period,
// the column titles, one detail line per row with the full description as a memo that
// grows to as many lines as it needs, and a footer with the product's name, the issue date
// and the page number on every page.

#include "platform/report/report.hpp"

#include <QString>

namespace db {
class Query;
}

namespace shell {

class RelatorioInconsistencias {
public:
    // The rows come from `pipeline`, which the caller opens before producing the report.
    explicit RelatorioInconsistencias(db::Query& pipeline);

    report::Report& relatorio() { return m_relatorio; }

    // Texts of the page header, set before production.
    void setEmpresa(const QString& empresa);
    void setPeriodo(const QString& periodo);

    // The product's name in the footer (the installation's setting, as the listing shows it).
    void setProduto(const QString& produto);

private:
    report::Report m_relatorio;
    report::Label* m_empresa = nullptr;
    report::Label* m_periodo = nullptr;
    report::Label* m_produto = nullptr;
};

}
