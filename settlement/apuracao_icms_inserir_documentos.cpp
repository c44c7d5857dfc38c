/*
 * Edits one document attached to an adjustment entry, together with the document's material items.
 * The document's fields are bound straight to the editor's Q_Documentos, while the items live in
 * this dialog's own cached query, tied to the document by the key that documento() reads. Code
 * fields are checked on leaving them, item cells through validaMaterial and validaValor, and the
 * required fields when the document is posted. Saving stores the parent entry first, then the
 * document, with the items applied from OnCommit in the same transaction. Only after that is the
 * item cache marked as stored, and closing drops whatever is still pending.
 */
#include "settlement/apuracao_icms_inserir_documentos.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/detalhe_controles.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/db_text.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"

#include <QRadioButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace settlement {

using namespace detalhe;

// QPointer turns null by itself once the dialog is destroyed, so test it before use.
QPointer<TF_ApuracaoICMSInserirDocumentos> F_ApuracaoICMSInserirDocumentos;

namespace {

void aviso(const QString& texto, ui::MessageKind tipo = ui::MessageKind::Warning)
{
    ui::dialogs().messageDlg(texto, tipo, ui::MessageButton::Ok);
}

// Where the description of a code is looked up: table, description column, key column.
struct Cadastro {
    // Callers fill these three by position and all are plain strings, so a swapped pair would
    // compile and only show up as a wrong lookup.
    const char* tabela;
    const char* descricao;
    const char* chave;
};

// The description `campoDescricao` of the code `campoCodigo` the editor shows, as `cadastro`
// has it: cleared when the editor is empty; a code not found is refused with `naoEncontrado`,
// code and description cleared and the focus back on the editor.
bool confereCodigo(db::Query& doc, ui::DBEdit& editor, const char* campoCodigo, const char* campoDescricao,
                   const Cadastro& cadastro, const char* naoEncontrado)
{
    if (editor.text().trimmed().isEmpty()) {
        // An empty code is accepted here, since the required fields are only enforced when the
        // document is posted. The description is cleared only if the record is already being
        // edited, so passing through an empty field does not start an edit.
        if (doc.editing())
            doc.fieldByName(campoDescricao).clear();
        return true;
    }
    // The code is taken from the field, not from the editor's text, so the field must already hold
    // what the editor shows.
    const db::Variant descricao = shell::BuscaValorCampo(cadastro.tabela, cadastro.descricao, cadastro.chave, "",
                                                         doc.fieldByName(campoCodigo).asVariant());
    // Both outcomes below write to fields, so the record has to be in editing before the result is
    // examined.
    if (!doc.editing())
        doc.edit();
    if (descricao.isNull()) {
        aviso(QString::fromUtf8(naoEncontrado));
        editor.setFocus();
        doc.fieldByName(campoCodigo).clear();
        doc.fieldByName(campoDescricao).clear();
        return false;
    }
    doc.fieldByName(campoDescricao).setValue(descricao);
    return true;
}

// A text of blanks alone counts as empty, so spaces typed into a required field do not pass for a
// value.
bool vazio(db::Field& f)
{
    return f.isNull() || QString::fromStdString(f.asString()).trimmed().isEmpty();
}

// Replaces only the first occurrence of the mark and returns the text unchanged when the mark is
// absent. With the mark {DOCUMENTO} and the value 57, "= {DOCUMENTO}" becomes "= 57".
std::string substitui(std::string texto, const std::string& marca, const std::string& valor)
{
    const auto at = texto.find(marca);
    if (at != std::string::npos)
        texto.replace(at, marca.size(), valor);
    return texto;
}

}

