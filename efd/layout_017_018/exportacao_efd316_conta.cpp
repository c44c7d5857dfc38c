// The inventory's accounting account and the valuation's price table: their searches and
// the checks when the user leaves their edits.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include "efd/layout_017_018/exportacao_efd316_consultas.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace efd {

namespace {

// Binds the window's values into the search dialog's query at every opening it does (the
// first one and each search), for the length of one search.
class ParametrosDaPesquisa {
public:
    // Puts its hook around the one the query already had: the former hook runs first, then `fill`.
    // The query is held by reference and must outlive this object.
    ParametrosDaPesquisa(db::Query& query, std::function<void(db::Params&)> fill)
        : m_query(query), m_previous(query.beforeOpen)
    {
        // The former hook is copied into the lambda, since by now m_query.beforeOpen is about to
        // be replaced and calling it from inside would recurse.
        m_query.beforeOpen = [previous = m_previous, fill = std::move(fill)](db::Query& q) {
            if (previous)
                previous(q);
            fill(q.params());
        };
    }
    // Restoring matters because the dialog's query serves other searches: the price table text,
    // for one, has no codigo_empresa to bind.
    ~ParametrosDaPesquisa() { m_query.beforeOpen = m_previous; }
    ParametrosDaPesquisa(const ParametrosDaPesquisa&) = delete;
    ParametrosDaPesquisa& operator=(const ParametrosDaPesquisa&) = delete;

private:
    db::Query& m_query;
    db::Query::Event m_previous;
};

// The dialog is a shared global that must exist before the first search; a null one raises an
// error here instead of being dereferenced.
framework::TF_PesquisaGlobal5& pesquisa()
{
    if (!framework::F_PesquisaGlobal5)
        throw std::logic_error("F_PesquisaGlobal5 não foi criado");
    return *framework::F_PesquisaGlobal5;
}

// A price table number as the user types it: digits only.
std::optional<long long> numeroTabela(const QString& text)
{
    // At most 15 digits pass, so the largest value, 999999999999999, fits a long long and stoll
    // cannot overflow. "007" gives 7, while "-5" and "12a" give nothing. The unsigned char keeps
    // accented bytes from reaching isdigit as negative values.
    const std::string digits = text.trimmed().toStdString();
    if (digits.empty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoll(digits);
}

// What a search returns, as the edit shows it (a number without decimals).
QString textoDoValor(const db::Variant& value)
{
    // Cuts the decimals only when they are all zeros: "1234,00" becomes "1234" and "12,50" stays
    // whole. The checks that follow need this, since numeroTabela refuses a comma.
    std::string text = value.toString();
    if (const auto comma = text.find(','); comma != std::string::npos &&
        text.find_first_not_of('0', comma + 1) == std::string::npos)
        text.erase(comma);
    return QString::fromStdString(text);
}

}

// Only fills the edit and the label; vconta_contabil is not touched, and an unknown key leaves the
// screen as it was.
void TF_ExportacaoEFDOpcoes::mostraConta(const db::Variant& codigoContaContabil)
{
    if (const auto conta = contaPorCodigo(codigoContaContabil)) {
        lblContaContabil->setText(conta->descricao);
        DBEdtConta->setText(conta->conta);
    }
}

void TF_ExportacaoEFDOpcoes::b_conta_contabilClick()
{
    DBEdtConta->setFocus();
    db::Variant escolhida;
    {
        // The block limits the binding to this one search: the hook is gone before DBEdtContaExit
        // runs, which may abort.
        ParametrosDaPesquisa parametros(pesquisa().Query, [this](db::Params& params) {
            params.byName("codigo_empresa").setAsInteger(v_CodigoEmpresa);
        });
        escolhida = pesquisa().Open(pesquisaContasDaEmpresa(), 1, 2, 3, framework::pgWordSearch, {});
    }
    // A null result means nothing was chosen, so the account already in the edit stays.
    if (escolhida.isNull())
        return;
    DBEdtConta->setText(textoDoValor(escolhida));
    // The chosen number goes through the same check as a typed one, and that check is what stores
    // the account's key.
    DBEdtContaExit();
}

void TF_ExportacaoEFDOpcoes::DBEdtContaKeyDown(int Key)
{
    if (Key == Qt::Key_F3)
        b_conta_contabilClick();
}

// Looks the typed number up among the company's accounts and keeps the key found, not the number.
// An empty edit or "0" is accepted without a message.
void TF_ExportacaoEFDOpcoes::DBEdtContaExit()
{
    const QString conta = DBEdtConta->text().trimmed();
    if (conta.isEmpty() || conta == "0")
        return;
    const auto encontrada = contaDaEmpresa(v_CodigoEmpresa, conta);
    if (!encontrada) {
        ui::dialogs().messageDlg(QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à "
                                                "empresa selecionada! Por favor, verifique!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        DBEdtConta->clear();
        // The lines below dereference `encontrada`, so they rely on ui::abort not returning.
        ui::abort();
    }
    lblContaContabil->setText(encontrada->descricao);
    vconta_contabil = encontrada->codigo;
}

void TF_ExportacaoEFDOpcoes::Btn_TabelaPrecoClick()
{
    Ed_TabelaPreco->setFocus();
    // This text has no parameters, so no ParametrosDaPesquisa is needed around the search.
    const db::Variant escolhida = pesquisa().Open(pesquisaTabelasPreco(), 1, 2, 3, framework::pgWordSearch, {});
    if (escolhida.isNull())
        return;
    Ed_TabelaPreco->setText(textoDoValor(escolhida));
    // Setting the text alone would not load the description and the sequence; the exit check does
    // both.
    Ed_TabelaPrecoExit();
}

void TF_ExportacaoEFDOpcoes::Ed_TabelaPrecoKeyDown(int Key)
{
    if (Key == Qt::Key_F3)
        Btn_TabelaPrecoClick();
}

// Empty and "0" both stand for no table and are shown as "0". Any other text must name a table
// that is not cancelled, or the edit is cleared, takes the focus back and the action is aborted.
void TF_ExportacaoEFDOpcoes::Ed_TabelaPrecoExit()
{
    const QString texto = Ed_TabelaPreco->text().trimmed();
    if (texto.isEmpty() || texto == "0") {
        L_DescricaoTabela->setText(QStringLiteral("<Nenhuma>"));
        Ed_TabelaPreco->setText("0");
        return;
    }
    // A text that is no table number names no table: the same refusal, no database error.
    const auto numero = numeroTabela(texto);
    // The database is asked only for a well-formed number; "12a" ends in the same refusal as an
    // unknown number.
    const auto tabela = numero ? tabelaPrecoAtiva(*numero) : std::nullopt;
    if (!tabela) {
        ui::dialogs().messageDlg(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"),
                                 ui::MessageKind::Error, ui::MessageButton::Ok);
        Ed_TabelaPreco->clear();
        Ed_TabelaPreco->setFocus();
        ui::abort();
    }
    L_DescricaoTabela->setText(tabela->descricao);
    // What is kept for the valuation is the table's sequence, not the number the user typed.
    nSeq_TabelaPreco = tabela->sequencial;
}

// The price table fields belong to the third option, index 2, and are hidden for the others. The
// reset below runs on every call, so coming back to that option starts without a table.
void TF_ExportacaoEFDOpcoes::cxRadioGroup2ValorUnitarioClick()
{
    const bool tabela = cxRadioGroup2ValorUnitario->itemIndex() == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lblTabelaPreco, Ed_TabelaPreco, Btn_TabelaPreco,
                                                      L_DescricaoTabela})
        w->setVisible(tabela);
    // The table chosen for the former valuation goes with it, description included.
    Ed_TabelaPreco->setText("0");
    L_DescricaoTabela->setText(QStringLiteral("<Nenhuma>"));
    nSeq_TabelaPreco = 0;
}

}
