/*
 * Lets the user overwrite chosen presumed-credit columns on the invoice items selected in the
 * settlement window. Each check box decides whether its column is touched, and the edits supply
 * the new values. The opener has to set V_TipoNota before a save, since it selects the kind of
 * notes and FormClose empties it. B_GravaClick confirms the columns to be blanked, requires a
 * ticked option and a known history code, and only then hands over to AlteraCreditoPresumidoItens.
 * That method runs the database routine in a transaction, commits, and refreshes the item query of
 * the window it was built for.
 */
#include "settlement/altera_credito_presumido.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "framework/num_edit.hpp"
#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "framework/tecla_f3.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace settlement {

// QPointer turns null by itself when the dialog is destroyed, so test it before use.
QPointer<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito> F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito;

namespace {

QCheckBox* caixa(QWidget* parent, const char* nome, const QString& legenda)
{
    auto* c = new QCheckBox(legenda, parent);
    c->setObjectName(QString::fromUtf8(nome));
    return c;
}

// The typed number as exact decimal text ("0" when empty); the edit's own text, not a double.
std::string numero(const QLineEdit& edit)
{
    // Turns Brazilian notation into SQL text: "1.234,56" loses its dot to give "1234,56", then the
    // comma becomes a dot, giving "1234.56". The order matters, because replacing the comma first
    // would let the next step delete the decimal point. Text that tryParse rejects ends up as "0",
    // like an empty edit.
    QString t = edit.text().trimmed();
    if (t.isEmpty())
        return "0";
    t.remove('.');
    t.replace(',', '.');
    const auto valor = db::Currency::tryParse(t.toStdString());
    return valor ? valor->toSqlText() : "0";
}

}