TF_ApuracaoICMSInserirDocumentos::TF_ApuracaoICMSInserirDocumentos(TF_ApuracaoICMSInserirCadHistorico* editor)
    : TF_DetailGrid5(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirDocumentos"));
    setWindowTitle(QStringLiteral("Detalhes Documentos"));
    // The fields use the editor's data source, so what is typed here changes the editor's own
    // document record and there is nothing to copy back on saving.
    db::DataSource* fonte = &editor->DS_Documentos;
    auto* form = new QFormLayout;
    DBEDocumento = ligado<ui::DBEdit>(this, "DBEDocumento", fonte, "numero_documento");
    form->addRow(QStringLiteral("Documento"), DBEDocumento);
    DBRDG_Tipo = ligado<ui::DBRadioGroup>(this, "DBRDG_Tipo", fonte, "tipo");
    DBRDG_Tipo->setItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    // These are the values stored in the field tipo. DBRDG_TipoClick and B_EmitenteClick compare
    // against "S", so a change here must be made there too.
    DBRDG_Tipo->setValues({QStringLiteral("E"), QStringLiteral("S")});
    DBRDG_Tipo->setColumns(2);
    DBRDG_Tipo->setTitle(QStringLiteral("Tipo"));
    form->addRow(DBRDG_Tipo);
    // Kept as a member because its text follows the chosen type; see DBRDG_TipoClick.
    lblEmitente = cria<QLabel>(this, "lblEmitente");
    lblEmitente->setText(QStringLiteral("Emitente"));
    DBEEmitente = ligado<ui::DBEdit>(this, "DBEEmitente", fonte, "id_entidade_emitente");
    B_Emitente = cria<QToolButton>(this, "B_Emitente");
    B_Emitente->setText(QStringLiteral("..."));
    DBTEmitente = ligado<ui::DBText>(this, "DBTEmitente", fonte, "razao_social");
    auto* emitente = new QHBoxLayout;
    emitente->addWidget(DBEEmitente);
    emitente->addWidget(B_Emitente);
    emitente->addWidget(DBTEmitente, 1);
    form->addRow(lblEmitente, emitente);
    DBESerie = ligado<ui::DBEdit>(this, "DBESerie", fonte, "serie");
    DBESubSerie = ligado<ui::DBEdit>(this, "DBESubSerie", fonte, "subserie");
    form->addRow(QStringLiteral("Série"), DBESerie);
    form->addRow(QStringLiteral("Subsérie"), DBESubSerie);
    DBEModelo = ligado<ui::DBEdit>(this, "DBEModelo", fonte, "modelo");
    B_Modelo = cria<QToolButton>(this, "B_Modelo");
    B_Modelo->setText(QStringLiteral("..."));
    DBTModelo = ligado<ui::DBText>(this, "DBTModelo", fonte, "modelo_descricao");
    auto* modelo = new QHBoxLayout;
    modelo->addWidget(DBEModelo);
    modelo->addWidget(B_Modelo);
    modelo->addWidget(DBTModelo, 1);
    form->addRow(QStringLiteral("Modelo"), modelo);
    CXD_Emissao = ligado<ui::DBDateEdit>(this, "CXD_Emissao", fonte, "emissao");
    form->addRow(QStringLiteral("Emissão"), CXD_Emissao);
    DBEChaveAcesso = ligado<ui::DBEdit>(this, "DBEChaveAcesso", fonte, "chave_acesso");
    form->addRow(QStringLiteral("Chave Acesso"), DBEChaveAcesso);
    conteudo().addLayout(form);

    auto* itens = new QGroupBox(QStringLiteral("Itens"), this);
    itens->setObjectName(QStringLiteral("gbItens"));
    auto* itensLayout = new QVBoxLayout(itens);
    B_Add = botao(itens, "B_Add", "Adicionar");
    B_Remove = botao(itens, "B_Remove", "Remover");
    fileira(*itensLayout, {B_Add, B_Remove});
    CXG_Itens = cria<ui::DataGrid>(itens, "CXG_Itens");
    CXG_Itens->setDataSource(&DS_Itens);
    // The cells are typed through validaMaterial and validaValor, which check each value.
    CXG_Itens->setReadOnly(true);
    CXG_Itens->setColumns({
        {.fieldName = "codigo_material", .caption = QStringLiteral("Código Material"), .width = 110},
        {.fieldName = "nome_material", .caption = QStringLiteral("Descrição"), .width = 280},
        {.fieldName = "valor_ajuste", .caption = QStringLiteral("Valor Ajuste"), .width = 110,
         .alignment = Qt::AlignRight, .displayFormat = QStringLiteral("##0.00"), .footer = ui::FooterKind::Sum,
         .footerFormat = QStringLiteral("##0.00")},
    });
    itensLayout->addWidget(CXG_Itens, 1);
    conteudo().addWidget(itens, 1);
    resize(620, 560);

    Q_Itens.setDatabaseName(shell::DataBaseName);
    Q_Itens.setSql(sql::texto("Q_Itens"));
    // With cached updates, added, changed and removed items stay in memory until applyUpdates runs
    // in OnCommit, which is what lets FormClose still discard them.
    Q_Itens.setCachedUpdates(true);
    UPD_Itens.insertSql().setText(sql::texto("UPD_Itens_Insert"));
    UPD_Itens.modifySql().setText(sql::texto("UPD_Itens_Modify"));
    UPD_Itens.deleteSql().setText(sql::texto("UPD_Itens_Delete"));
    Q_Itens.setUpdateObject(&UPD_Itens);
    // The key is bound at each opening, so reopening the query is enough to load the items of
    // whichever document is current.
    Q_Itens.beforeOpen = [this](db::Query& q) { q.paramByName("ID_HISTORICO_ICMS_DOC").setAsLargeInt(documento()); };

    // The handler sits on a query owned by the editor but captures this dialog, so the destructor
    // has to take it off again.
    editor->Q_Documentos.beforePost = [this](db::Query& q) { Q_DocumentosBeforePost(q); };
    // The items go in the document's own transaction, after it (they refer to it).
    OnCommit = [this](int operacao) {
        // Applying sends the cached rows but does not yet mark them as stored. The callers of
        // Grava do that with commitUpdates once it has returned, so if Grava throws, the items are
        // still pending and can be saved again.
        if (operacao == 0)
            Q_Itens.applyUpdates();
    };

    connect(B_Emitente, &QToolButton::clicked, this, ui::guard([this] { B_EmitenteClick(); }));
    connect(B_Modelo, &QToolButton::clicked, this, ui::guard([this] { B_ModeloClick(); }));
    connect(B_Add, &QPushButton::clicked, this, ui::guard([this] { B_AddClick(); }));
    connect(B_Remove, &QPushButton::clicked, this, ui::guard([this] { B_RemoveClick(); }));
    for (int i = 0; i < 2; ++i)
        connect(DBRDG_Tipo->button(i), &QAbstractButton::clicked, this, ui::guard([this] { DBRDG_TipoClick(); }));
    // The result of the check is ignored on leaving the field; a refusal shows itself through the
    // warning, the cleared fields and the returned focus.
    defineOnExit(*DBEEmitente, [this](QWidget&) { DBEEmitenteExit(); });
    defineOnExit(*DBEModelo, [this](QWidget&) { DBEModeloExit(); });
}

