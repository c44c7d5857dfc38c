/*
 * Runs a modal search whose typed text reaches the caller's SQL through the parameter WordSearch,
 * and re-sorts a grid's query by one of its columns. Open lets FormShow fill the list before the
 * dialog appears, then copies the accepted row into Results, where GetResults still finds it after
 * the query is closed. B_BuscaClick serves that first listing as well as later searches. These
 * steps share Query, so its SQL, ResultField and WordSearch must be set before Open.
 */
#include "framework/pesquisa_global.hpp"

#include "framework/cursor_espera.hpp"
#include "framework/sql_where.hpp"
#include "platform/db/field.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace framework {

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : PesquisaBase(owner, "F_PesquisaGlobal", "B_Pesquisa", "&Pesquisar")
{
    // The search runs also on an empty text: every row matches then.
    disconnect(Word_Search, &QLineEdit::textChanged, this, nullptr);
    B_Busca->setEnabled(true);
    Word_Search->setText("%");
    Label1 = new QLabel("Modo de Pesquisa:", Panel1);
    Label1->setObjectName("Label1");
    RadioButton1 = radio(Panel1, "RadioButton1", "Conteúdo",
                         "Considera o conteúdo do campo para executar a pesquisa");
    RadioButton1->setChecked(true);
    RadioButton2 = radio(Panel1, "RadioButton2", "Iniciado por",
                         "Considera o início do campo para executar a pesquisa");
    RadioButton3 = radio(Panel1, "RadioButton3", "Finalizado por",
                         "Considera o final do campo para executar a pesquisa");
    for (QWidget* widget : std::initializer_list<QWidget*>{Label1, RadioButton1, RadioButton2, RadioButton3})
        linhaPainel().addWidget(widget);
    instalaTeclado();
}

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Query.close();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        // The edit was just emptied, so this first search sends "%%" in content mode and "%" in
        // the other two; the mode chosen in an earlier use stays.
        B_BuscaClick();
        return;
    }
    // With WordSearch off the SQL opens as it stands, and the parameter is not filled in.
    Panel1->hide();
    Query.open();
}

void TF_PesquisaGlobal::B_BuscaClick()
{
    CursorEspera wait;
    // The mode's % signs are joined on after EscapaLike has run, so only the typed text passes
    // through it: " silva " becomes "SILVA%" when RadioButton2 is checked.
    QString text = QString::fromStdString(framework::EscapaLike(Word_Search->text().trimmed().toUpper().toStdString()));
    if (RadioButton2->isChecked())
        text = text + "%";
    else if (RadioButton3->isChecked())
        text = "%" + text;
    else
        text = "%" + text + "%";
    Query.close();
    if (db::Param* param = Query.params().find("WordSearch"))
        param->setAsString(text.toStdString());
    Query.open();
}

db::Variant TF_PesquisaGlobal::Open()
{
    // Emptied first, so a cancelled search leaves no values of the row chosen before.
    Results.clear();
    db::Variant result = db::Variant::null();
    FormShow();
    if (showModal() == ui::ModalResult::Ok && Query.active() && !Query.isEmpty()) {
        for (int i = 0; i < Query.fieldCount(); ++i)
            Results.push_back(Query.fields(i).asVariant());
        // ResultField counts from 1: with three columns, 3 takes Results[2], while 0 or 4 gives
        // null although Results holds the row.
        if (ResultField >= 1 && ResultField <= int(Results.size()))
            result = Results[std::size_t(ResultField - 1)];
    }
    Query.close();
    return result;
}

db::Variant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || index > int(Results.size()))
        return db::Variant::null();
    return Results[std::size_t(index - 1)];
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    OrdenaGridPorColuna(*DBGrid1, column);
}

void TF_PesquisaGlobal::OrdenaGridPorColuna(ui::DataGrid& grid, int column)
{
    db::Query* query = grid.dataSet();
    const db::Field* field = grid.dataModel().fieldOf(column);
    if (!query || !field)
        return;
    CursorEspera wait;
    const std::string name = field->fieldName();
    std::vector<std::pair<std::string, db::Variant>> values;
    for (int i = 0; i < query->params().count(); ++i)
        values.emplace_back(query->params()[i].name(), query->params()[i].value());
    const std::string previous = query->sql().text();
    // Values go back by name; a parameter the current SQL no longer has is passed over.
    const auto restore = [&] {
        for (const auto& [param, value] : values)
            if (db::Param* found = query->params().find(param))
                found->setValue(value);
    };
    try {
        query->setSql(framework::OrdenaGridPorColuna(previous, name));
        restore();
        query->close();
        query->open();
    } catch (const std::exception&) {
        ui::dialogs().messageDlg("Erro no filtro!", ui::MessageKind::Error, ui::MessageButton::Ok);
        // The former SQL and values are put back and reopened before Abort is thrown, so the list
        // returns to its earlier order and the caller's action ends there.
        query->setSql(previous);
        restore();
        query->open();
        throw ui::Abort();
    }
}

}
