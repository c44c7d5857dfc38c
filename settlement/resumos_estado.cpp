/*
 * Feeds the per-state summary grids from one fixed table of rows, whose column patterns are
 * completed with a tax suffix. A query prepared here binds the settlement on opening, formats its
 * amounts, and on posting writes the row's payment data through a separate statement. The grid
 * shows amounts by column name, while the obligation code, revenue code and due date get edit
 * controls. The obligation text is looked up in the combo box's lists, so descriptions appear only
 * once those have been filled.
 */
#include "settlement/resumos_estado.hpp"

#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/db/field_type.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "shell/data_base.hpp"

#include <QAbstractItemView>
#include <QStringList>

namespace settlement::resumos {

namespace {

// The order here is the order of the grid rows. Entries without a column are the payment rows,
// which linhasPorEstado tells apart by caption, so a caption changed here must be changed there
// too.
constexpr LinhaResumo Linhas[] = {
    {"Por Saídas com Débito de Imposto", "valor_imposto_%1_debito", nullptr},
    {"Outros Débitos", "outros_debitos_%1", "Debitos"},
    {"Estorno de Créditos", "estornos_credito_%1", "EstornoCredito"},
    {"Total Débito do Imposto", "total_debito_imposto_%1", nullptr},
    {"Por Entradas com  Crédito de Imposto", "valor_imposto_%1_credito", nullptr},
    {"Outros Créditos", "outros_credito_%1", "Creditos"},
    {"Estorno de Débitos", "estornos_debito_%1", "EstornoDebito"},
    {"Devolução de Notas de Saída", "devolucao_%1", nullptr},
    {"Subtotal", "subtotal_%1", nullptr},
    {"Saldo Credor do Período Anterior", "saldo_credor_%1", nullptr},
    {"Total Crédito do Imposto", "total_credito_imposto_%1", nullptr},
    {"Saldo Devedor", "saldo_devedor_%1", nullptr},
    {"Deduções", "deducao_%1", "Deducoes"},
    {"Imposto a Recolher", "imposto_recolher_%1", nullptr},
    {"Código Obrigação", nullptr, nullptr},
    {"Código Receita", nullptr, nullptr},
    {"Data Vencimento", nullptr, nullptr},
    {"Saldo Credor a Transportar para o Período Seguinte", "saldocr_trans_seguinte_%1", nullptr},
};

// An empty due date goes to the statement as an explicit null.
db::Variant valorOuNulo(const db::Field& field)
{
    return field.isNull() ? db::Variant::null() : field.asVariant();
}

void gravaDadosRecolhimento(db::Query& resumo, const char* consulta, const char* chave)
{
    shell::ConsultaDataBase update(sql::texto(consulta));
    update.paramByName("data_vencimento").setValue(valorOuNulo(resumo.fieldByName("data_vencimento_recolher")));
    update.paramByName("codigo_receita").setAsString(resumo.fieldByName("codigo_receita_efd").asString());
    const db::Field& obrigacao = resumo.fieldByName("id_tabela_obrigacao_icms");
    // A row without an obligation is stored with null rather than a number.
    if (obrigacao.isNull())
        update.paramByName("id_obrigacao").setValue(db::Variant::null());
    else
        update.paramByName("id_obrigacao").setAsInteger(obrigacao.asInteger());
    update.paramByName("chave").setAsInteger(resumo.fieldByName(chave).asInteger());
    update.execSql();
}

}

std::span<const LinhaResumo> linhas()
{
    return Linhas;
}

void formataValores(db::Query& q)
{
    // The search from position 0 matches only a leading "id_", which keeps keys such as
    // id_tabela_obrigacao_icms free of grouping and decimals.
    for (int i = 0; i < q.fieldCount(); ++i)
        if (db::Field& f = q.fields(i); db::isNumericType(f.dataType()) && f.fieldName().rfind("id_", 0) != 0)
            f.setDisplayFormat("#,0.00");
}

// The settlement number is asked for at each opening, so reopening the query follows the current
// one. `gravacao` and `chave` are kept as bare pointers and must outlive the query; string
// literals do.
void preparaPorEstado(db::Query& q, std::function<int()> idApuracao, const char* gravacao, const char* chave)
{
    q.setCachedUpdates(true);
    q.beforeOpen = [idApuracao = std::move(idApuracao)](db::Query& r) {
        r.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao());
    };
    q.afterOpen = formataValores;
    // The post stores the row's payment data; the cache only carried the typed values there.
    q.beforePost = [gravacao, chave](db::Query& r) { gravaDadosRecolhimento(r, gravacao, chave); };
    q.afterPost = [](db::Query& r) { r.commitUpdates(); };
}