// Gives 0 when the query has no such field or the key is null, so callers can bind or print the
// result without testing for a missing document key.
long long TF_ApuracaoICMSInserirDocumentos::documento() const
{
    db::Field* chave = m_editor->Q_Documentos.findField("id_historico_icms_doc");
    return chave && !chave->isNull() ? chave->asLargeInt() : 0;
}

// Runs on each post of the document while the dialog exists, including the one in B_AddClick. The
// checks stop at the first failure: the user sees one warning, and the abort keeps the record from
// being posted.
void TF_ApuracaoICMSInserirDocumentos::Q_DocumentosBeforePost(db::Query& q)
{
    db::Field& numero = q.fieldByName("numero_documento");
    // The emptiness test comes first so that the numeric comparison only sees a filled field. A
    // number of 0 fails because 0 is not greater than 0, and a negative one fails the same way.
    if (vazio(numero) || !(numero.asCurrency() > db::Currency())) {
        aviso(QStringLiteral("O Número do Documento é obrigatório e/ou não pode ser zero."));
        throw ui::Abort();
    }
    if (vazio(q.fieldByName("modelo"))) {
        aviso(QStringLiteral("Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!"));
        throw ui::Abort();
    }
    if (vazio(q.fieldByName("id_entidade_emitente"))) {
        aviso(QStringLiteral("É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!"));
        throw ui::Abort();
    }
    if (vazio(q.fieldByName("emissao"))) {
        aviso(QStringLiteral("É obrigatório informar a Data de Emissão. Por Favor, Verifique!"));
        throw ui::Abort();
    }
}

