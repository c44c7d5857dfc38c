/*
 * Lets the user compose selection criteria row by row and turns them into a filter on a caller's
 * query. The rows live in Q_Criterio, which the edit controls, the navigator and the grid share
 * through DS_Criterio. Filtro is the entry point: it shows the dialog, collects the rows, has
 * MontaFiltro build the statement and its bound values, and tries them on a separate query. Only
 * after that does it change and reopen the caller's query. The caller's parameters are kept aside
 * before the dialog, set again on both queries and forgotten when Filtro ends.
 */
#include "framework/filtro_global2.hpp"

#include "framework/global_form5.hpp"
#include "framework/sql_where.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// Yields no rows, only five text columns of fixed width: 30 characters for campo, 40 for each
// value. CopiaCriterios goes by their order, the controls by their names.
constexpr char sqlCriterio[] =
    "SELECT CAST(RPAD(' ', 2) AS CHAR(2)) conector, CAST(RPAD(' ', 30) AS CHAR(30)) campo,\n"
    "       CAST(RPAD(' ', 15) AS CHAR(15)) operador, CAST(RPAD(' ', 40) AS CHAR(40)) valor1,\n"
    "       CAST(RPAD(' ', 40) AS CHAR(40)) valor2\n"
    "FROM dual\n"
    "WHERE 1 = 0";

// CHAR columns can come back padded with blanks, so comparing with NULO or ENTRE needs the trimmed
// text.
QString trimmedText(const db::Field& field)
{
    return QString::fromStdString(field.asString()).trimmed();
}

// Runs a dialog handler when a value edit is clicked, double-clicked or entered.
class ClickHook : public QObject {
public:
    // The watched widget becomes the parent, so Qt deletes the hook with it and the plain new in
    // the dialog's constructor needs no other owner.
    ClickHook(QWidget& widget, std::function<void()> handler)
        : QObject(&widget), m_handler(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::FocusIn)
            ui::guarded(m_handler);
        // False passes the event on to the widget; otherwise a click would no longer place the
        // text cursor.
        return false;
    }

private:
    std::function<void()> m_handler;
};

}