// The settlement window is kept in m_janela because a save refreshes one of its item queries and
// sets its rereading flag, so it must still exist at that moment.
TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(
    TF_ApuracaoIcmsIPIDetalhe* janela)
    : TF_DetailGrid5(janela), m_janela(janela)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito"));
    setWindowTitle(
        QStringLiteral("Alterar Colunas do grupo Crédito Presumido / Crédito Outorgado dos itens selecionados"));
    resize(659, 233);
    framework::defineBotaoVisivel(*B_Novo, false);
    auto* grade = new QGridLayout;
    ckbCodAjusteDocFiscal = caixa(this, "ckbCodAjusteDocFiscal", QStringLiteral("Código Ajuste Doc. Fiscal"));
    Edt_CodigoAjuste = new QLineEdit(this);
    Edt_CodigoAjuste->setObjectName(QStringLiteral("Edt_CodigoAjuste"));
    Edt_CodigoAjuste->setMaxLength(10);
    ckbCodAjusteApuracaoICMS = caixa(this, "ckbCodAjusteApuracaoICMS", QStringLiteral("Código Ajuste Apuração ICMS"));
    Edt_CodigoAjusteApuracao = new QLineEdit(this);
    Edt_CodigoAjusteApuracao->setObjectName(QStringLiteral("Edt_CodigoAjusteApuracao"));
    Edt_CodigoAjusteApuracao->setMaxLength(10);
    ckbHistorico = caixa(this, "ckbHistorico", QStringLiteral("Histórico"));
    Edt_Historico = new framework::TNumEdit(this);
    Edt_Historico->setObjectName(QStringLiteral("Edt_Historico"));
    // Edt_HistoricoExit binds this text to its lookup as it stands, so decimals or a thousands
    // separator here would end up inside the code being searched.
    Edt_Historico->setDecimals(0);
    Edt_Historico->setShowSeparator(false);
    Spb_Historico = new QToolButton(this);
    Spb_Historico->setObjectName(QStringLiteral("Spb_Historico"));
    Spb_Historico->setText(QStringLiteral("..."));
    Lbl_Historico = new QLabel(this);
    Lbl_Historico->setObjectName(QStringLiteral("Lbl_Historico"));
    ckbAliquota = caixa(this, "ckbAliquota", QStringLiteral("Alíquota"));
    Edt_Aliquota = new framework::TNumEdit(this);
    Edt_Aliquota->setObjectName(QStringLiteral("Edt_Aliquota"));
    // Separators are harmless in the rate, since numero strips them before the value is bound.
    Edt_Aliquota->setDecimals(2);
    Edt_Aliquota->setShowSeparator(true);
    ckbAtualizaBaseCalculo = caixa(this, "ckbAtualizaBaseCalculo",
                                   QStringLiteral("  Atualizar Base Cálculo e Valor do Imposto"));
    grade->addWidget(ckbCodAjusteDocFiscal, 0, 0);
    grade->addWidget(Edt_CodigoAjuste, 0, 1);
    grade->addWidget(ckbCodAjusteApuracaoICMS, 1, 0);
    grade->addWidget(Edt_CodigoAjusteApuracao, 1, 1);
    grade->addWidget(ckbHistorico, 2, 0);
    grade->addWidget(Edt_Historico, 2, 1);
    grade->addWidget(Spb_Historico, 2, 2);
    grade->addWidget(Lbl_Historico, 2, 3);
    grade->addWidget(ckbAliquota, 3, 0);
    grade->addWidget(Edt_Aliquota, 3, 1);
    grade->addWidget(ckbAtualizaBaseCalculo, 4, 0, 1, 4);
    // The column with the history description takes the spare width, leaving the edits at their
    // natural size.
    grade->setColumnStretch(3, 1);
    conteudo().addLayout(grade);
    conteudo().addStretch();

    // The signal clicked reports user clicks and not setChecked, so code that changes a box must
    // set the matching edit's enabled state itself, as FormShow does.
    connect(ckbCodAjusteDocFiscal, &QCheckBox::clicked, this,
            [this] { Edt_CodigoAjuste->setEnabled(ckbCodAjusteDocFiscal->isChecked()); });
    connect(ckbCodAjusteApuracaoICMS, &QCheckBox::clicked, this,
            [this] { Edt_CodigoAjusteApuracao->setEnabled(ckbCodAjusteApuracaoICMS->isChecked()); });
    connect(ckbHistorico, &QCheckBox::clicked, this, [this] {
        Edt_Historico->setEnabled(ckbHistorico->isChecked());
        Spb_Historico->setEnabled(ckbHistorico->isChecked());
    });
    connect(ckbAliquota, &QCheckBox::clicked, this, [this] { ckbAliquotaClick(); });
    connect(Spb_Historico, &QToolButton::clicked, this, ui::guard([this] { Spb_HistoricoClick(); }));
    // The result is dropped here, where the warning and the returned focus are enough;
    // B_GravaClick uses it to stop the save.
    defineOnExit(*Edt_Historico, [this](QWidget&) { Edt_HistoricoExit(); });
    framework::pesquisaComF3(*Edt_Historico, *Spb_Historico);
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The casts give the braced list one element type, QLineEdit*, which the range loop needs
    // because two of the edits are TNumEdit.
    for (QLineEdit* e : {static_cast<QLineEdit*>(Edt_CodigoAjuste), static_cast<QLineEdit*>(Edt_CodigoAjusteApuracao),
                         static_cast<QLineEdit*>(Edt_Historico), static_cast<QLineEdit*>(Edt_Aliquota)})
        e->clear();
    Lbl_Historico->clear();
    for (QCheckBox* c : {ckbCodAjusteDocFiscal, ckbCodAjusteApuracaoICMS, ckbHistorico, ckbAliquota,
                         ckbAtualizaBaseCalculo})
        c->setChecked(false);
    // Unticking the boxes above emits no clicked signal, so the edits are disabled by hand to
    // match.
    Edt_CodigoAjuste->setEnabled(false);
    Edt_CodigoAjusteApuracao->setEnabled(false);
    Edt_Historico->setEnabled(false);
    Spb_Historico->setEnabled(false);
    // Runs after the boxes are cleared, so it disables the rate edit and makes
    // ckbAtualizaBaseCalculo available again.
    ckbAliquotaClick();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormClose(framework::AcaoFechar& Action)
{
    // The note kind lasts for one opening only. If it were still empty at a save, the incoming
    // items would be refreshed, because only "S" selects the outgoing ones.
    V_TipoNota.clear();
    TF_DetailGrid5::FormClose(Action);
}