// Closing first makes the opening run beforeOpen again, which binds the key of the current
// document.
void TF_ApuracaoICMSInserirDocumentos::reabreItens()
{
    Q_Itens.close();
    Q_Itens.open();
}

void TF_ApuracaoICMSInserirDocumentos::FormShow()
{
    TF_DetailGrid5::FormShow();
    reabreItens();
    // No field has been left and no button clicked yet, so the state of the access key field and
    // the caption of the issuer are derived here from the loaded document.
    HabilitaChaveAcesso(m_editor->Q_Documentos.fieldByName("modelo").asVariant());
    DBRDG_TipoClick();
    const bool grava = !modoSomenteLeitura() && !NO_Update;
    B_Add->setEnabled(grava);
    B_Remove->setEnabled(grava);
}

// The access key can be typed only when the lookup finds the model and its first column is 1. A
// null model skips the query, and a model that is not found counts as not electronic; both leave
// the field disabled and grey.
void TF_ApuracaoICMSInserirDocumentos::HabilitaChaveAcesso(const db::Variant& modelo)
{
    bool eletronico = false;
    if (!modelo.isNull() && !modelo.isEmpty()) {
        shell::ConsultaDataBase q(sql::texto("ModeloEletronico"));
        q.paramByName("CODIGO").setValue(modelo);
        q.open();
        eletronico = !q.isEmpty() && q.fields(0).asInteger() == 1;
    }
    DBEChaveAcesso->setEnabled(eletronico);
    pintaFundo(*DBEChaveAcesso, eletronico ? CorJanela : Cinza);
}

void TF_ApuracaoICMSInserirDocumentos::DBRDG_TipoClick()
{
    // Reads the field rather than the buttons, so FormShow can call it without a click. Only "S"
    // gives the recipient caption; a null or other value falls back to the issuer.
    const bool saida = m_editor->Q_Documentos.fieldByName("tipo").asString() == "S";
    lblEmitente->setText(saida ? QStringLiteral("Destinatário") : QStringLiteral("Emitente"));
}

void TF_ApuracaoICMSInserirDocumentos::B_EmitenteClick()
{
    DBEEmitente->setFocus();
    // The type decides which list is searched: customers for "S", suppliers for anything else.
    const bool saida = m_editor->Q_Documentos.fieldByName("tipo").asString() == "S";
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto(saida ? "PesquisaClienteAtivo" : "PesquisaFornecedorAtivo")).trimmed(), 4, 2,
        1, framework::pgWordSearch, QString());
    // Leaving the search without a choice returns here, before the document is put into editing.
    if (valor.isNull() || valor.isEmpty())
        return;
    db::Query& doc = m_editor->Q_Documentos;
    if (!doc.editing())
        doc.edit();
    // Setting the field from code does not leave the editor, so the exit check is called directly
    // to fill in the name.
    doc.fieldByName("id_entidade_emitente").setValue(valor);
    DBEEmitenteExit();
}

