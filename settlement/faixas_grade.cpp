/*
 * Draws a row of column-group titles that lines up with the grid it belongs to. aplica() flattens
 * the bands into one column list for the grid and keeps, per band, the first and last index in
 * that list; the other methods work from these ranges. No position is stored: retangulo() reads it
 * from the grid's header at each paint, and the header and scroll signals merely ask for a
 * repaint.
 */
#include "settlement/faixas_grade.hpp"

#include "platform/ui/data_grid.hpp"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <climits>

namespace settlement {

FaixasGrade::FaixasGrade(ui::DataGrid& grade, QWidget* parent)
    : QWidget(parent), m_grade(grade)
{
    setObjectName(grade.objectName() + QStringLiteral("_faixas"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHeaderView* cabecalho = grade.horizontalHeader();
    const auto repinta = [this] { update(); };
    connect(cabecalho, &QHeaderView::sectionResized, this, repinta);
    connect(cabecalho, &QHeaderView::sectionMoved, this, repinta);
    connect(cabecalho, &QHeaderView::geometriesChanged, this, repinta);
    connect(grade.horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
}

void FaixasGrade::aplica(std::vector<Faixa> faixas)
{
    m_faixas.clear();
    m_campos.clear();
    std::vector<ui::GridColumn> colunas;
    for (Faixa& faixa : faixas) {
        // The range starts empty, with ultima one below primeira, and grows by one per column.
        // Bands of 2 and 3 columns give 0 to 1 and 2 to 4; a band without columns keeps its empty
        // range, which the loops skip.
        Trecho trecho{faixa.titulo, int(colunas.size()), int(colunas.size()) - 1};
        for (ui::GridColumn& coluna : faixa.colunas) {
            // The name has to be copied before the column is moved away.
            m_campos.push_back(coluna.fieldName);
            colunas.push_back(std::move(coluna));
            ++trecho.ultima;
        }
        m_faixas.push_back(trecho);
    }
    m_grade.setColumns(std::move(colunas));
    update();
}

QString FaixasGrade::titulo(int faixa) const
{
    return faixa >= 0 && faixa < quantidade() ? m_faixas[std::size_t(faixa)].titulo : QString();
}

QString FaixasGrade::faixaDoCampo(const QString& campo) const
{
    for (const Trecho& trecho : m_faixas)
        for (int coluna = trecho.primeira; coluna <= trecho.ultima; ++coluna)
            if (m_campos[std::size_t(coluna)].compare(campo, Qt::CaseInsensitive) == 0)
                return trecho.titulo;
    return {};
}

QRect FaixasGrade::retangulo(int faixa) const
{
    if (faixa < 0 || faixa >= quantidade())
        return {};
    const Trecho& trecho = m_faixas[std::size_t(faixa)];
    const QHeaderView* cabecalho = m_grade.horizontalHeader();
    // The grid's columns start at its viewport, which a frame and a row header push right.
    const int origem = m_grade.viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    // These extremes stay crossed when no visible column is found, which the test after the loop
    // turns into an empty rectangle.
    int esquerda = INT_MAX;
    int direita = INT_MIN;
    for (int coluna = trecho.primeira; coluna <= trecho.ultima && coluna < cabecalho->count(); ++coluna) {
        if (m_grade.isColumnHidden(coluna))
            continue;
        const int inicio = cabecalho->sectionViewportPosition(coluna);
        esquerda = std::min(esquerda, inicio);
        direita = std::max(direita, inicio + cabecalho->sectionSize(coluna));
    }
    if (esquerda >= direita)
        return {};
    const QRect area(origem + esquerda, 0, direita - esquerda, height());
    // Columns scrolled out of the viewport leave their band at its edge.
    const QRect visivel(origem, 0, m_grade.viewport()->width(), height());
    return area.intersected(visivel);
}

QSize FaixasGrade::sizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

void FaixasGrade::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    for (int faixa = 0; faixa < quantidade(); ++faixa) {
        const QRect area = retangulo(faixa);
        if (area.isEmpty())
            continue;
        pintor.fillRect(area, palette().color(QPalette::Button));
        pintor.setPen(palette().color(QPalette::Mid));
        // drawRect with a thin pen covers one pixel more than the rectangle's size, hence the -1.
        pintor.drawRect(area.adjusted(0, 0, -1, -1));
        pintor.setPen(palette().color(QPalette::ButtonText));
        pintor.drawText(area.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
                        fontMetrics().elidedText(titulo(faixa), Qt::ElideRight, area.width() - 6));
    }
}

}
