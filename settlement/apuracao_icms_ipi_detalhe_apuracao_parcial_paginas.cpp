// The partial window's per-state pages (ICMS ST and DIFAL: one panel per state row with its
// payment data), its "Detalhes" openers of the adjustment entries and its payment controls.

#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/grade_paineis.hpp"
#include "settlement/resumos_estado.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace settlement {

namespace {

// The labels of one page, in the order of the summary's rows that have one, with the text the
// adjustment list shows.
struct Detalhe {
    // A pointer to member lets these tables be constexpr, since they name the label's slot in the
    // class and not a live widget. The slot is reached with this->*label once a window exists.
    QLabel* TF_ApuracaoIcmsIPIDetalheApuracaoParcial::*label;
    // Converted with fromLatin1, so object names must stay plain ASCII. The detalhe text below
    // carries accents and is converted with fromUtf8.
    const char* nome;
    const char* detalhe;
};

// The order matters: criaPaginasEstados creates the labels in this order and hands them to
// resumos::linhasPorEstado as a plain list, with no key to tell them apart. Moving an entry would
// put its link in another place of the panel.
constexpr Detalhe DetalhesST[] = {
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheDebitosST, "lblDetalheDebitosST", "Outros Débitos - ICMS ST"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheEstornoCreditoST, "lblDetalheEstornoCreditoST",
     "Estorno de Créditos - ICMS ST"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheCreditosST, "lblDetalheCreditosST",
     "Outros Créditos - ICMS ST"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheEstornoCreditosST, "lblDetalheEstornoCreditosST",
     "Estorno de Débitos - ICMS ST"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheDeducoesST, "lblDetalheDeducoesST", "Deduções - ICMS ST"},
};

// Must keep the same number of entries as DetalhesST, because the loops over either table stop at
// std::size(DetalhesST). A shorter table would be read past its end, and further entries in a
// longer one would get no label.
constexpr Detalhe DetalhesDIFAL[] = {
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheDebitoDIFAL, "lblDetalheDebitoDIFAL",
     "Outros Débitos - DIFAL"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheEstornoCreditoDIFAL, "lblDetalheEstornoCreditoDIFAL",
     "Estorno de Créditos - DIFAL"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheOutrosCreditosDIFAL, "lblDetalheOutrosCreditosDIFAL",
     "Outros Créditos - DIFAL"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheEstornoDebitoDIFAL, "lblDetalheEstornoDebitoDIFAL",
     "Estorno de Débitos - DIFAL"},
    {&TF_ApuracaoIcmsIPIDetalheApuracaoParcial::lblDetalheDeducoesDIFAL, "lblDetalheDeducoesDIFAL",
     "Deduções - DIFAL"},
};

// The own-ICMS and IPI labels of the summary (made with it) and what they open.
using Janela = TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

// Unlike Detalhe, where the page decides the tax, each entry here carries its own tipo, because
// own ICMS and IPI share one table.
struct DetalheProprio {
    QLabel* Janela::*label;
    const char* nome;
    const char* detalhe;
    const char* tipo;
};

// The order has no effect here: ligaDetalhes looks each label up by its object name. The name must
// therefore match the one given where the summary's label is created.
constexpr DetalheProprio DetalhesProprios[] = {
    {&Janela::Label15, "Label15", "Outros Débitos - ICMS", "ICMS"},
    {&Janela::Label16, "Label16", "Estorno de Créditos - ICMS", "ICMS"},
    {&Janela::Label1, "Label1", "Outros Créditos - ICMS", "ICMS"},
    {&Janela::Label2, "Label2", "Estorno de Débitos - ICMS", "ICMS"},
    {&Janela::Label10, "Label10", "Deduções - ICMS", "ICMS"},
    {&Janela::Label4, "Label4", "Valores recolhidos ou a recolher extra-apuração - ICMS", "ICMS"},
    {&Janela::Label17, "Label17", "Outros Débitos - IPI", "IPI"},
    {&Janela::Label18, "Label18", "Estorno de Créditos - IPI", "IPI"},
    {&Janela::Label20, "Label20", "Outros Créditos - ICMS IPI", "IPI"},
    {&Janela::Label21, "Label21", "Estorno de Débitos - IPI", "IPI"},
    {&Janela::Label22, "Label22", "Deduções - IPI", "IPI"},
};

// Creates one bound control and ties it to a field of the source. The parent widget owns the
// control, so the window keeps only a plain pointer to it.
template <class T>
T* campo(QWidget* parent, const char* nome, db::DataSource* fonte, const char* field)
{
    auto* controle = new T(parent);
    controle->setObjectName(QString::fromLatin1(nome));
    controle->setDataSource(fonte);
    controle->setDataField(QString::fromLatin1(field));
    return controle;
}

}

