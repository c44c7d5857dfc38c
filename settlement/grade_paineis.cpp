/*
 * Shows a dataset as a row of side-by-side panels, one per record, next to a fixed column of
 * captions. Rows are declared through the adiciona methods; atualiza() discards the panels and
 * builds them anew, on setDataSource() and when the source reports an Active or Record change. The
 * editing controls are single widgets that travel: they wait in the hidden m_guarda, and a rebuild
 * puts them into the current record's panel. A click on another panel moves the dataset, whose
 * change notice brings the next rebuild.
 */
#include "settlement/grade_paineis.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace settlement {

namespace {

constexpr int AlturaLinha = 24;
constexpr int LarguraPainel = 150;
constexpr int LarguraLegendas = 290;

QLabel* rotulo(const QString& texto, QWidget* parent, Qt::Alignment alinhamento)
{
    auto* label = new QLabel(texto, parent);
    label->setFixedHeight(AlturaLinha);
    label->setAlignment(alinhamento | Qt::AlignVCenter);
    return label;
}

}

GradePaineis::GradePaineis(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* legendas = new QWidget(this);
    legendas->setMinimumWidth(LarguraLegendas);
    m_legendas = new QVBoxLayout(legendas);
    m_legendas->setContentsMargins(4, 4, 4, 4);
    m_legendas->setSpacing(2);
    layout->addWidget(legendas);

    m_rolagem = new QScrollArea(this);
    m_rolagem->setWidgetResizable(true);
    m_rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conteudo = new QWidget(m_rolagem);
    m_fila = new QHBoxLayout(m_conteudo);
    m_fila->setContentsMargins(0, 0, 0, 0);
    m_fila->setSpacing(2);
    m_fila->addStretch();
    m_rolagem->setWidget(m_conteudo);
    layout->addWidget(m_rolagem, 1);

    m_guarda = new QWidget(this);
    m_guarda->hide();
    // The heading row of the caption column; the rows go above the closing stretch.
    m_legendas->addWidget(rotulo(QString(), legendas, Qt::AlignLeft));
    m_legendas->addStretch();
}

GradePaineis::~GradePaineis()
{
    // Ends the subscription, whose callback holds this object, and takes the controls out of the
    // panels.
    setDataSource(nullptr);
}

void GradePaineis::setDataSource(db::DataSource* source)
{
    // The old subscription goes first, or two sources would drive the same grid; -1 means there is
    // none.
    if (m_fonte && m_inscricao >= 0)
        m_fonte->unsubscribe(m_inscricao);
    m_fonte = source;
    m_inscricao = -1;
    if (m_fonte)
        m_inscricao = m_fonte->subscribe([this](db::DataChange change, db::Field*) {
            if (change == db::DataChange::Active || change == db::DataChange::Record)
                atualiza();
        });
    atualiza();
}

// Declares the row only: panels already built do not gain it until the next atualiza(). The two
// methods below rely on the new entry being the last one in m_linhas.
void GradePaineis::adicionaLinha(const QString& legenda, const QString& campo, QLabel* detalhe)
{
    m_linhas.push_back({legenda, campo, detalhe, nullptr, {}});
    auto* linha = new QWidget(m_legendas->parentWidget());
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotulo(legenda, linha, Qt::AlignLeft), 1);
    if (detalhe) {
        detalhe->setParent(linha);
        detalhe->setFixedHeight(AlturaLinha);
        layout->addWidget(detalhe);
    }
    m_legendas->insertWidget(m_legendas->count() - 1, linha);
    // Every row stays readable: the grid never squeezes them (a page scrolls instead).
    const int linhas = int(m_linhas.size()) + 1;
    // The extra row is the heading. Three rows need 4 x 26 + 16 = 120 pixels plus the scroll bar.
    setMinimumHeight(linhas * (AlturaLinha + 2) + 16 + m_rolagem->horizontalScrollBar()->sizeHint().height());
}

void GradePaineis::adicionaTexto(const QString& legenda, TextoLinha texto)
{
    adicionaLinha(legenda, QString());
    m_linhas.back().texto = std::move(texto);
}

void GradePaineis::adicionaControle(const QString& legenda, QWidget* controle, TextoLinha texto)
{
    adicionaLinha(legenda, QString());
    m_linhas.back().controle = controle;
    m_linhas.back().texto = std::move(texto);
    controle->setParent(m_guarda);
    controle->setFixedHeight(AlturaLinha);
}

QWidget* GradePaineis::painel(int registro) const
{
    return registro >= 0 && registro < quantidadePaineis() ? m_paineis[std::size_t(registro)] : nullptr;
}