// Ticking the rate forces ckbAtualizaBaseCalculo on and locks it. Unticking the rate unlocks that
// box but leaves it ticked, so the user may then clear it.
void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbAliquotaClick()
{
    const bool marcada = ckbAliquota->isChecked();
    Edt_Aliquota->setEnabled(marcada);
    // A new rate always recomputes base and value.
    if (marcada)
        ckbAtualizaBaseCalculo->setChecked(true);
    ckbAtualizaBaseCalculo->setEnabled(!marcada);
}

// Looks the typed code up and shows its description. An empty code counts as valid, because saving
// it is how the history is cleared; an unknown code warns, returns the focus to the edit and
// yields false.
bool TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Edt_HistoricoExit()
{
    const QString codigo = Edt_Historico->text().trimmed();
    if (codigo.isEmpty()) {
        Lbl_Historico->clear();
        return true;
    }
    shell::ConsultaDataBase q(sql::texto("HistoricoIcmsPorCodigo"));
    q.paramByName("ID_HISTORICO_ICMS").setAsString(codigo.toStdString());
    q.open();
    if (q.isEmpty()) {
        ui::dialogs().messageDlg(QStringLiteral("Código Histórico ") + codigo +
                                     QStringLiteral(" inválido ou não cadastrado."),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        Lbl_Historico->clear();
        Edt_Historico->setFocus();
        return false;
    }
    Lbl_Historico->setText(QString::fromStdString(q.fieldByName("descricao").asString()));
    return true;
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Spb_HistoricoClick()
{
    Edt_Historico->setFocus();
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto("PesquisaHistoricoIcms")).trimmed(), 1, 1, 1, framework::pgWordSearch,
        QString());
    // Nothing was picked in the search, so the code already typed and its description stay.
    if (valor.isNull() || valor.isEmpty())
        return;
    Edt_Historico->setText(QString::fromStdString(valor.toString()));
    Edt_Historico->setFocus();
    // Loads the description of the picked code at once instead of waiting for the focus to leave
    // the edit.
    Edt_HistoricoExit();
}