bool TF_ApuracaoICMSInserirDocumentos::DBEEmitenteExit()
{
    return confereCodigo(m_editor->Q_Documentos, *DBEEmitente, "id_entidade_emitente", "razao_social",
                         {"telva_ven.entidade", "nome", "id_entidade"},
                         "Emitente/Destinatário não encontrado, Por Favor, Verifique!");
}

void TF_ApuracaoICMSInserirDocumentos::B_ModeloClick()
{
    DBEModelo->setFocus();
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto("PesquisaModeloDocumento")).trimmed(), 1, 3, 1, framework::pgWordSearch,
        QString());
    if (valor.isNull() || valor.isEmpty())
        return;
    db::Query& doc = m_editor->Q_Documentos;
    if (!doc.editing())
        doc.edit();
    doc.fieldByName("modelo").setValue(valor);
    DBEModeloExit();
}

bool TF_ApuracaoICMSInserirDocumentos::DBEModeloExit()
{
    db::Query& doc = m_editor->Q_Documentos;
    const bool aceito = confereCodigo(doc, *DBEModelo, "modelo", "modelo_descricao",
                                      {"telva_fis.modelo_documento_efd", "descricao", "id_modelo_documento_efd"},
                                      "Modelo de Documento não encontrado. Por Favor, Verifique!");
    // Only an accepted, filled-in code decides anew whether the access key can be typed; an empty
    // or refused one has no model to look up.
    if (aceito && !DBEModelo->text().trimmed().isEmpty())
        HabilitaChaveAcesso(doc.fieldByName("modelo").asVariant());
    return aceito;
}

