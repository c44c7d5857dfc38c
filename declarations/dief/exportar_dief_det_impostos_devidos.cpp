/*
 * Lets the user enter or change one row of annex III. The constructor builds the form and, for an
 * existing row, loads its values before the signals are connected. Leaving the code field or
 * choosing a code in the search leads to BuscaReceita, which gives early feedback, while edits to
 * the amounts refresh the total label. Saving relies on none of that feedback: B_GravaClick reads
 * the fields again, repeats the checks against the database and then writes. m_idAnexo decides
 * between UPDATE and INSERT, and m_receitaBuscada remembers the last code looked up so that the
 * same code is not queried twice.
 */
#include "declarations/dief/exportar_dief_det_impostos_devidos.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/data_base.hpp"

#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace declaracoes {

namespace {

void informa(const QString& texto)
{
    ui::dialogs().messageDlg(texto, ui::MessageKind::Information, ui::MessageButton::Ok);
}

// A typed amount ("1.234,56", "1234.56"); nothing when it is empty or not a number.
std::optional<db::Currency> valorDigitado(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Dots count as thousands separators only when a comma is present: "1.234,56" loses its dot
    // and becomes "1234.56", while "1234.56" has no comma and goes to the parser unchanged.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return db::Currency::tryParse(t.toStdString());
}

}

TF_ExportarDIEFDetImpostosDevidos::TF_ExportarDIEFDetImpostosDevidos(QWidget* owner, int idApuracao,
                                                                     const QString& referencia,
                                                                     std::optional<long long> idAnexo)
    : ui::Form(owner)
    , m_idApuracao(idApuracao)
    , m_idAnexo(idAnexo)
{
    setObjectName(QStringLiteral("F_ExportarDIEFDetImpostosDevidos"));
    setWindowTitle(QStringLiteral("Detalhes Impostos Devidos no Mês Referência"));
    auto* form = new QFormLayout(this);
    cxdbReferencia = new QLabel(referencia, this);
    dbeReceita = new QLineEdit(this);
    dbeReceita->setObjectName(QStringLiteral("dbeReceita"));
    btnBuscaReceita = new QPushButton(QStringLiteral("..."), this);
    btnBuscaReceita->setObjectName(QStringLiteral("btnBuscaReceita"));
    dbtReceita = new QLabel(this);
    dbeValor = new QLineEdit(this);
    dbeValor->setObjectName(QStringLiteral("dbeValor"));
    // A new row starts with a refund of zero; for an existing row the stored refund replaces this
    // text below.
    dbeRessarcimento = new QLineEdit(QStringLiteral("0,00"), this);
    dbeRessarcimento->setObjectName(QStringLiteral("dbeRessarcimento"));
    cxDBLabel1 = new QLabel(this);
    B_Grava = new QPushButton(QStringLiteral("&Grava"), this);
    B_Grava->setObjectName(QStringLiteral("B_Grava"));
    form->addRow(QStringLiteral("Referência"), cxdbReferencia);
    auto* receita = new QHBoxLayout();
    receita->addWidget(dbeReceita);
    receita->addWidget(btnBuscaReceita);
    form->addRow(QStringLiteral("Receita"), receita);
    form->addRow(QString(), dbtReceita);
    form->addRow(QStringLiteral("Valor"), dbeValor);
    form->addRow(QStringLiteral("Ressarcimento"), dbeRessarcimento);
    form->addRow(QStringLiteral("Total"), cxDBLabel1);
    form->addRow(B_Grava);
    if (m_idAnexo) {
        shell::ConsultaDataBase atual("SELECT o.codigo, o.descricao, x.valor, x.ressarcimento"
                                      "  FROM telva_fis.dief_anexo_iii x"
                                      "  JOIN telva_fis.dief_outras_obrigacoes o"
                                      "    ON o.id_dief_outras_obrigacoes = x.id_dief_outras_obrigacoes"
                                      " WHERE x.id_dief_anexo_iii = :id");
        atual.paramByName("id").setAsLargeInt(*m_idAnexo);
        atual.open();
        dbeReceita->setText(QString::fromStdString(atual.fieldByName("codigo").asString()));
        dbtReceita->setText(QString::fromStdString(atual.fieldByName("descricao").asString()));
        dbeValor->setText(QString::fromStdString(atual.fieldByName("valor").asString()));
        dbeRessarcimento->setText(QString::fromStdString(atual.fieldByName("ressarcimento").asString()));
    }
    // The loaded code counts as already looked up, so passing through the field without changing
    // it runs no query.
    m_receitaBuscada = dbeReceita->text().trimmed();
    // setText does not emit editingFinished, so the first total has to be computed by hand.
    CalculaValorTotal();
    connect(dbeReceita, &QLineEdit::editingFinished, this, ui::guard([this] { dbeReceitaExit(); }));
    connect(btnBuscaReceita, &QPushButton::clicked, this, ui::guard([this] { btnBuscaReceitaClick(); }));
    connect(dbeValor, &QLineEdit::editingFinished, this, ui::guard([this] { CalculaValorTotal(); }));
    connect(dbeRessarcimento, &QLineEdit::editingFinished, this, ui::guard([this] { CalculaValorTotal(); }));
    connect(B_Grava, &QPushButton::clicked, this, ui::guard([this] { B_GravaClick(); }));
}

