#include "shell/inconsistencia_relatorio.hpp"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <array>

namespace shell {

namespace {

// Share of the line width per column; the description takes the rest.
constexpr std::array<double, 6> larguras = {0.08, 0.14, 0.14, 0.12, 0.14, 0.38};
const std::array<QString, 6> titulos = {
    QStringLiteral("Empresa"), QStringLiteral("Data"),      QStringLiteral("Chave"),
    QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição"),
};

class Pagina {
public:
    Pagina(QPainter& painter, const QRect& area, const RelatorioInconsistencias& relatorio)
        : m_painter(painter), m_area(area), m_relatorio(relatorio)
    {
        m_normal = painter.font();
        m_normal.setPointSize(8);
        m_titulo = m_normal;
        m_titulo.setPointSize(12);
        m_titulo.setBold(true);
        m_negrito = m_normal;
        m_negrito.setBold(true);
    }

    int cabecalho(int numero)
    {
        int y = m_area.top();
        m_painter.setFont(m_titulo);
        const int alturaTitulo = QFontMetrics(m_titulo, m_painter.device()).height();
        m_painter.drawText(QRect(m_area.left(), y, m_area.width(), alturaTitulo), Qt::AlignHCenter,
                           QStringLiteral("Relação Inconsistências Contabilização"));
        y += alturaTitulo + alturaLinha() / 2;
        m_painter.setFont(m_normal);
        m_painter.drawText(QPoint(m_area.left(), y + ascent()), QStringLiteral("Empresa: ") + m_relatorio.pplbEmpresa);
        y += alturaLinha();
        m_painter.drawText(QPoint(m_area.left(), y + ascent()), QStringLiteral("Período: ") + m_relatorio.pplbPeriodo);
        y += alturaLinha() * 3 / 2;
        m_painter.setFont(m_negrito);
        int x = m_area.left();
        for (std::size_t c = 0; c < titulos.size(); ++c) {
            m_painter.drawText(QPoint(x, y + ascent()), titulos[c]);
            x += largura(c);
        }
        y += alturaLinha();
        m_painter.drawLine(m_area.left(), y, m_area.right(), y);
        rodape(numero);
        m_painter.setFont(m_normal);
        return y + alturaLinha() / 3;
    }

    // Height of one detail line: the description grows to the lines it needs.
    int altura(const RelatorioInconsistencias::Linha& linha) const
    {
        const QFontMetrics metrics(m_normal, m_painter.device());
        const QRect bounds = metrics.boundingRect(QRect(0, 0, largura(5), 1 << 20), Qt::TextWordWrap,
                                                  linha.descricaoErro);
        return std::max(alturaLinha(), bounds.height());
    }

    void detalhe(int y, const RelatorioInconsistencias::Linha& linha)
    {
        const std::array<const QString*, 6> textos = {&linha.empresa, &linha.data, &linha.chave,
                                                      &linha.especie, &linha.documento, &linha.descricaoErro};
        int x = m_area.left();
        for (std::size_t c = 0; c < textos.size(); ++c) {
            const int flags = c + 1 == textos.size() ? Qt::TextWordWrap : Qt::TextSingleLine;
            m_painter.drawText(QRect(x, y, largura(c) - 4, 1 << 20), flags, *textos[c]);
            x += largura(c);
        }
    }

    int fimDoCorpo() const { return m_area.bottom() - alturaLinha() * 2; }

private:
    void rodape(int numero)
    {
        m_painter.setFont(m_normal);
        const int y = m_area.bottom() - alturaLinha();
        m_painter.drawLine(m_area.left(), y - 2, m_area.right(), y - 2);
        const QRect linha(m_area.left(), y, m_area.width(), alturaLinha());
        m_painter.drawText(linha, Qt::AlignLeft, RelatorioInconsistencias::NomeProduto());
        m_painter.drawText(linha, Qt::AlignHCenter, QStringLiteral("Emissão: ") + m_relatorio.emissao);
        m_painter.drawText(linha, Qt::AlignRight, QStringLiteral("Pag.: ") + QString::number(numero));
    }

    int largura(std::size_t coluna) const { return int(m_area.width() * larguras[coluna]); }
    int alturaLinha() const { return QFontMetrics(m_normal, m_painter.device()).height(); }
    int ascent() const { return QFontMetrics(m_normal, m_painter.device()).ascent(); }

    QPainter& m_painter;
    QRect m_area;
    const RelatorioInconsistencias& m_relatorio;
    QFont m_normal;
    QFont m_titulo;
    QFont m_negrito;
};

}

QString RelatorioInconsistencias::NomeProduto()
{
    return QStringLiteral("Apuração ICMS e IPI");
}

int RelatorioInconsistencias::imprime(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    Pagina pagina(painter, QRect(QPoint(0, 0), area.size()), *this);
    int numero = 1;
    int y = pagina.cabecalho(numero);
    for (const Linha& linha : linhas) {
        const int altura = pagina.altura(linha);
        if (y + altura > pagina.fimDoCorpo() && y > 0) {
            printer.newPage();
            y = pagina.cabecalho(++numero);
        }
        pagina.detalhe(y, linha);
        y += altura;
    }
    painter.end();
    return numero;
}

}
