// The controls of the page "Fechamento": computation and closing, the file tabs and the
// settlement result (own ICMS and IPI, and the per-state and fund summaries).

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/detalhe_controles.hpp"
#include "settlement/grade_paineis.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_text.hpp"
#include "platform/ui/tab_pages.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace settlement {

using namespace detalhe;

namespace {

// The rows of every ICMS summary, in the order the user reads them; the suffix names the
// summary's columns ("icms" for own ICMS and ST, "difal" for DIFAL and FCP).
struct LinhaResumo {
    const char* legenda;
    const char* coluna;  // prefix of the column; null for the payment rows
    const char* detalhe; // "Detalhes" label of the ST and DIFAL panels
};

constexpr LinhaResumo LinhasResumo[] = {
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

QString legenda(const LinhaResumo& linha)
{
    return QString::fromUtf8(linha.legenda);
}

// What a non-current panel shows for a payment control: the row's text of the field; for
// an obligation box the item whose value the row holds.
GradePaineis::TextoLinha textoCampo(const QString& campo)
{
    return [campo](db::Query& dados, int registro) {
        db::Field* field = dados.findField(campo.toStdString());
        return field && field->isBound() ? QString::fromStdString(dados.displayTextAt(registro, field->index()))
                                         : QString();
    };
}

GradePaineis::TextoLinha textoObrigacao(ui::DBComboBox* combo, const QString& campo)
{
    return [combo, campo](db::Query& dados, int registro) {
        db::Field* field = dados.findField(campo.toStdString());
        if (!field || !field->isBound())
            return QString();
        const QString valor = QString::fromStdString(dados.stringAt(registro, field->index()));
        const int i = combo->values().indexOf(valor);
        // A code that is not in the list shows as it is (the fund defaults, for one).
        return i >= 0 ? combo->itemText(i) : valor;
    };
}

template <class T>
T* campoResumo(QWidget* parent, const char* name, db::DataSource* fonte, const char* field)
{
    T* control = cria<T>(parent, name);
    control->setDataSource(fonte);
    control->setDataField(QString::fromUtf8(field));
    return control;
}

}

void TF_ApuracaoIcmsIPIDetalhe::criaFechamento()
{
    // The page scrolls on a small screen rather than squeeze the summaries.
    auto* rolagem = new QScrollArea(TabSheet4);
    rolagem->setObjectName(QStringLiteral("sbxFechamento"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudoPagina = new QWidget(rolagem);
    rolagem->setWidget(conteudoPagina);
    auto* externo = new QVBoxLayout(TabSheet4);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(rolagem);
    auto* pagina = new QVBoxLayout(conteudoPagina);

    auto* topo = new QHBoxLayout;
    btnApurar = cria<QPushButton>(conteudoPagina, "btnApurar");
    btnApurar->setText(QStringLiteral("&Apurar"));
    btnImprimirApuracao = cria<QPushButton>(conteudoPagina, "btnImprimirApuracao");
    btnImprimirApuracao->setText(QStringLiteral("&Imprimir"));
    topo->addWidget(btnApurar);
    topo->addWidget(btnImprimirApuracao);
    auto* ultima = grupo(conteudoPagina, "gbUltimaApuracao", "Última apuração");
    auto* ultimaLayout = new QHBoxLayout(ultima);
    txtUsuarioApuracao = campoLinha<ui::DBText>(ultima, "txtUsuarioApuracao", "usuario_apuracao");
    txtDataApuracao = campoLinha<ui::DBText>(ultima, "txtDataApuracao", "data_apuracao");
    ultimaLayout->addWidget(txtUsuarioApuracao);
    ultimaLayout->addWidget(txtDataApuracao);
    topo->addWidget(ultima);
    pnlPeriodoInconsistencia = cria<QFrame>(conteudoPagina, "pnlPeriodoInconsistencia");
    auto* aviso = new QHBoxLayout(pnlPeriodoInconsistencia);
    auto* textoAviso = new QLabel(QStringLiteral("Periodo com Inconsistências"), pnlPeriodoInconsistencia);
    pintaTexto(*textoAviso, Qt::red);
    aviso->addWidget(textoAviso);
    btnVisualizarDocInconsistencias = cria<QPushButton>(conteudoPagina, "btnVisualizarDocInconsistencias");
    btnVisualizarDocInconsistencias->setText(QStringLiteral("Visualizar"));
    pnlPeriodoInconsistencia->hide();
    btnVisualizarDocInconsistencias->hide();
    topo->addWidget(pnlPeriodoInconsistencia);
    topo->addWidget(btnVisualizarDocInconsistencias);

    gbFechamento = grupo(conteudoPagina, "gbFechamento", "Fechamento");
    auto* fechamento = new QHBoxLayout(gbFechamento);
    txtUsuarioFechamento = campoLinha<ui::DBText>(gbFechamento, "txtUsuarioFechamento", "usuario_fechamento");
    txtDataFechamento = campoLinha<ui::DBText>(gbFechamento, "txtDataFechamento", "data_fechamento");
    btnReabrir = cria<QPushButton>(gbFechamento, "btnReabrir");
    btnReabrir->setText(QStringLiteral("Fechar"));
    fechamento->addWidget(txtUsuarioFechamento);
    fechamento->addWidget(txtDataFechamento);
    fechamento->addWidget(btnReabrir);
    topo->addWidget(gbFechamento);
    topo->addStretch();
    pagina->addLayout(topo);

    gbArquivos = grupo(conteudoPagina, "gbArquivos", "Arquivos");
    criaArquivos(*gbArquivos);
    pagina->addWidget(gbArquivos);

    gbResultadoApuracao = grupo(conteudoPagina, "gbResultadoApuracao", "Resultado da Apuração");
    criaResumos(*gbResultadoApuracao);
    pagina->addWidget(gbResultadoApuracao, 1);
}

void TF_ApuracaoIcmsIPIDetalhe::criaArquivos(QWidget& parent)
{
    auto* layout = new QVBoxLayout(&parent);
    PgcArquivos = cria<ui::TabPages>(&parent, "PgcArquivos");
    layout->addWidget(PgcArquivos);
    struct Aba {
        const char* pagina;
        const char* legenda;
        QWidget*& widget;
        const char* caminho;
        QLineEdit*& edit;
        const char* diretorio;
        QToolButton*& botaoDiretorio;
        const char* gerar;
        const char* legendaGerar;
        QPushButton*& botaoGerar;
        const char* tipo;
    };
    const Aba abas[] = {
        {"tbsEFD", "EFD", tbsEFD, "EdtSalvarEmEFD", EdtSalvarEmEFD, "b_diretorioEFD", b_diretorioEFD,
         "SpeedButton10", "G&erar Arquivo", SpeedButton10, "efd"},
        {"tbsSintegra", "Sintegra", tbsSintegra, "EdtSalvarEmSintegra", EdtSalvarEmSintegra, "b_diretorioSintegra",
         b_diretorioSintegra, "SpeedButton12", "Gerar &Arquivo", SpeedButton12, "sintegra"},
        {"tbsGIA", "GIA", tbsGIA, "EdtSalvarEmGIA", EdtSalvarEmGIA, "b_diretorioGIA", b_diretorioGIA,
         "b_GerarArquivoGIA", "Gerar &Arquivo", b_GerarArquivoGIA, "gia"},
        {"tbsDMA", "DMA", tbsDMA, "EdtSalvarEmDma", EdtSalvarEmDma, "b_diretorioDMA", b_diretorioDMA,
         "b_GerarArquivoDMA", "Gerar &Arquivo", b_GerarArquivoDMA, "dma"},
        {"tbsDIME", "DIME", tbsDIME, "EdtSalvarEmDIME", EdtSalvarEmDIME, "b_diretorioDIME", b_diretorioDIME,
         "b_GerarArquivoDIME", "Gerar &Arquivo", b_GerarArquivoDIME, "dime"},
        {"tbsPGVAT", "PGVAT", tbsPGVAT, "EdtSalvarEmPGVAT", EdtSalvarEmPGVAT, "b_diretorioPGVAT", b_diretorioPGVAT,
         "b_GerarArquivoPGVAT", "Gerar &Arquivo", b_GerarArquivoPGVAT, "pgvat"},
        {"tbsDIEF", "DIEF", tbsDIEF, "edtSalvarEmDIEF", edtSalvarEmDIEF, "b_DiretorioDIEF", b_DiretorioDIEF,
         "b_GerarArquivoDIEF", "Gerar &Arquivo", b_GerarArquivoDIEF, "dief"},
    };
    for (const Aba& aba : abas) {
        aba.widget = PgcArquivos->addPage(QString::fromUtf8(aba.pagina), QString::fromUtf8(aba.legenda));
        auto* grid = new QGridLayout(aba.widget);
        aba.edit = cria<QLineEdit>(aba.widget, aba.caminho);
        aba.botaoDiretorio = cria<QToolButton>(aba.widget, aba.diretorio);
        aba.botaoDiretorio->setText(QStringLiteral("..."));
        aba.botaoGerar = cria<QPushButton>(aba.widget, aba.gerar);
        aba.botaoGerar->setText(QString::fromUtf8(aba.legendaGerar));
        const QString tipo = QString::fromUtf8(aba.tipo);
        auto* usuario = cria<ui::DBText>(aba.widget, ("txtUsuarioGeracao_" + tipo).toUtf8().constData());
        auto* data = cria<ui::DBText>(aba.widget, ("txtDataGeracao_" + tipo).toUtf8().constData());
        for (auto [texto, campo] : {std::pair{usuario, "usuario_geracao_" + tipo}, std::pair{data, "data_geracao_" + tipo}}) {
            texto->setDataField(campo);
            texto->setProperty("campoLinha", campo);
        }
        grid->addWidget(new QLabel(QStringLiteral("Salvar em"), aba.widget), 0, 0);
        grid->addWidget(aba.edit, 0, 1);
        grid->addWidget(aba.botaoDiretorio, 0, 2);
        grid->addWidget(aba.botaoGerar, 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Última geração"), aba.widget), 1, 0);
        grid->addWidget(usuario, 1, 1);
        grid->addWidget(data, 1, 2, 1, 2);
        grid->setColumnStretch(1, 1);
    }
}

void TF_ApuracaoIcmsIPIDetalhe::criaResumos(QWidget& parent)
{
    auto* layout = new QHBoxLayout(&parent);

    // Own ICMS and IPI over QryResumo, with the own-ICMS payment data of the row.
    Panel12 = cria<QFrame>(&parent, "Panel12");
    Panel12->setFrameShape(QFrame::StyledPanel);
    auto* proprio = new QGridLayout(Panel12);
    proprio->setVerticalSpacing(2);
    proprio->setContentsMargins(4, 8, 4, 4);
    proprio->addWidget(new QLabel(QStringLiteral("ICMS"), Panel12), 0, 1, Qt::AlignRight);
    proprio->addWidget(new QLabel(QStringLiteral("IPI"), Panel12), 0, 2, Qt::AlignRight);
    rcbCodigoObrigacaoIcms = campoLinha<ui::DBLookupComboBox>(Panel12, "rcbCodigoObrigacaoIcms",
                                                               "id_tabela_obrigacao_icms");
    rcbCodigoObrigacaoIcms->setListSource(DS_TabelaObrigacaoIcms);
    rcbCodigoObrigacaoIcms->setKeyField(QStringLiteral("id_tabela_obrigacao_icms"));
    rcbCodigoObrigacaoIcms->setListFields(QStringLiteral("descricao_obrigacao"));
    rcbCodigoObrigacaoIcms->setAllowClear(true);
    dbeCodigoReceita = campoLinha<ui::DBEdit>(Panel12, "dbeCodigoReceita", "codigo_receita_efd");
    ddeDataVencimentoIcms = campoLinha<ui::DBDateEdit>(Panel12, "ddeDataVencimentoIcms", "data_vencimento_recolher");
    int row = 1;
    for (const LinhaResumo& linha : LinhasResumo) {
        auto* rotulo = new QLabel(legenda(linha), Panel12);
        rotulo->setFixedHeight(24);
        proprio->addWidget(rotulo, row, 0);
        if (linha.coluna) {
            for (int imposto = 0; imposto < 2; ++imposto) {
                const QString coluna = QString::fromUtf8(linha.coluna).arg(imposto == 0 ? "icms" : "ipi");
                auto* texto = cria<ui::DBText>(Panel12, ("DBText_" + coluna).toUtf8().constData());
                texto->setDataSource(dsResumo);
                texto->setDataField(coluna);
                texto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                proprio->addWidget(texto, row, 1 + imposto);
            }
        }
        ++row;
    }
    const int pagamento = 15;
    proprio->setColumnMinimumWidth(1, 110);
    proprio->setColumnMinimumWidth(2, 110);
    proprio->addWidget(rcbCodigoObrigacaoIcms, pagamento, 1, 1, 2);
    proprio->addWidget(dbeCodigoReceita, pagamento + 1, 1);
    proprio->addWidget(ddeDataVencimentoIcms, pagamento + 2, 1);
    proprio->setRowStretch(row, 1);
    layout->addWidget(Panel12);

    cxPageControl1 = cria<ui::TabPages>(&parent, "cxPageControl1");
    layout->addWidget(cxPageControl1, 1);

    auto detalhe = [](const char* nome) {
        auto* label = new QLabel(QStringLiteral("<a href=\"#\">Detalhes</a>"));
        label->setObjectName(QString::fromUtf8(nome));
        return label;
    };

    // One tab of a per-state summary: its panel, its grid and the three payment boxes.
    auto porEstado = [&](const char* aba, const char* legendaAba, QWidget*& pagina, const char* painel,
                         QFrame*& frame, const char* nomeGrade, GradePaineis*& grade, db::DataSource* fonte,
                         const char* sufixo, ui::DBComboBox*& obrigacao, const char* nomeObrigacao,
                         ui::DBEdit*& receita, const char* nomeReceita, ui::DBDateEdit*& vencimento,
                         const char* nomeVencimento, std::initializer_list<QLabel**> detalhes,
                         const char* prefixoDetalhe) {
        pagina = cxPageControl1->addPage(QString::fromUtf8(aba), QString::fromUtf8(legendaAba));
        auto* paginaLayout = new QVBoxLayout(pagina);
        frame = cria<QFrame>(pagina, painel);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        grade = new GradePaineis(QString::fromUtf8(nomeGrade), frame);
        grade->setCampoTitulo(QStringLiteral("uf"));
        obrigacao = campoResumo<ui::DBComboBox>(frame, nomeObrigacao, fonte, "id_tabela_obrigacao_icms");
        receita = campoResumo<ui::DBEdit>(frame, nomeReceita, fonte, "codigo_receita_efd");
        vencimento = campoResumo<ui::DBDateEdit>(frame, nomeVencimento, fonte, "data_vencimento_recolher");
        auto proximoDetalhe = detalhes.begin();
        for (const LinhaResumo& linha : LinhasResumo) {
            const QString caption = legenda(linha);
            if (!linha.coluna) {
                if (caption == QStringLiteral("Código Obrigação"))
                    grade->adicionaControle(caption, obrigacao, textoObrigacao(obrigacao, "id_tabela_obrigacao_icms"));
                else if (caption == QStringLiteral("Código Receita"))
                    grade->adicionaControle(caption, receita, textoCampo("codigo_receita_efd"));
                else
                    grade->adicionaControle(caption, vencimento, textoCampo("data_vencimento_recolher"));
                continue;
            }
            QLabel* label = nullptr;
            if (linha.detalhe && proximoDetalhe != detalhes.end()) {
                label = detalhe(QStringLiteral("lblDetalhe%1%2")
                                    .arg(QString::fromUtf8(linha.detalhe), QString::fromUtf8(prefixoDetalhe))
                                    .toUtf8()
                                    .constData());
                **proximoDetalhe++ = label;
            }
            grade->adicionaLinha(caption, QString::fromUtf8(linha.coluna).arg(QString::fromUtf8(sufixo)), label);
        }
        grade->setDataSource(fonte);
        frameLayout->addWidget(grade);
        paginaLayout->addWidget(frame);
    };

    porEstado("TabResumoIcmsST", "ICMS ST", TabResumoIcmsST, "Panel23", Panel23, "dcgICMSST", dcgICMSST,
              DS_ResumoIcmsST, "icms", rcbCodigoObrigacaoSt, "rcbCodigoObrigacaoSt", dbeCodigoReceitaSt,
              "dbeCodigoReceitaSt", ddeDataVencimentoST, "ddeDataVencimentoST",
              {&lblDetalheDebitosST, &lblDetalheEstornoCreditoST, &lblDetalheCreditosST,
               &lblDetalheEstornoDebitoST, &lblDetalheDeducoesST},
              "ST");
    porEstado("TabResumoDIFAL", "DIFAL", TabResumoDIFAL, "Panel179", Panel179, "DBCtrlGrid1", DBCtrlGrid1,
              DS_ResumoDIFAL, "difal", cmbCodigoObrigadoDIFAL, "cmbCodigoObrigadoDIFAL", edtCodigoReceitaDIFAL,
              "edtCodigoReceitaDIFAL", edtDataVencimentoDIFAL, "edtDataVencimentoDIFAL",
              {&lblDetalheDebitoDIFAL, &lblDetalheEstornoCreditoDIFAL, &lblDetalheOutrosCreditosDIFAL,
               &lblDetalheEstornoDebitoDIFAL, &lblDetalheDeducoesDIFAL},
              "DIFAL");
    lblDetalheDebitoDIFAL->setObjectName(QStringLiteral("lblDetalheDebitoDIFAL"));
    lblDetalheOutrosCreditosDIFAL->setObjectName(QStringLiteral("lblDetalheOutrosCreditosDIFAL"));
    porEstado("TabResumoFCP", "FCP", TabResumoFCP, "pnlFCP", pnlFCP, "grdFCP", grdFCP, DS_ResumoFCP, "difal",
              cmbCodigoObrigadoFCP, "cmbCodigoObrigadoFCP", edtCodigoReceitaFCP, "edtCodigoReceitaFCP",
              edtDataVencimentoFCP, "edtDataVencimentoFCP", {&Label27, &Label28, &Label29, &Label30, &Label31}, "FCP");

    // The fund tabs: one panel per item (FUNDERSUL) or per due date (FUNDEINFRA); zeros in
    // every amount row but the tax to pay and the credit row, which show the value.
    auto fundo = [&](const char* aba, const char* legendaAba, QWidget*& pagina, const char* painel,
                     QFrame*& frame, const char* nomeGrade, GradePaineis*& grade, db::DataSource* fonte,
                     ui::DBComboBox* obrigacao, ui::DBEdit* receita, ui::DBDateEdit* vencimento) {
        pagina = cxPageControl1->addPage(QString::fromUtf8(aba), QString::fromUtf8(legendaAba));
        auto* paginaLayout = new QVBoxLayout(pagina);
        frame = cria<QFrame>(pagina, painel);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        grade = new GradePaineis(QString::fromUtf8(nomeGrade), frame);
        for (const LinhaResumo& linha : LinhasResumo) {
            const QString caption = legenda(linha);
            const bool valor = caption == QStringLiteral("Imposto a Recolher") ||
                               caption == QStringLiteral("Saldo Credor a Transportar para o Período Seguinte");
            if (linha.coluna) {
                grade->adicionaLinha(caption, valor ? QStringLiteral("valor") : QStringLiteral("zero"));
            } else if (caption == QStringLiteral("Código Obrigação")) {
                if (obrigacao)
                    grade->adicionaTexto(caption, textoObrigacao(obrigacao, "id_tabela_obrigacao_icms"));
                else
                    grade->adicionaLinha(caption, QString());
            } else if (caption == QStringLiteral("Código Receita")) {
                if (receita)
                    grade->adicionaControle(caption, receita, textoCampo("codigo_receita_efd"));
                else
                    grade->adicionaLinha(caption, QString());
            } else {
                grade->adicionaControle(caption, vencimento, textoCampo("data_vencimento"));
            }
        }
        grade->setDataSource(fonte);
        frameLayout->addWidget(grade);
        paginaLayout->addWidget(frame);
    };

    RxDBComboBox1 = campoResumo<ui::DBComboBox>(this, "RxDBComboBox1", DS_ResumoFundersul, "id_tabela_obrigacao_icms");
    RxDBComboBox1->setReadOnly(true);
    // The fund panels show their obligation as text; the box holds the list.
    RxDBComboBox1->hide();
    DBEdit1 = campoResumo<ui::DBEdit>(this, "DBEdit1", DS_ResumoFundersul, "codigo_receita_efd");
    DBEdit1->setReadOnly(true);
    DBDateEdit1 = campoResumo<ui::DBDateEdit>(this, "DBDateEdit1", DS_ResumoFundersul, "data_vencimento");
    DBDateEdit2 = campoResumo<ui::DBDateEdit>(this, "DBDateEdit2", DS_ResumoFundeinfra, "data_vencimento");
    fundo("TabResumoFundersul", "FUNDERSUL", TabResumoFundersul, "Panel263", Panel263, "DBCtrlGrid2", DBCtrlGrid2,
          DS_ResumoFundersul, RxDBComboBox1, DBEdit1, DBDateEdit1);
    fundo("TabResumoFundeinfra", "FUNDEINFRA", TabResumoFundeinfra, "Panel_Fundeinfra", Panel_Fundeinfra,
          "DBCtrlGrid3", DBCtrlGrid3, DS_ResumoFundeinfra, nullptr, nullptr, DBDateEdit2);

    // Every panel built makes sure the obligation box of its tab has the list.
    for (auto [grade, obrigacao] : {std::pair<GradePaineis*, ui::DBComboBox*>{dcgICMSST, rcbCodigoObrigacaoSt},
                                    {DBCtrlGrid1, cmbCodigoObrigadoDIFAL}, {grdFCP, cmbCodigoObrigadoFCP},
                                    {DBCtrlGrid2, RxDBComboBox1}, {DBCtrlGrid3, RxDBComboBox1}})
        grade->onPaintPanel = [this, obrigacao](GradePaineis&) { AtualizaListTabelaObrigacao(*obrigacao); };
}

}
