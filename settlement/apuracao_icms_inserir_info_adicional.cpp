/*
 * Edits one additional-information row directly on the entry editor's DS_Adicional: every control
 * is bound to a column of that source, so nothing is copied in or out. Saving runs ExecutaOnExit,
 * then two checks on the row, then the editor's gravaEntradaEmEdicao, and the base class's save
 * last. A failed check shows its message and returns, so neither of the last two steps runs.
 */
#include "settlement/apuracao_icms_inserir_info_adicional.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/detalhe_controles.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/dialog_service.hpp"

#include <QFormLayout>

namespace settlement {

using namespace detalhe;

QPointer<TF_ApuracaoICMSInserirInfoAdicional> F_ApuracaoICMSInserirInfoAdicional;

namespace {

QString texto(db::Query& q, const char* campo)
{
    // Trimmed so that a field holding only blanks counts as empty in the checks of B_GravaClick.
    return QString::fromStdString(q.fieldByName(campo).asString()).trimmed();
}

}

TF_ApuracaoICMSInserirInfoAdicional::TF_ApuracaoICMSInserirInfoAdicional(TF_ApuracaoICMSInserirCadHistorico* editor)
    : TF_DetailGrid5(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirInfoAdicional"));
    setWindowTitle(QStringLiteral("Detalhes Informações Adicionais"));
    db::DataSource* fonte = &editor->DS_Adicional;
    auto* form = new QFormLayout;
    DBEDocArrecadacao = ligado<ui::DBEdit>(this, "DBEDocArrecadacao", fonte, "documento_arrecadacao");
    DBENumeroProcesso = ligado<ui::DBEdit>(this, "DBENumeroProcesso", fonte, "numero_processo");
    RxDBCOrigem = ligado<ui::DBComboBox>(this, "RxDBCOrigem", fonte, "origem_processo");
    RxDBCOrigem->setItems({QStringLiteral("0 - Sefaz"), QStringLiteral("1 - Justiça Federal"),
                           QStringLiteral("2 - Justiça Estadual"), QStringLiteral("9 - Outros")});
    // Values pair with the captions above by position: the fourth one, "9 - Outros", stores "9",
    // not "3". A change to one list needs the same change in the other.
    RxDBCOrigem->setValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")});
    DBMDesc = ligado<ui::DBMemo>(this, "DBMDesc", fonte, "descricao");
    DBMDesc->setToolTip(QStringLiteral("Descrição resumida do processo que embasou o lançamento"));
    DBMComplementar = ligado<ui::DBMemo>(this, "DBMComplementar", fonte, "descricao_complementar");
    form->addRow(QStringLiteral("Documento Arrecadação"), DBEDocArrecadacao);
    form->addRow(QStringLiteral("Número Processo"), DBENumeroProcesso);
    form->addRow(QStringLiteral("Origem Processo"), RxDBCOrigem);
    form->addRow(QStringLiteral("Descrição"), DBMDesc);
    form->addRow(QStringLiteral("Descrição Complementar"), DBMComplementar);
    conteudo().addLayout(form);
    resize(560, 360);
}

void TF_ApuracaoICMSInserirInfoAdicional::B_GravaClick()
{
    ExecutaOnExit();
    db::Query& q = *MainTable;
    // One of the two is enough: a blank collection document with process "123" passes here and
    // goes on to the description check.
    if (texto(q, "documento_arrecadacao").isEmpty() && texto(q, "numero_processo").isEmpty()) {
        ui::dialogs().messageDlg(QStringLiteral("É obrigatório preencher o Documento Arrecadação ou o Número do "
                                                "Processo. Por Favor, Verifique!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        return;
    }
    // Only a process number calls for a description; a row with just a collection document may
    // leave it blank.
    if (!texto(q, "numero_processo").isEmpty() && texto(q, "descricao").isEmpty()) {
        ui::dialogs().messageDlg(QStringLiteral("É obrigatório informar uma descrição!"), ui::MessageKind::Warning,
                                 ui::MessageButton::Ok);
        DBMDesc->setFocus();
        return;
    }
    m_editor->gravaEntradaEmEdicao();
    TF_DetailGrid5::B_GravaClick();
}

}
