/*
 * Lays out the printed inconsistency list once, in the constructor, and leaves only three texts to
 * be filled in later. The column table drives both the title band and the detail band, so titles
 * and data share their positions. The labels for company, period and product are kept as pointers
 * into the report, and the setters rewrite them before printing.
 */
#include "shell/inconsistencia_relatorio.hpp"

#include <array>

namespace shell {

namespace {

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;  // mm; the description takes what is left of the 190 mm line
};

// The widths add up to 19 + 25 + 28 + 22 + 26 = 120 mm, which leaves 70 mm of the line for the
// description. Widening a column narrows the description by as much.
constexpr std::array<Coluna, 5> colunas = {{
    {"Empresa", "CODIGO_EMPRESA", 19},
    {"Data", "DATA", 25},
    {"Chave", "CHAVE", 28},
    {"Espécie", "ESPECIE", 22},
    {"Documento", "DOCUMENTO", 26},
}};

// In millimetres: A4 is 210 mm wide, so 10 mm on each side leave the 190 mm line.
constexpr double margem = 10.0;

}

RelatorioInconsistencias::RelatorioInconsistencias(db::Query& pipeline)
{
    m_relatorio.setDocumentName(QStringLiteral("Relação Inconsistências Contabilização"));
    m_relatorio.page().setMargins(margem);
    m_relatorio.setQuery(&pipeline);
    // Read after the margins are set, since the printable width depends on them.
    const double largura = m_relatorio.pageHeader().width();

    report::Band& cabecalho = m_relatorio.pageHeader();
    cabecalho.setHeight(22);
    report::Label& titulo =
        cabecalho.addLabel(QStringLiteral("Relação Inconsistências Contabilização"), 0, 0, largura, 7);
    titulo.setAlign(report::Align::Center);
    titulo.setBold(true);
    QFont grande = titulo.effectiveFont(QFont());
    grande.setPointSize(12);
    titulo.setFont(grande);
    m_empresa = &cabecalho.addLabel(QStringLiteral("Empresa: "), 0, 9, largura);
    m_periodo = &cabecalho.addLabel(QStringLiteral("Período: "), 0, 14, largura);

    report::Band& titulos = m_relatorio.columnHeader();
    titulos.setHeight(6);
    report::Band& detalhe = m_relatorio.detail();
    detalhe.setHeight(5);
    // Positions in millimetres, a double because the report engine lays out in them.
    double esquerda = 0;
    // The left edges come out as 0, 19, 44, 72 and 94 mm, and the loop ends with 120 mm, where the
    // description starts.
    for (const Coluna& coluna : colunas) {
        titulos.addLabel(QString::fromUtf8(coluna.titulo), esquerda, 0, coluna.largura).setBold(true);
        detalhe.addDataText(coluna.campo, esquerda, 0, coluna.largura);
        esquerda += coluna.largura;
    }
    titulos.addLabel(QStringLiteral("Descrição"), esquerda, 0, largura - esquerda).setBold(true);
    titulos.addLine(report::LineDirection::Horizontal, 0, 5.5, largura);
    report::Memo& descricao = detalhe.addMemo(esquerda, 0, largura - esquerda);
    // The full text, not the DESCRICAO field that the query cuts at 250 characters.
    descricao.setFieldName("DESCRICAO_ERRO");

    report::Band& rodape = m_relatorio.pageFooter();
    rodape.setHeight(6);
    rodape.addLine(report::LineDirection::Horizontal, 0, 0.5, largura);
    // On the 190 mm line the product has the first 63.3 mm, the issue date ends at about 109.3 mm
    // and the page number starts at 160 mm, so the three do not overlap.
    m_produto = &rodape.addLabel(QString(), 0, 1.5, largura / 3);
    rodape.addLabel(QStringLiteral("Emissão:"), largura / 3, 1.5, 16);
    rodape.addSystemText(report::SystemValue::PrintDate, largura / 3 + 16, 1.5, 30);
    report::SystemText& pagina = rodape.addSystemText(report::SystemValue::PageNumber, largura - 30, 1.5, 30);
    pagina.setFormat(QStringLiteral("Pag.: %1"));
    pagina.setAlign(report::Align::Right);
}

void RelatorioInconsistencias::setEmpresa(const QString& empresa)
{
    // setText replaces the whole label, so the prefix has to be given again.
    m_empresa->setText(QStringLiteral("Empresa: ") + empresa);
}

void RelatorioInconsistencias::setPeriodo(const QString& periodo)
{
    m_periodo->setText(QStringLiteral("Período: ") + periodo);
}

void RelatorioInconsistencias::setProduto(const QString& produto)
{
    m_produto->setText(produto);
}

}