void TF_ExportarDIEFDetImpostosDevidos::CalculaValorTotal()
{
    // An empty or unreadable amount counts as zero here, so the label can follow a half-filled
    // form. With "1.234,56" and "34,56" it shows the amount 1200.00. The label is display only;
    // saving computes the total again.
    const db::Currency total = valorDigitado(dbeValor->text()).value_or(db::Currency()) -
                               valorDigitado(dbeRessarcimento->text()).value_or(db::Currency());
    cxDBLabel1->setText(QString::fromStdString(total.toString()));
}

void TF_ExportarDIEFDetImpostosDevidos::dbeReceitaExit()
{
    // editingFinished also fires when the field loses focus unchanged, hence the comparison with
    // the last code looked up. Emptying the field forgets that code, so typing the same one again
    // later is looked up anew.
    const QString codigo = dbeReceita->text().trimmed();
    if (codigo.isEmpty()) {
        dbtReceita->clear();
        m_receitaBuscada.clear();
        return;
    }
    if (codigo != m_receitaBuscada)
        BuscaReceita();
}

void TF_ExportarDIEFDetImpostosDevidos::BuscaReceita()
{
    const QString codigo = dbeReceita->text().trimmed();
    // Remembered before the queries run, so that another editingFinished for the same code, such
    // as one caused by a focus change around the message, does not repeat the lookup.
    m_receitaBuscada = codigo;
    // The code is compared as text, so letters typed in the field simply match no row instead of
    // failing a conversion to a number.
    shell::ConsultaDataBase repetida("SELECT 1 FROM telva_fis.dief_anexo_iii x"
                                     "  JOIN telva_fis.dief_outras_obrigacoes o"
                                     "    ON o.id_dief_outras_obrigacoes = x.id_dief_outras_obrigacoes"
                                     " WHERE x.id_apuracao_icms = :apuracao AND CAST(o.codigo AS text) = :codigo"
                                     "   AND x.id_dief_anexo_iii <> :id");
    repetida.paramByName("apuracao").setAsInteger(m_idApuracao);
    repetida.paramByName("codigo").setAsString(codigo.toStdString());
    // The row being edited must not count as its own duplicate. A new row has no id yet and passes
    // -1; a null would not do, because in SQL a comparison with null is never true and the query
    // would find no duplicate at all.
    repetida.paramByName("id").setAsLargeInt(m_idAnexo ? *m_idAnexo : -1);
    repetida.open();
    if (!repetida.isEmpty()) {
        informa(QStringLiteral("Código da Receita, já informado no Anexo III !"));
        dbeReceita->setFocus();
        return;
    }
    shell::ConsultaDataBase receita("SELECT descricao FROM telva_fis.dief_outras_obrigacoes"
                                    " WHERE CAST(codigo AS text) = :codigo");
    receita.paramByName("codigo").setAsString(codigo.toStdString());
    receita.open();
    // An unknown code brings no message at this point; B_GravaClick is what refuses it.
    if (!receita.isEmpty())
        dbtReceita->setText(QString::fromStdString(receita.fieldByName("descricao").asString()));
}

void TF_ExportarDIEFDetImpostosDevidos::btnBuscaReceitaClick()
{
    QFile sql(QStringLiteral(":/declarations/dief/PesquisaReceita.sql"));
    if (!sql.open(QIODevice::ReadOnly))
        throw db::UsageError("DIEF: the search of revenue codes is missing");
    const db::Variant codigo = framework::F_PesquisaGlobal5->Open(QString::fromUtf8(sql.readAll()).trimmed(), 1, 2, 3,
                                                                  framework::pgWordSearch, QString());
    if (codigo.isNull() || codigo.isEmpty()) {
        dbeReceita->clear();
        m_receitaBuscada.clear();
        return;
    }
    dbeReceita->setText(QString::fromStdString(codigo.toString()));
    // Setting the text from code does not emit editingFinished, so the chosen code is looked up
    // explicitly.
    BuscaReceita();
}