// Builds both state pages from one table, so that ICMS ST and DIFAL cannot drift apart in layout.
// It needs cxPageControl1, the two state data sources and the three own-ICMS payment controls to
// exist already, and has to run before ligaDetalhes, which connects the labels made here.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::criaPaginasEstados()
{
    // The reference members are bound to the window's own pointers, so assigning p.grade in the
    // loop sets dcgICMSST or dcgDIFAL directly. That also works through the const Pagina&, because
    // constness does not reach what a reference member refers to.
    struct Pagina {
        const char* aba;
        const char* legenda;
        QWidget*& pagina;
        const char* painel;
        QWidget*& frame;
        const char* nomeGrade;
        GradePaineis*& grade;
        // Held by value, unlike the widget slots: the pointer is read when the table is
        // initialised, so the data source must have been created before this method runs.
        db::DataSource* fonte;
        const char* sufixo;
        ui::DBComboBox*& obrigacao;
        const char* nomeObrigacao;
        ui::DBEdit*& receita;
        const char* nomeReceita;
        ui::DBDateEdit*& vencimento;
        const char* nomeVencimento;
        const Detalhe* detalhes;
    };
    const Pagina paginas[] = {
        {"tbsICMSST", "ICMS ST", tbsICMSST, "Panel23", Panel23, "dcgICMSST", dcgICMSST, DS_ResumoIcmsST, "icms",
         rcbCodigoObrigacaoSt, "rcbCodigoObrigacaoSt", dbeCodigoReceitaSt, "dbeCodigoReceitaSt", ddeDataVencimentoST,
         "ddeDataVencimentoST", DetalhesST},
        {"tbsDIFAL", "DIFAL", tbsDIFAL, "Panel179", Panel179, "dcgDIFAL", dcgDIFAL, DS_ResumoDIFAL, "difal",
         cmbCodigoObrigadoDIFAL, "cmbCodigoObrigadoDIFAL", edtCodigoReceitaDIFAL, "edtCodigoReceitaDIFAL",
         edtDataVencimentoDIFAL, "edtDataVencimentoDIFAL", DetalhesDIFAL},
    };
    for (const Pagina& p : paginas) {
        p.pagina = cxPageControl1->addPage(QString::fromLatin1(p.aba), QString::fromUtf8(p.legenda));
        auto* paginaLayout = new QVBoxLayout(p.pagina);
        p.frame = new QWidget(p.pagina);
        p.frame->setObjectName(QString::fromLatin1(p.painel));
        auto* frameLayout = new QVBoxLayout(p.frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        p.grade = new GradePaineis(QString::fromLatin1(p.nomeGrade), p.frame);
        p.grade->setCampoTitulo(QStringLiteral("uf"));
        p.grade->setTituloEmDestaque(true);
        p.grade->setColunas(2);
        // Both pages bind the same three field names. Only the data source differs, so the ST and
        // DIFAL summaries must each supply these columns.
        p.obrigacao = campo<ui::DBComboBox>(p.frame, p.nomeObrigacao, p.fonte, "id_tabela_obrigacao_icms");
        p.receita = campo<ui::DBEdit>(p.frame, p.nomeReceita, p.fonte, "codigo_receita_efd");
        p.vencimento = campo<ui::DBDateEdit>(p.frame, p.nomeVencimento, p.fonte, "data_vencimento_recolher");
        std::vector<QLabel*> rotulos;
        // p.detalhes is a bare pointer without a length, so the bound comes from DetalhesST for
        // both pages.
        for (std::size_t i = 0; i < std::size(DetalhesST); ++i) {
            const Detalhe& d = p.detalhes[i];
            // The anchor is what makes QLabel emit linkActivated on a click. The "#" target leads
            // nowhere, and ligaDetalhes supplies the action.
            auto* label = new QLabel(QStringLiteral("<a href=\"#\">Detalhes</a>"), p.frame);
            label->setObjectName(QString::fromLatin1(d.nome));
            // Stores the label in the window's member named by the table entry, where ligaDetalhes
            // finds it later.
            this->*d.label = label;
            rotulos.push_back(label);
        }
        resumos::linhasPorEstado(*p.grade, p.sufixo, p.obrigacao, p.receita, p.vencimento, rotulos);
        p.grade->setDataSource(p.fonte);
        // Copied to a local so that the lambda captures the control's pointer by value. p refers
        // to an array on this method's stack, which is gone by the time a panel is painted.
        ui::DBComboBox* obrigacao = p.obrigacao;
        // The obligation list is filled when a panel is painted and not while the page is built.
        // Painting repeats, so this relies on a filled box being left alone.
        p.grade->onPaintPanel = [this, obrigacao](GradePaineis&) { AtualizaListTabelaObrigacaoParcial(*obrigacao); };
        frameLayout->addWidget(p.grade);
        paginaLayout->addWidget(p.frame);
    }
    // Entered only once the amounts ask for them (AtivaDesativaCampos).
    for (QWidget* w : std::initializer_list<QWidget*>{rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms,
                                                      rcbCodigoObrigacaoSt, dbeCodigoReceitaSt, ddeDataVencimentoST,
                                                      cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL,
                                                      edtDataVencimentoDIFAL})
        w->setEnabled(false);
}

// Connects each "Detalhes" link to abreDetalheAjuste with its group and tax. Calling it twice
// would connect the links twice, and one click would then open the adjustments twice.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::ligaDetalhes()
{
    for (const DetalheProprio& d : DetalhesProprios) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(d.nome));
        // A summary without this label is accepted: the member stays null and the entry gets no
        // link.
        if (!label)
            continue;
        this->*d.label = label;
        // The texts are converted once and captured by value, so the handler does not depend on
        // the loop variable.
        const QString detalhe = QString::fromUtf8(d.detalhe);
        const QString tipo = QString::fromLatin1(d.tipo);
        connect(label, &QLabel::linkActivated, this,
                ui::guard([this, detalhe, tipo](const QString&) { abreDetalheAjuste(detalhe, tipo); }));
    }
    // std::pair decays both arrays to pointers, which gives the two list elements one type but
    // loses their length. The inner loop therefore counts with DetalhesST for both.
    for (auto [detalhes, tipo] : {std::pair{DetalhesST, "ST"}, std::pair{DetalhesDIFAL, "DIFAL"}})
        for (std::size_t i = 0; i < std::size(DetalhesST); ++i) {
            const QString detalhe = QString::fromUtf8(detalhes[i].detalhe);
            const QString t = QString::fromLatin1(tipo);
            connect(this->*detalhes[i].label, &QLabel::linkActivated, this,
                    ui::guard([this, detalhe, t](const QString&) { abreDetalheAjuste(detalhe, t); }));
        }
}