// Rows shown as labels are read back from the panel. A control's row has no label on the current
// panel, so its text is computed by the row's own function. An unknown record or caption gives an
// empty string.
QString GradePaineis::textoPainel(int registro, const QString& legenda) const
{
    QWidget* alvo = painel(registro);
    if (!alvo)
        return {};
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].legenda != legenda)
            continue;
        const QString nome = QStringLiteral("linha%1").arg(i);
        if (auto* label = alvo->findChild<QLabel*>(nome))
            return label->text();
        if (QWidget* controle = m_linhas[i].controle; controle && controle->parentWidget() == alvo) {
            if (m_fonte && m_fonte->dataSet() && m_linhas[i].texto)
                return m_linhas[i].texto(*m_fonte->dataSet(), registro);
        }
    }
    return {};
}

void GradePaineis::recolheControles()
{
    // The controls leave first, because a panel deletes its children and the controls must survive
    // it.
    for (const Linha& linha : m_linhas)
        if (linha.controle)
            linha.controle->setParent(m_guarda);
    for (QWidget* antigo : m_paineis) {
        antigo->hide();
        antigo->removeEventFilter(this);
        // Not deleted at once: a rebuild can start inside a mouse press on one of these panels,
        // while that event is still being handled.
        antigo->deleteLater();
    }
    m_paineis.clear();
}

QWidget* GradePaineis::criaPainel(db::Query& dados, int registro, bool atual)
{
    auto* painel = new QFrame(m_conteudo);
    painel->setObjectName(QStringLiteral("%1_painel%2").arg(objectName()).arg(registro));
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setFixedWidth(LarguraPainel);
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    QString titulo;
    // A field that is missing or not bound leaves the text empty instead of failing. The current
    // record is read through the field itself, the others by record and field index.
    if (!m_campoTitulo.isEmpty())
        if (db::Field* campo = dados.findField(m_campoTitulo.toStdString()); campo && campo->isBound())
            titulo = QString::fromStdString(atual ? campo->displayText() : dados.displayTextAt(registro, campo->index()));
    QLabel* cabecalho = rotulo(titulo, painel, Qt::AlignHCenter);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    if (m_tituloEmDestaque) {
        cabecalho->setAutoFillBackground(true);
        QPalette cores = cabecalho->palette();
        cores.setColor(QPalette::Window, QColor(0, 128, 128));
        cores.setColor(QPalette::WindowText, Qt::white);
        cabecalho->setPalette(cores);
    }
    layout->addWidget(cabecalho);

    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const Linha& linha = m_linhas[i];
        if (linha.controle && atual) {
            linha.controle->setParent(painel);
            layout->addWidget(linha.controle);
            // Qt hides a widget when its parent changes, so it has to be shown again.
            linha.controle->show();
            continue;
        }
        QString texto;
        if (linha.texto) {
            texto = linha.texto(dados, registro);
        } else if (db::Field* campo = dados.findField(linha.campo.toStdString()); campo && campo->isBound()) {
            texto = QString::fromStdString(atual ? campo->displayText() : dados.displayTextAt(registro, campo->index()));
        }
        QLabel* valor = rotulo(texto, painel, linha.texto ? Qt::AlignLeft : Qt::AlignRight);
        // textoPainel() finds the label by this name, which carries the row's index.
        valor->setObjectName(QStringLiteral("linha%1").arg(i));
        layout->addWidget(valor);
    }
    layout->addStretch();
    if (!atual) {
        painel->installEventFilter(this);
        painel->setCursor(Qt::PointingHandCursor);
    }
    painel->setProperty("registro", registro);
    return painel;
}

void GradePaineis::atualiza()
{
    // The row functions and onPaintPanel are callers' code; a change notice raised from there must
    // not start a second rebuild inside this one.
    if (m_atualizando)
        return;
    m_atualizando = true;
    // Clears the flag on every way out, early return and exception included; left set, it would
    // block all later rebuilds.
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{m_atualizando};

    recolheControles();
    db::Query* dados = m_fonte ? m_fonte->dataSet() : nullptr;
    if (!dados || !dados->active() || dados->isEmpty())
        return;
    // recNo() counts from 1, the panels from 0.
    const int atual = dados->recNo() - 1;
    for (int registro = 0; registro < dados->recordCount(); ++registro) {
        QWidget* novo = criaPainel(*dados, registro, registro == atual);
        m_fila->insertWidget(m_fila->count() - 1, novo);
        // Built after the grid may already be on screen.
        novo->show();
        m_paineis.push_back(novo);
        if (onPaintPanel)
            onPaintPanel(*this);
    }
    // Room for m_colunas panels, or fewer when there are fewer records: with 4 columns, 2 records
    // take 2 x 152 + 4 = 308 pixels and 10 records take 612.
    m_rolagem->setMinimumWidth(std::min(m_colunas, std::max(1, dados->recordCount())) * (LarguraPainel + 2) + 4);
}

bool GradePaineis::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_fonte && m_fonte->dataSet()) {
        // Read before the move, since setRecNo() leads to the rebuild that discards this panel.
        // The press is then consumed, not passed on to it.
        const QVariant registro = watched->property("registro");
        if (registro.isValid())
            ui::guarded([&] { m_fonte->dataSet()->setRecNo(registro.toInt() + 1); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}