// Returns true when the save may go on. It asks only if the column's box is ticked and its edit is
// empty, the one combination that would blank the column on the selected items.
bool TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::confirmaLimpar(QCheckBox* caixa, bool vazio,
                                                                              const char* coluna)
{
    if (!caixa->isChecked() || !vazio)
        return true;
    return ui::dialogs().messageDlg(QStringLiteral("Deseja mesmo limpar o campo \"") + QString::fromUtf8(coluna) +
                                        QStringLiteral("\" do Credito Presumido ou Outorgado para as linhas "
                                                       "selecionadas?"),
                                    ui::MessageKind::Confirmation,
                                    ui::MessageButton::Yes | ui::MessageButton::No) == ui::ModalResult::Yes;
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::B_GravaClick()
{
    // The questions are chained with ||, so the first "No" skips the rest and leaves the dialog
    // open with its input intact. For the rate, a plain "0" counts as empty too, since numero
    // yields "0" for both.
    if (!confirmaLimpar(ckbCodAjusteDocFiscal, Edt_CodigoAjuste->text().trimmed().isEmpty(),
                        "Código Ajuste Doc. Fiscal") ||
        !confirmaLimpar(ckbCodAjusteApuracaoICMS, Edt_CodigoAjusteApuracao->text().trimmed().isEmpty(),
                        "Código Ajuste Apuração ICMS") ||
        !confirmaLimpar(ckbHistorico, Edt_Historico->text().trimmed().isEmpty(), "Histórico") ||
        !confirmaLimpar(ckbAliquota,
                        Edt_Aliquota->text().trimmed().isEmpty() || Edt_Aliquota->text().trimmed() == "0",
                        "Alíquota"))
        return;
    // ckbAtualizaBaseCalculo alone is enough to proceed: the routine then gets
    // p_atualiza_base_valor as 1 and the four column flags as 0.
    if (!ckbCodAjusteDocFiscal->isChecked() && !ckbCodAjusteApuracaoICMS->isChecked() && !ckbHistorico->isChecked() &&
        !ckbAliquota->isChecked() && !ckbAtualizaBaseCalculo->isChecked()) {
        ui::dialogs().messageDlg(QStringLiteral("Atenção! Nenhuma opção foi marcada. Por favor verifique!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        return;
    }
    // An unknown code stops the save here, before anything is written.
    if (!Edt_HistoricoExit())
        return;
    // If the update throws, close() is not reached and the dialog stays open with the user's
    // choices.
    AlteraCreditoPresumidoItens(V_TipoNota);
    close();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::AlteraCreditoPresumidoItens(const QString& tipo)
{
    {
        shell::ConsultaDataBase q(sql::texto("AlteraCredPresumidoOutorgado"));
        db::Database* base = db::Database::find(shell::DataBaseName);
        db::Transaction transacao(*base);
        // Each value travels with a 1 or 0 flag, and the value is bound even when its box is off.
        // Ticking only the history with code 123 sends p_atualiza_historico 1 and
        // p_codigo_historico "123", while the other flags go as 0.
        q.paramByName("p_atualiza_cod_ajuste_doc").setAsInteger(ckbCodAjusteDocFiscal->isChecked() ? 1 : 0);
        q.paramByName("p_cod_ajuste_doc").setAsString(Edt_CodigoAjuste->text().toStdString());
        q.paramByName("p_atualiza_cod_ajuste_apura").setAsInteger(ckbCodAjusteApuracaoICMS->isChecked() ? 1 : 0);
        q.paramByName("p_cod_ajuste_apuracao").setAsString(Edt_CodigoAjusteApuracao->text().toStdString());
        q.paramByName("p_atualiza_historico").setAsInteger(ckbHistorico->isChecked() ? 1 : 0);
        // A cleared history or rate is sent as "0", whereas a cleared adjustment code is sent as
        // empty text.
        q.paramByName("p_codigo_historico").setAsString(numero(*Edt_Historico));
        q.paramByName("p_atualiza_aliquota").setAsInteger(ckbAliquota->isChecked() ? 1 : 0);
        q.paramByName("p_aliquota").setAsString(numero(*Edt_Aliquota));
        q.paramByName("p_atualiza_base_valor").setAsInteger(ckbAtualizaBaseCalculo->isChecked() ? 1 : 0);
        q.paramByName("tipo").setAsString(tipo.toStdString());
        q.execSql();
        transacao.commit();
    }
    // The changed items are read again, unmarked.
    db::Query& itens = tipo == QStringLiteral("S") ? *m_janela->Q_NotaSaidaICMS : *m_janela->Q_NotaEntradaICMS;
    // Raised before the refresh so the settlement window can tell this reread from other movements
    // in its item query.
    m_janela->m_relendoItens = true;
    // The destructor lowers the flag on a normal return and also when refresh throws, so the
    // window cannot be left in its rereading state.
    struct Fim {
        TF_ApuracaoIcmsIPIDetalhe* janela;
        ~Fim() { janela->m_relendoItens = false; }
    } fim{m_janela};
    // Comes after the commit, so the rows read back are the stored ones.
    itens.refresh();
}

}