// Chooses the id the adjustments hang on, opens their window and then re-reads the summary that
// the adjustments may have changed. Tipo is compared exactly here, so "st" in lower case would be
// handled like own ICMS.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::abreDetalheAjuste(const QString& Detalhe, const QString& Tipo)
{
    db::Query& p = parcial();
    // Saving comes before the ids are read, so that the adjustments attach to a stored partial.
    if (p.editing())
        gravaParcial();
    // "ST" and "DIFAL" work on a state summary. With "ICMS" and "IPI" resumo stays null, and the
    // id is the partial's own id_apuracao_icms.
    db::Query* resumo = Tipo == QStringLiteral("ST")      ? Q_ResumoIcmsST
                        : Tipo == QStringLiteral("DIFAL") ? Q_ResumoDIFAL
                                                          : nullptr;
    int idApuracao = p.fieldByName("id_apuracao_icms").asInteger();
    if (resumo) {
        // Without a state row there is no id to attach to, so nothing opens. The save above has
        // already happened by then.
        if (!resumo->active() || resumo->isEmpty())
            return;
        // The id belongs to the state row the summary is positioned on, so the current row decides
        // whose adjustments are shown.
        idApuracao = resumo->fieldByName(resumo == Q_ResumoIcmsST ? "id_apuracao_icms_st" : "id_apuracao_difal")
                         .asInteger();
    }
    abreAjustes(&ui::Application::owner(), Tipo, Detalhe, p.fieldByName("codigo_empresa").asInteger(), idApuracao, 1);
    if (!resumo) {
        abreResumo();
        return;
    }
    // Closing and reopening runs the query again, which brings in the amounts as they stand after
    // the adjustments. The row goes back into editing for the payment controls, unless the result
    // is empty.
    resumo->close();
    resumo->open();
    if (!resumo->isEmpty())
        resumo->edit();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    if (!ativa)
        return;
    // Upper-casing makes the comparison below ignore case: "icms" and "ICMS" give the same result.
    const QString tipo = Tipo.toUpper();
    // The text is black for the three known taxes whatever the closing date, and for any other
    // Tipo while data_fechamento is null. With another Tipo on a closed partial, it takes the
    // window's background colour and blends into it.
    const bool preto = parcial().fieldByName("data_fechamento").isNull() || tipo == QStringLiteral("ICMS") ||
                       tipo == QStringLiteral("ST") || tipo == QStringLiteral("DIFAL");
    for (QWidget* w : std::initializer_list<QWidget*>{rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms,
                                                      rcbCodigoObrigacaoSt, dbeCodigoReceitaSt, ddeDataVencimentoST,
                                                      cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL,
                                                      edtDataVencimentoDIFAL}) {
        w->setEnabled(true);
        // palette() gives read access only, so a copy is changed and set back. The control's other
        // colours are kept.
        QPalette cores = w->palette();
        cores.setColor(QPalette::Text, preto ? QColor(Qt::black) : palette().color(QPalette::Window));
        w->setPalette(cores);
    }
}

// Both pages' boxes are filled from the one query Q_TabelaObrigacaoIcms, so they offer the same
// obligations.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtualizaListTabelaObrigacaoParcial(ui::DBComboBox& combo)
{
    resumos::preencheObrigacoes(*Q_TabelaObrigacaoIcms, combo);
}

}