void TF_ExportarDIEFDetImpostosDevidos::B_GravaClick()
{
    // Brings the label up to date even if the save starts before an amount field has reported the
    // end of its edit.
    CalculaValorTotal();
    if (dbeReceita->text().trimmed().isEmpty()) {
        informa(QStringLiteral("Informe o Campo Receita! "));
        dbeReceita->setFocus();
        return;
    }
    // The revenue code is checked before the row is written: known and not yet in the annex.
    shell::ConsultaDataBase receita("SELECT id_dief_outras_obrigacoes, descricao FROM telva_fis.dief_outras_obrigacoes"
                                    " WHERE CAST(codigo AS text) = :codigo");
    receita.paramByName("codigo").setAsString(dbeReceita->text().trimmed().toStdString());
    receita.open();
    const std::optional<db::Currency> valor = valorDigitado(dbeValor->text());
    // One message covers both an unknown code and a missing or unreadable value. The return also
    // guards the lines below, which read the revenue row and dereference the value.
    if (receita.isEmpty() || !valor) {
        informa(QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no Anexo III !"));
        return;
    }
    dbtReceita->setText(QString::fromStdString(receita.fieldByName("descricao").asString()));
    // Now that the revenue row is known, the duplicate is searched by its id rather than by the
    // code's text. The -1 for a new row plays the same part as in BuscaReceita.
    shell::ConsultaDataBase repetida("SELECT 1 FROM telva_fis.dief_anexo_iii WHERE id_apuracao_icms = :apuracao"
                                     " AND id_dief_outras_obrigacoes = :obrigacao AND id_dief_anexo_iii <> :id");
    repetida.paramByName("apuracao").setAsInteger(m_idApuracao);
    repetida.paramByName("obrigacao").setValue(receita.fieldByName("id_dief_outras_obrigacoes").asVariant());
    repetida.paramByName("id").setAsLargeInt(m_idAnexo ? *m_idAnexo : -1);
    repetida.open();
    if (!repetida.isEmpty()) {
        informa(QStringLiteral("Código da Receita, já informado no Anexo III !"));
        dbeReceita->setFocus();
        return;
    }
    // Unlike the value, the refund is optional: left empty, it is stored as zero.
    const db::Currency ressarcimento = valorDigitado(dbeRessarcimento->text()).value_or(db::Currency());
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("DIEF: no database named Data_Base");
    // The transaction starts after the last check, so it is not held open while a message waits
    // for the user.
    db::Transaction transacao(*database);
    shell::ConsultaDataBase grava(
        m_idAnexo ? "UPDATE telva_fis.dief_anexo_iii SET id_dief_outras_obrigacoes = :obrigacao, valor = :valor,"
                    " ressarcimento = :ressarcimento, valor_total = :total WHERE id_dief_anexo_iii = :id"
                  : "INSERT INTO telva_fis.dief_anexo_iii (id_dief_anexo_iii, id_apuracao_icms, id_dief_outras_obrigacoes,"
                    " valor, ressarcimento, valor_total) VALUES (nextval('telva_fis.sq_dief_anexo_iii'), :apuracao,"
                    " :obrigacao, :valor, :ressarcimento, :total)");
    // The two statements take different parameters: the UPDATE finds its row by :id and leaves the
    // settlement as it is, while the INSERT needs :apuracao and draws its id from the sequence.
    // The parameters bound after this branch appear in both.
    if (m_idAnexo)
        grava.paramByName("id").setAsLargeInt(*m_idAnexo);
    else
        grava.paramByName("apuracao").setAsInteger(m_idApuracao);
    grava.paramByName("obrigacao").setValue(receita.fieldByName("id_dief_outras_obrigacoes").asVariant());
    grava.paramByName("valor").setAsCurrency(*valor);
    grava.paramByName("ressarcimento").setAsCurrency(ressarcimento);
    // Computed from the amounts being stored, not from the label, so the three columns agree: a
    // value of 1000.00 with a refund of 150.00 stores 850.00.
    grava.paramByName("total").setAsCurrency(*valor - ressarcimento);
    grava.execSql();
    transacao.commit();
    // Set after the commit, so the window reports Ok only for a row that has been stored.
    setModalResult(ui::ModalResult::Ok);
}

}