void PreparaCriterios(db::Query& criterio, db::UpdateSql& upd)
{
    // The update statements below are nothing but SQL comments that make the query editable. The
    // rows stay in the cache, and nothing is written to a table.
    criterio.setSql(sqlCriterio);
    upd.modifySql().setText("/* inserido para permitir alterar */");
    upd.insertSql().setText("/* inserido para permitir inserir */");
    upd.deleteSql().setText("/* inserido para permitir excluir */");
    criterio.setUpdateObject(&upd);
    criterio.setCachedUpdates(true);
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("F_FiltroGlobal2");
    setWindowTitle("Filtro");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    resize(720, 360);

    PreparaCriterios(Q_Criterio, Upd_Criterio);
    Q_Criterio.afterInsert = [this](db::Query&) { Q_CriterioAfterInsert(); };
    // The operator differs from row to row, and with it which value may be typed, so a move to
    // another row sets both edits again.
    Q_Criterio.afterScroll = [this](db::Query&) {
        DBEdit1Click();
        DBEdit2Click();
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PainelFerramentas panel = criaPainelFerramentas(*this, *layout);
    B_OK = adicionaBotao(*panel.ToolBar1, "B_OK", "&OK", {});
    B_Cancela = adicionaBotao(*panel.ToolBar1, "B_Cancela", "&Cancela", {});

    auto* title = new QLabel("Critério de Seleção", this);
    title->setObjectName("Label4");
    title->setContentsMargins(8, 6, 8, 0);
    layout->addWidget(title);

    DBCtrlGrid1 = new QWidget(this);
    DBCtrlGrid1->setObjectName("DBCtrlGrid1");
    auto* row = new QGridLayout(DBCtrlGrid1);
    row->setContentsMargins(8, 4, 8, 4);
    const auto heading = [&](const char* name, const QString& text, int column) {
        auto* label = new QLabel(text, DBCtrlGrid1);
        label->setObjectName(name);
        row->addWidget(label, 0, column);
    };
    heading("Label1", "Campo", 1);
    heading("Label2", "Operador", 2);
    heading("Label3", "Valor", 3);
    const auto combo = [&](const char* name, const char* field, const QStringList& items, int column) {
        auto* box = new ui::DBComboBox(DBCtrlGrid1);
        box->setObjectName(name);
        box->setItems(items);
        box->setDataSource(&DS_Criterio);
        box->setDataField(field);
        row->addWidget(box, 1, column);
        return box;
    };
    DBComboBox3 = combo("DBComboBox3", "CONECTOR", {"E", "OU"}, 0);
    DBComboBox1 = combo("DBComboBox1", "CAMPO", {}, 1);
    DBComboBox1->setMinimumWidth(160);
    // NULO, ENTRE and IGUAL are also compared or assigned as literals in the methods below;
    // changing one here means changing it there too.
    DBComboBox2 = combo("DBComboBox2", "OPERADOR",
                        {"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO",
                         "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"},
                        2);
    const auto edit = [&](const char* name, const char* field, int column) {
        auto* line = new ui::DBEdit(DBCtrlGrid1);
        line->setObjectName(name);
        line->setDataSource(&DS_Criterio);
        line->setDataField(field);
        row->addWidget(line, 1, column);
        return line;
    };
    DBEdit1 = edit("DBEdit1", "VALOR1", 3);
    DBEdit2 = edit("DBEdit2", "VALOR2", 4);
    row->setColumnStretch(3, 1);
    row->setColumnStretch(4, 1);
    layout->addWidget(DBCtrlGrid1);

    criaNavegador();
    layout->addWidget(DBNavigator1);

    GridCriterios = new ui::DataGrid(this);
    GridCriterios->setObjectName("GridCriterios");
    GridCriterios->setReadOnly(true);
    GridCriterios->setDataSource(&DS_Criterio);
    const auto column = [](const char* field, const char* caption, int width) {
        ui::GridColumn c;
        c.fieldName = field;
        c.caption = caption;
        c.width = width;
        return c;
    };
    GridCriterios->setColumns({column("CONECTOR", "E/OU", 50), column("CAMPO", "Campo", 180),
                               column("OPERADOR", "Operador", 110), column("VALOR1", "Valor", 170),
                               column("VALOR2", "Valor final", 170)});
    layout->addWidget(GridCriterios, 1);

    connect(B_OK, &QToolButton::clicked, this, ui::guard([this] { B_OK1Click(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guard([this] { B_Cancela1Click(); }));
    // Qt emits activated only when the user picks an entry, so scrolling to another row does not
    // clear that row's values.
    connect(DBComboBox2, &QComboBox::activated, this, ui::guard([this] { DBComboBox2Change(); }));
    new ClickHook(*DBEdit1, [this] { DBEdit1Click(); });
    new ClickHook(*DBEdit2, [this] { DBEdit2Click(); });
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::criaNavegador()
{
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName("DBNavigator1");
    auto* row = new QHBoxLayout(DBNavigator1);
    row->setContentsMargins(8, 0, 8, 4);
    const auto button = [&](const char* name, const QString& caption, const QString& hint,
                            std::function<void()> action) {
        auto* b = new QToolButton(DBNavigator1);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, ui::guard(std::move(action)));
    };
    // Moving, appending and deleting need an open query, so each navigator button opens it first
    // if necessary.
    const auto open = [this] {
        if (!Q_Criterio.active())
            Q_Criterio.open();
    };
    button("nbFirst", "|<", "Primeiro critério", [this, open] { open(); Q_Criterio.first(); });
    button("nbPrior", "<", "Critério anterior", [this, open] { open(); Q_Criterio.prior(); });
    button("nbNext", ">", "Próximo critério", [this, open] { open(); Q_Criterio.next(); });
    button("nbLast", ">|", "Último critério", [this, open] { open(); Q_Criterio.last(); });
    button("nbInsert", "+", "Novo critério", [this, open] { open(); Q_Criterio.append(); });
    button("nbDelete", "-", "Exclui o critério", [this, open] {
        open();
        // A row still being inserted is cancelled instead of deleted. It is tested apart from
        // isEmpty, because a new row that is not yet posted may be the only one there is; with no
        // row at all the button does nothing.
        if (!Q_Criterio.isEmpty() || Q_Criterio.state() == db::DataSetState::Insert)
            Q_Criterio.state() == db::DataSetState::Insert ? Q_Criterio.cancel() : Q_Criterio.deleteRecord();
    });
    row->addStretch(1);
}

QString TF_FiltroGlobal2::operadorAtual() const
{
    const db::Field* field = Q_Criterio.findField("OPERADOR");
    // Without the field the text is empty, which counts as neither NULO nor ENTRE: the first edit
    // is then writable and the second locked.
    return field ? trimmedText(*field) : QString();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_Criterio.fieldByName("CONECTOR").setAsString("E");
    Q_Criterio.fieldByName("OPERADOR").setAsString("IGUAL");
    // CampoDefault is empty until Filtro sets it to the first column of the filtered query, so
    // rows that CopiaCriterios appends beforehand get no default field.
    if (trimmedText(Q_Criterio.fieldByName("CAMPO")).isEmpty())
        Q_Criterio.fieldByName("CAMPO").setAsString(CampoDefault.toStdString());
    // Assigning the operator in code does not fire activated, so the edits are set here: IGUAL
    // leaves the first writable and locks the second.
    DBEdit1Click();
    DBEdit2Click();
}

void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString operador = operadorAtual();
    // If the row cannot be put into edit, nothing is cleared.
    if (!DS_Criterio.edit())
        return;
    // Drops the values that the new operator does not use: NULO clears both, ENTRE keeps both, the
    // others clear only VALOR2. Going from ENTRE with 10 and 20 to MAIOR leaves 10.
    if (operador == "NULO")
        Q_Criterio.fieldByName("VALOR1").clear();
    if (operador != "ENTRE")
        Q_Criterio.fieldByName("VALOR2").clear();
    DBEdit1Click();
    DBEdit2Click();
}

void TF_FiltroGlobal2::DBEdit1Click()
{
    const bool nulo = operadorAtual() == "NULO";
    // Read-only, not disabled: the edit still receives clicks and focus, which ClickHook needs to
    // run this check again.
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click()
{
    const bool entre = operadorAtual() == "ENTRE";
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OK1Click()
{
    // Only ends the modal run. The criteria are checked in Filtro after showModal returns, so to
    // correct rejected ones the user has to start the filter again.
    setModalResult(ui::ModalResult::Ok);
}

void TF_FiltroGlobal2::B_Cancela1Click()
{
    setModalResult(ui::ModalResult::Cancel);
}

bool TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    // The query has to be open, as its fields supply the list of columns to choose from.
    if (!MTable.active())
        MTable.open();
    QStringList columns;
    for (int i = 0; i < MTable.fieldCount(); ++i)
        columns << QString::fromStdString(MTable.fields(i).fieldName());
    DBComboBox1->setItems(columns);
    CampoDefault = columns.isEmpty() ? QString() : columns.first();

    // Two parallel vectors, matched by index. They are filled before the SQL is replaced, since
    // restauraParametros sets the values again by name on the new statement.
    ParametersValues.clear();
    ParametersNames.clear();
    for (int i = 0; i < MTable.params().count(); ++i) {
        ParametersNames.push_back(MTable.params()[i].name());
        ParametersValues.push_back(MTable.params()[i].value());
    }
    // Empties both vectors on every way out, including the early returns and the Abort, so no
    // values linger for a later call.
    struct Clear {
        std::vector<db::Variant>& values;
        std::vector<std::string>& names;
        ~Clear()
        {
            values.clear();
            names.clear();
        }
    } clear{ParametersValues, ParametersNames};
    const std::vector<std::string> working = MTable.sql().lines();

    if (!Q_Criterio.active())
        Q_Criterio.open();
    Q_Criterio.first();
    // Turns true only after the caller's query has been reopened with the filter; every earlier
    // exit leaves it false.
    OK = false;
    if (showModal() != ui::ModalResult::Ok)
        return false;
    // Settles a row still being typed, so that the loop below reads it with the others.
    Q_Criterio.checkBrowseMode();

    std::vector<Criterio> criterios;
    for (Q_Criterio.first(); !Q_Criterio.eof(); Q_Criterio.next())
        criterios.push_back({Q_Criterio.fieldByName("CONECTOR").asString(),
                             Q_Criterio.fieldByName("CAMPO").asString(),
                             Q_Criterio.fieldByName("OPERADOR").asString(),
                             Q_Criterio.fieldByName("VALOR1").asString(),
                             Q_Criterio.fieldByName("VALOR2").asString()});
    Q_Criterio.first();

    // Ties a criterion's column to a field of the caller's query and hands back that field's own
    // name and type, not the text in the criterion. A name without a bound field raises
    // FieldNotFound.
    const FiltroMontado filtro = MontaFiltro(working, criterios, [&MTable](std::string_view name) {
        db::Field* field = MTable.findField(name);
        if (!field || !field->isBound())
            throw db::FieldNotFound(std::string(name));
        return ColunaConsulta{field->fieldName(), tipoDaColuna(*field)};
    });
    if (filtro.estado == EstadoFiltro::DataInvalida) {
        ui::dialogs().messageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", ui::MessageKind::Error,
                                 ui::MessageButton::Ok);
        // An invalid date leaves by exception and not by false, so code after the call in the
        // caller does not run either.
        throw ui::Abort();
    }

    std::vector<std::string> test = filtro.sql;
    // The added false condition is there to keep the trial from fetching data. The ORDER BY lines
    // are held back until the final statement, because no condition may follow them.
    test.push_back(criterios.empty() ? "WHERE 1 = 0" : "AND 1 = 0");
    // The trial runs only when the state is Pronto. MTable's SQL and parameters are untouched up
    // to here, so a rejection leaves the list with the filter it had.
    if (filtro.estado != EstadoFiltro::Pronto || !TestaCriterio(MTable, test, filtro.valores)) {
        ui::dialogs().messageDlg("Erro no Critério de Seleção!", ui::MessageKind::Error, ui::MessageButton::Ok);
        return false;
    }

    std::vector<std::string> lines = filtro.sql;
    lines.insert(lines.end(), filtro.orderBy.begin(), filtro.orderBy.end());
    // Order matters: the new text first, then the parameters, which are looked up by name in it,
    // then the open.
    MTable.sql().setLines(lines);
    restauraParametros(MTable, filtro.valores);
    MTable.open();
    OK = true;
    return true;
}

// The main query's own parameters get their kept values back by name (a previous filter's
// values are left behind with its clause), then the new clause's values.
void TF_FiltroGlobal2::restauraParametros(db::Query& query, const ValoresLigados& valores)
{
    for (std::size_t i = 0; i < ParametersNames.size() && i < ParametersValues.size(); ++i)
        if (db::Param* param = query.params().find(ParametersNames[i]))
            param->setValue(ParametersValues[i]);
    // Set last, so a filter value wins over a kept one of the same name.
    for (const ValorLigado& valor : valores)
        query.paramByName(valor.nome).setValue(valor.valor);
}

bool TF_FiltroGlobal2::TestaCriterio(db::Query& MTable, const std::vector<std::string>& lines,
                                     const ValoresLigados& valores)
{
    QryTeste.close();
    // Uses the caller's database, so the trial runs inside the transaction the caller may hold
    // there.
    QryTeste.setDatabase(MTable.database());
    QryTeste.sql().setLines(lines);
    restauraParametros(QryTeste, valores);
    // A failed statement would end the caller's open transaction on this server: the test runs
    // inside a savepoint of it.
    db::Database* database = QryTeste.database();
    const bool joined = database && database->inTransaction();
    // Dereferences database without a test, so it may be called only when joined is true, which
    // implies a non-null pointer.
    const auto run = [database](const char* sql) {
        db::Query statement(*database);
        statement.setSql(sql);
        statement.execSql();
    };
    if (joined)
        run("SAVEPOINT filtro_global2");
    bool opened = false;
    try {
        QryTeste.open();
        opened = QryTeste.active();
    } catch (...) {
        // The message is the caller's; the server's text would only confuse the user.
    }
    // Closed before the savepoint ends, so that no open result is left depending on it.
    QryTeste.close();
    // After a failure the rollback goes only as far as the savepoint: the transaction can be used
    // again and the caller's earlier changes in it remain. After a success the savepoint is simply
    // released.
    if (joined)
        run(opened ? "RELEASE SAVEPOINT filtro_global2" : "ROLLBACK TO SAVEPOINT filtro_global2");
    return opened;
}

}