void TF_ApuracaoICMSInserirDocumentos::B_AddClick()
{
    // The search window receives finished SQL text, so the document key is written into it as
    // digits instead of being bound as a parameter.
    const std::string pesquisa =
        substitui(sql::texto("PesquisaMaterialDocumento"), "{DOCUMENTO}", std::to_string(documento()));
    const db::Variant material = framework::F_PesquisaGlobal5->Open(QString::fromStdString(pesquisa).trimmed(), 1, 2,
                                                                     1, framework::pgWordSearch, QString());
    if (material.isNull() || material.isEmpty())
        return;
    // The document is checked now; it is stored with its items when the dialog saves.
    db::Query& doc = m_editor->Q_Documentos;
    if (doc.editing()) {
        // Posting fires Q_DocumentosBeforePost, and its abort leaves this method before an item is
        // added to an incomplete document. The edit that follows puts the record back into editing
        // so the fields can still be changed.
        doc.post();
        doc.edit();
    }
    if (!Q_Itens.active())
        Q_Itens.open();
    // A material already among the items waiting to be stored is not offered twice either.
    if (Q_Itens.locate("codigo_material", {material})) {
        aviso(QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS"));
        return;
    }
    // The item gets its own key from the sequence and the document's key right away, although it
    // is stored later. Its adjustment value stays empty on purpose: VerificaValorItens refuses to
    // save or leave until it is filled in.
    Q_Itens.append();
    Q_Itens.fieldByName("id_doc_item").setAsLargeInt(shell::ProximoSequencial("telva_fis.sq_hist_icms_doc_itens"));
    Q_Itens.fieldByName("id_historico_icms_doc").setAsLargeInt(documento());
    Q_Itens.fieldByName("codigo_material").setValue(material);
    Q_Itens.fieldByName("nome_material")
        .setValue(shell::BuscaValorCampo("telva_mat.material", "nome", "codigo_material", "", material));
    Q_Itens.post();
    // The row is already posted to the cache; it goes back into editing so that its value can be
    // entered next.
    Q_Itens.edit();
}

void TF_ApuracaoICMSInserirDocumentos::B_RemoveClick()
{
    if (!Q_Itens.active() || Q_Itens.isEmpty())
        return;
    if (ui::dialogs().messageDlg(QStringLiteral("Tem Certeza que deseja excluir esse Material?"),
                                 ui::MessageKind::Confirmation,
                                 ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    // B_AddClick leaves a new item posted and then in editing, so cancelling drops only the
    // unfinished change and the row is still there to be deleted. The deletion itself is cached
    // until the document is saved.
    if (Q_Itens.editing())
        Q_Itens.cancel();
    Q_Itens.deleteRecord();
}

bool TF_ApuracaoICMSInserirDocumentos::validaMaterial(const QString& codigo)
{
    // An empty code is accepted and leaves the row as it was.
    if (codigo.trimmed().isEmpty())
        return true;
    shell::ConsultaDataBase q(sql::texto("MaterialLivreNoDocumento"));
    q.paramByName("CODIGO_MATERIAL").setAsString(codigo.trimmed().toStdString());
    q.paramByName("ID_HISTORICO_ICMS_DOC").setAsLargeInt(documento());
    q.open();
    // The query knows only stored items, so those waiting in the cache are searched separately.
    // locate moves the current row when it finds a match, hence the bookmark: without the return,
    // the code below would write into the wrong item.
    const bool repetido = !q.isEmpty() && [&] {
        const db::Bookmark aqui = Q_Itens.bookmark();
        const bool achou = Q_Itens.locate("codigo_material", {q.fieldByName("codigo_material").asVariant()});
        Q_Itens.gotoBookmark(aqui);
        return achou;
    }();
    if (q.isEmpty() || repetido) {
        aviso(QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS"));
        return false;
    }
    if (!Q_Itens.editing())
        Q_Itens.edit();
    // The code is written as the query returned it, not as it was typed.
    Q_Itens.fieldByName("codigo_material").setValue(q.fieldByName("codigo_material").asVariant());
    Q_Itens.fieldByName("nome_material").setValue(q.fieldByName("nome").asVariant());
    Q_Itens.post();
    return true;
}

// Reads the rows by index, so the current row does not move. Rows without a value are skipped:
// 10.00, empty and 5.50 add up to 15.50. An inactive query gives zero.
db::Currency TF_ApuracaoICMSInserirDocumentos::somaItens()
{
    db::Currency soma;
    db::Field* valor = Q_Itens.findField("valor_ajuste");
    if (!Q_Itens.active() || !valor)
        return soma;
    for (int linha = 0; linha < Q_Itens.recordCount(); ++linha) {
        const auto texto = Q_Itens.textAt(linha, valor->index());
        if (texto && !texto->empty())
            soma += db::Currency::parse(*texto);
    }
    return soma;
}

bool TF_ApuracaoICMSInserirDocumentos::validaValor(const QString& valor)
{
    // The comma is accepted as decimal separator: "12,50" is parsed as 12.50. Text that is not a
    // number is refused with the same warning as zero or a negative value, before the row is
    // touched.
    const auto digitado = db::Currency::tryParse(QString(valor).replace(',', '.').trimmed().toStdString());
    if (!digitado || !(*digitado > db::Currency())) {
        aviso(QStringLiteral("O Valor não pode ser zero ou negativo, Por favor, Verifique!"));
        return false;
    }
    if (!Q_Itens.editing())
        Q_Itens.edit();
    Q_Itens.fieldByName("valor_ajuste").setAsCurrency(*digitado);
    // Posted before adding up, so that the sum includes the value just typed.
    Q_Itens.post();
    const db::Currency soma = somaItens();
    const db::Currency ajuste = m_editor->entrada().fieldByName("Valor").asCurrency();
    // Reaching the entry's value exactly is allowed. With an entry of 100.00, items of 60.00 and
    // 40.00 pass, while 60.00 and 40.01 give 100.01 and are refused.
    if (soma > ajuste) {
        const QString textoAjuste = m_editor->entrada().fieldByName("Valor").isNull()
                                        ? QStringLiteral("0")
                                        : QString::fromStdString(ajuste.toString());
        aviso(QStringLiteral("A Soma dos Itens (R$") + QString::fromStdString(soma.toString()) +
                  QStringLiteral(") Não pode ser maior do que o Valor do Ajuste (R$") + textoAjuste +
                  QStringLiteral(")"),
              ui::MessageKind::Error);
        // The refused value is cleared, not put back to the earlier one. The item stays in the
        // grid without a value and holds up saving until it gets one or is removed.
        Q_Itens.edit();
        Q_Itens.fieldByName("valor_ajuste").clear();
        Q_Itens.post();
        CXG_Itens->setSelectedColumn(0);
        return false;
    }
    return true;
}

// Looks only for missing values; the sign and the sum are checked in validaValor when a value is
// typed. A query that is not open has nothing to check and passes.
bool TF_ApuracaoICMSInserirDocumentos::VerificaValorItens()
{
    if (!Q_Itens.active())
        return true;
    // A row still in editing is posted first so that the loop sees its latest value.
    if (Q_Itens.editing())
        Q_Itens.post();
    db::Field& valor = Q_Itens.fieldByName("valor_ajuste");
    for (int linha = 0; linha < Q_Itens.recordCount(); ++linha) {
        const auto texto = Q_Itens.textAt(linha, valor.index());
        if (!texto || texto->empty()) {
            aviso(QStringLiteral("Existem itens sem Valor de Ajuste. Por Favor, Verifique!"), ui::MessageKind::Error);
            return false;
        }
    }
    return true;
}

void TF_ApuracaoICMSInserirDocumentos::B_GravaClick()
{
    ExecutaOnExit();
    if (!VerificaValorItens())
        return;
    // The entry is stored before the document because the document refers to it. Grava then saves
    // the document and, through OnCommit, its items.
    m_editor->gravaEntradaEmEdicao();
    Grava();
    // Must come after Grava and before close: once the items are marked as stored, FormClose finds
    // nothing pending and neither asks about them nor cancels them.
    Q_Itens.commitUpdates();
    close();
}

void TF_ApuracaoICMSInserirDocumentos::B_SairClick()
{
    // Items without a value hold up leaving as well; they must be filled in or removed first.
    if (!VerificaValorItens())
        return;
    TF_DetailGrid5::B_SairClick();
}

void TF_ApuracaoICMSInserirDocumentos::FormClose(framework::AcaoFechar& Action)
{
    // Items changed on a document that is not: the same question as for the document.
    if (MainTable && !NO_Update && Q_Itens.updatesPending() && !MainTable->updatesPending() && !MainTable->editing()) {
        const ui::ModalResult answer = ui::dialogs().messageDlg(
            QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::MessageKind::Confirmation,
            ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel);
        // Cancel keeps the dialog open with the item changes still pending.
        if (answer == ui::ModalResult::Cancel) {
            Action = framework::AcaoFechar::Mantem;
            return;
        }
        if (answer == ui::ModalResult::Yes) {
            // The document has no change of its own here, so it is put into editing before Grava,
            // whose OnCommit is the only way the items are stored.
            MainTable->edit();
            Grava();
            Q_Itens.commitUpdates();
        }
    } else {
        // In the other cases the base class decides about the document. If it does not let the
        // dialog close, the method returns before the pending items are discarded, so the user can
        // go on editing them.
        TF_DetailGrid5::FormClose(Action);
        if (Action != framework::AcaoFechar::Fecha)
            return;
    }
    // Whatever was not saved with the document goes.
    if (Q_Itens.updatesPending())
        Q_Itens.cancelUpdates();
}

TF_ApuracaoICMSInserirDocumentos::~TF_ApuracaoICMSInserirDocumentos()
{
    // The editor's query can outlive this dialog; a handler left in place would call into a
    // destroyed object at the next post.
    m_editor->Q_Documentos.beforePost = nullptr;
}

}
