#pragma once

// GradePaineis: a horizontal control grid over a dataset, one panel per record, a fixed
// number of panels wide and one row high (a horizontal scroll bar beyond that). No
// inserting or deleting.
//
// The rows of every panel are fixed data: a caption (shown once, in a column at the left)
// and either a field of the dataset (its display text) or a control of the window. The
// current record's panel holds those controls, which stay bound to the window's data source
// and so edit the current record; the other panels show each record's texts. Clicking
// another panel moves the dataset to its record (which posts a changed record first).
// onPaintPanel runs for every panel built.
//
// Owns its panels and the caption column; the controls given stay the window's children
// (they come back to a hidden holder of the grid while no record is current). Owns neither
// the source nor the dataset; the source must outlive the grid.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace db {
class DataSource;
class Query;
}

namespace settlement {

class GradePaineis : public QWidget {
    Q_OBJECT

public:
    // The text a control's row shows on a panel that is not current (0-based record).
    using TextoLinha = std::function<QString(db::Query& dados, int registro)>;

    explicit GradePaineis(const QString& name, QWidget* parent = nullptr);
    ~GradePaineis() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return m_fonte; }
    void setColunas(int colunas) { m_colunas = colunas; }
    // The field whose text heads each panel (none: no heading).
    void setCampoTitulo(const QString& campo) { m_campoTitulo = campo; }
    // The heading of each panel in white bold on teal instead of the panel's own colours.
    void setTituloEmDestaque(bool destaque) { m_tituloEmDestaque = destaque; }

    // A row showing a field's display text; `detalhe` (optional) goes beside the caption.
    void adicionaLinha(const QString& legenda, const QString& campo, QLabel* detalhe = nullptr);
    // A row whose text is texto(...) on every panel, the current one too.
    void adicionaTexto(const QString& legenda, TextoLinha texto);
    // A row holding `controle` on the current panel and texto(...) on the others.
    void adicionaControle(const QString& legenda, QWidget* controle, TextoLinha texto);

    int quantidadePaineis() const { return int(m_paineis.size()); }
    QWidget* painel(int registro) const;
    // The text of a row (by caption) on the panel of a record, as the user reads it.
    QString textoPainel(int registro, const QString& legenda) const;

    std::function<void(GradePaineis&)> onPaintPanel;

    // Rebuilds the panels from the dataset now.
    void atualiza();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Linha {
        QString legenda;
        QString campo;
        QLabel* detalhe = nullptr;
        QWidget* controle = nullptr;
        TextoLinha texto;
    };

    void recolheControles();
    QWidget* criaPainel(db::Query& dados, int registro, bool atual);

    db::DataSource* m_fonte = nullptr;
    int m_inscricao = -1;
    int m_colunas = 4;
    QString m_campoTitulo;
    bool m_tituloEmDestaque = false;
    std::vector<Linha> m_linhas;
    std::vector<QWidget*> m_paineis;
    QVBoxLayout* m_legendas;
    QScrollArea* m_rolagem;
    QWidget* m_conteudo;
    QHBoxLayout* m_fila;
    QWidget* m_guarda;
    bool m_atualizando = false;
};

}