// Fills the box once: later calls return early while it has items, so changes in the table do not
// show up. An empty table is read again on each call.
void preencheObrigacoes(db::Query& tabela, ui::DBComboBox& caixa)
{
    if (caixa.count() > 0)
        return;
    if (!tabela.active())
        tabela.open();
    QStringList itens, valores;
    tabela.disableControls();
    // The walk below moves the cursor to the end; the bookmark brings it back to the record it was
    // on.
    const db::Bookmark onde = tabela.bookmark();
    for (tabela.first(); !tabela.eof(); tabela.next()) {
        // Both lists grow together, so one index gives the description and its code;
        // textoObrigacao relies on that.
        itens << QString::fromStdString(tabela.fieldByName("descricao_obrigacao").asString());
        valores << QString::fromStdString(tabela.fieldByName("id_tabela_obrigacao_icms").asString());
    }
    if (!onde.isNull())
        tabela.gotoBookmark(onde);
    tabela.enableControls();
    caixa.setItems(itens);
    caixa.setValues(valores);
    // The open list is wider than the box (the descriptions are long).
    caixa.view()->setMinimumWidth(500);
}

// The field is looked up at each call, not when the function is built; a missing or unbound one
// gives an empty text.
GradePaineis::TextoLinha textoCampo(const QString& campo)
{
    return [campo](db::Query& dados, int registro) {
        db::Field* field = dados.findField(campo.toStdString());
        return field && field->isBound() ? QString::fromStdString(dados.displayTextAt(registro, field->index()))
                                         : QString();
    };
}

// Keeps the pointer to the box, which must live as long as the returned function is in use. The
// list is searched at each call, so filling the box later still takes effect.
GradePaineis::TextoLinha textoObrigacao(ui::DBComboBox* caixa, const QString& campo)
{
    return [caixa, campo](db::Query& dados, int registro) {
        db::Field* field = dados.findField(campo.toStdString());
        if (!field || !field->isBound())
            return QString();
        const QString valor = QString::fromStdString(dados.stringAt(registro, field->index()));
        const int i = caixa->values().indexOf(valor);
        // A code that is not in the list shows as it is (the fund defaults, for one).
        return i >= 0 ? caixa->itemText(i) : valor;
    };
}

void linhasPorEstado(GradePaineis& grade, const char* sufixo, ui::DBComboBox* obrigacao, QWidget* receita,
                     QWidget* vencimento, const std::vector<QLabel*>& detalhes)
{
    auto proximoDetalhe = detalhes.begin();
    for (const LinhaResumo& linha : Linhas) {
        const QString legenda = QString::fromUtf8(linha.legenda);
        // The first two payment rows are matched by caption and the remaining one falls to the due
        // date, so a fourth entry without a column would land there as well.
        if (!linha.coluna) {
            if (legenda == QStringLiteral("Código Obrigação"))
                grade.adicionaControle(legenda, obrigacao, textoObrigacao(obrigacao, QStringLiteral("id_tabela_obrigacao_icms")));
            else if (legenda == QStringLiteral("Código Receita"))
                grade.adicionaControle(legenda, receita, textoCampo(QStringLiteral("codigo_receita_efd")));
            else
                grade.adicionaControle(legenda, vencimento, textoCampo(QStringLiteral("data_vencimento_recolher")));
            continue;
        }
        // Labels are handed out in table order, only to rows that have a detail. With two labels,
        // "Outros Débitos" and "Estorno de Créditos" get them and "Outros Créditos" gets none.
        QLabel* detalhe = linha.detalhe && proximoDetalhe != detalhes.end() ? *proximoDetalhe++ : nullptr;
        // With the suffix "st", "outros_debitos_%1" becomes the column "outros_debitos_st".
        grade.adicionaLinha(legenda, QString::fromUtf8(linha.coluna).arg(QString::fromUtf8(sufixo)), detalhe);
    }
}

}
