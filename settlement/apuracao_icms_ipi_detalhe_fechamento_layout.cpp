// The controls of the page "Fechamento": computation and closing, the file tabs and the
// settlement result (own ICMS and IPI, and the per-state and fund summaries).

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/detalhe_controles.hpp"
#include "settlement/grade_paineis.hpp"
#include "settlement/resumos_estado.hpp"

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
using resumos::textoCampo;
using resumos::textoObrigacao;

// Builds the controls of the closing page and ties them to data columns by name. criaFechamento
// lays the page out from top to bottom and passes two group boxes on: criaArquivos fills one with
// a tab for each tax file, criaResumos fills the other with the settlement summaries. The widgets
// are stored in class members, many of them through references held in a table or taken by a
// lambda, so a member is usable only after the step that creates it. The summary rows come from
// one shared list, resumos::linhas(), whose order, captions and missing columns decide where
// values, detail links and payment boxes go.
void TF_ApuracaoIcmsIPIDetalhe::criaFechamento()
{
    // The page scrolls on a small screen rather than squeeze the summaries.
    auto* rolagem = new QScrollArea(TabSheet4);
    rolagem->setObjectName(QStringLiteral("sbxFechamento"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudoPagina = new QWidget(rolagem);
    rolagem->setWidget(conteudoPagina);
    // The tab itself holds nothing but the scroll area, without margins, so the area fills the tab
    // and follows its size. The visible controls belong to conteudoPagina, which has a layout of
    // its own.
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
    // The two texts get only a column name here and no data source, unlike the controls made with
    // ligado further down, which are given both.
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
    // The warning starts hidden. The button is a sibling of the panel and not its child, so hiding
    // or showing the panel does not affect it and both have to be switched together.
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
    // The stretch is added last so that spare width gathers at the right end and the groups keep
    // to the left.
    topo->addStretch();
    pagina->addLayout(topo);

    // The group is created and placed here, but criaArquivos installs its layout. A widget takes
    // only one layout, so none may be set on the group before the call; the same holds for the
    // result group below.
    gbArquivos = grupo(conteudoPagina, "gbArquivos", "Arquivos");
    criaArquivos(*gbArquivos);
    pagina->addWidget(gbArquivos);

    gbResultadoApuracao = grupo(conteudoPagina, "gbResultadoApuracao", "Resultado da Apuração");
    criaResumos(*gbResultadoApuracao);
    // The stretch factor gives the spare height of the page to the result group; the top row and
    // the file tabs have none.
    pagina->addWidget(gbResultadoApuracao, 1);
}

// Creates the file tabs from a table, one row for each file kind, so that they all share one
// arrangement. A further kind needs a row in the table and the three button and edit members, plus
// the page member, that the row refers to.
void TF_ApuracaoIcmsIPIDetalhe::criaArquivos(QWidget& parent)
{
    auto* layout = new QVBoxLayout(&parent);
    PgcArquivos = cria<ui::TabPages>(&parent, "PgcArquivos");
    layout->addWidget(PgcArquivos);
    // One table row describes one tab. The members of type pointer reference are bound to the
    // class members, so assigning through them in the loop stores the new widget in the class.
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
        // Ending for the object names and columns of the last-generation texts: "efd" gives
        // txtUsuarioGeracao_efd with the column usuario_geracao_efd, and txtDataGeracao_efd with
        // data_geracao_efd.
        const char* tipo;
    };
    // Building the table only binds references and reads none of the pointers, so it does not
    // matter that the widgets do not exist yet. The const covers the row, not the class member a
    // reference leads to, which is why the loop can still assign to it.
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
        // The page has to come first, as it is the parent of the grid and of each control created
        // below.
        aba.widget = PgcArquivos->addPage(QString::fromUtf8(aba.pagina), QString::fromUtf8(aba.legenda));
        auto* grid = new QGridLayout(aba.widget);
        aba.edit = cria<QLineEdit>(aba.widget, aba.caminho);
        aba.botaoDiretorio = cria<QToolButton>(aba.widget, aba.diretorio);
        aba.botaoDiretorio->setText(QStringLiteral("..."));
        aba.botaoGerar = cria<QPushButton>(aba.widget, aba.gerar);
        aba.botaoGerar->setText(QString::fromUtf8(aba.legendaGerar));
        const QString tipo = QString::fromUtf8(aba.tipo);
        // The byte array behind constData() is a temporary that lives until the end of this
        // statement. It may be used for the call but must not be kept in a pointer variable.
        auto* usuario = cria<ui::DBText>(aba.widget, ("txtUsuarioGeracao_" + tipo).toUtf8().constData());
        auto* data = cria<ui::DBText>(aba.widget, ("txtDataGeracao_" + tipo).toUtf8().constData());
        // Both pairs must have the same type, here a DBText pointer and a QString, or the braces
        // would not form a list the loop can walk.
        for (auto [texto, campo] : {std::pair{usuario, "usuario_geracao_" + tipo}, std::pair{data, "data_geracao_" + tipo}}) {
            texto->setDataField(campo);
            // The column is also left on the widget as the dynamic property campoLinha, where it
            // can be read without knowing the widget's type. Keep it equal to the data field set
            // above.
            texto->setProperty("campoLinha", campo);
        }
        grid->addWidget(new QLabel(QStringLiteral("Salvar em"), aba.widget), 0, 0);
        grid->addWidget(aba.edit, 0, 1);
        grid->addWidget(aba.botaoDiretorio, 0, 2);
        grid->addWidget(aba.botaoGerar, 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Última geração"), aba.widget), 1, 0);
        grid->addWidget(usuario, 1, 1);
        // The date spans columns 2 and 3, under the two buttons of the first row, and column 1
        // takes the spare width so the path box grows with the window.
        grid->addWidget(data, 1, 2, 1, 2);
        grid->setColumnStretch(1, 1);
    }
}

// Places the own ICMS and IPI panel on the left and a tab control on the right, with three
// per-state tabs and two fund tabs. The local lambdas porEstado and fundo each build a whole tab
// and assign the class members passed by reference.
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
    // The box matches rows by id_tabela_obrigacao_icms and shows descricao_obrigacao from the list
    // source. It is created here but placed in the grid only after the loop, together with the
    // other two payment boxes.
    rcbCodigoObrigacaoIcms = campoLinha<ui::DBLookupComboBox>(Panel12, "rcbCodigoObrigacaoIcms",
                                                               "id_tabela_obrigacao_icms");
    rcbCodigoObrigacaoIcms->setListSource(DS_TabelaObrigacaoIcms);
    rcbCodigoObrigacaoIcms->setKeyField(QStringLiteral("id_tabela_obrigacao_icms"));
    rcbCodigoObrigacaoIcms->setListFields(QStringLiteral("descricao_obrigacao"));
    rcbCodigoObrigacaoIcms->setAllowClear(true);
    dbeCodigoReceita = campoLinha<ui::DBEdit>(Panel12, "dbeCodigoReceita", "codigo_receita_efd");
    ddeDataVencimentoIcms = campoLinha<ui::DBDateEdit>(Panel12, "ddeDataVencimentoIcms", "data_vencimento_recolher");
    // Row 0 holds the ICMS and IPI headings, so the first entry of the list goes to row 1.
    int row = 1;
    for (const resumos::LinhaResumo& linha : resumos::linhas()) {
        auto* rotulo = new QLabel(QString::fromUtf8(linha.legenda), Panel12);
        rotulo->setFixedHeight(24);
        proprio->addWidget(rotulo, row, 0);
        // An entry without a column gets its caption only, yet the row number still advances,
        // which leaves a free row for the payment boxes.
        if (linha.coluna) {
            for (int imposto = 0; imposto < 2; ++imposto) {
                // The column text is a pattern whose place marker arg() fills: pass 0 gives the
                // icms column in grid column 1, pass 1 the ipi column in grid column 2.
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
    // The payment boxes take rows 15, 16 and 17, beside the captions of the 15th to 17th entries
    // of linhas(). The number is fixed, not worked out by the loop, so inserting or removing an
    // entry before them means changing it too.
    const int pagamento = 15;
    proprio->setColumnMinimumWidth(1, 110);
    proprio->setColumnMinimumWidth(2, 110);
    proprio->addWidget(rcbCodigoObrigacaoIcms, pagamento, 1, 1, 2);
    proprio->addWidget(dbeCodigoReceita, pagamento + 1, 1);
    proprio->addWidget(ddeDataVencimentoIcms, pagamento + 2, 1);
    // After the loop row is one past the last caption; stretching that empty row keeps the filled
    // ones together at the top.
    proprio->setRowStretch(row, 1);
    layout->addWidget(Panel12);

    cxPageControl1 = cria<ui::TabPages>(&parent, "cxPageControl1");
    layout->addWidget(cxPageControl1, 1);

    // Makes a link-styled label. Clicking the anchor makes QLabel emit linkActivated, and the "#"
    // target is only a placeholder. The label has no parent at this point.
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
        // The three boxes must exist before linhasPorEstado is called below, since it receives the
        // pointers by value or reference along with the detail labels.
        obrigacao = ligado<ui::DBComboBox>(frame, nomeObrigacao, fonte, "id_tabela_obrigacao_icms");
        receita = ligado<ui::DBEdit>(frame, nomeReceita, fonte, "codigo_receita_efd");
        vencimento = ligado<ui::DBDateEdit>(frame, nomeVencimento, fonte, "data_vencimento_recolher");
        std::vector<QLabel*> rotulos;
        // Entries that have a detail text are paired with the listed members by position, so the
        // member list must follow the order of linhas(). The walk stops creating labels when the
        // list runs out. Each entry is the address of a class member, hence the double dereference
        // to store the label.
        auto proximoDetalhe = detalhes.begin();
        for (const resumos::LinhaResumo& linha : resumos::linhas())
            if (linha.detalhe && proximoDetalhe != detalhes.end()) {
                **proximoDetalhe = detalhe(QStringLiteral("lblDetalhe%1%2")
                                               .arg(QString::fromUtf8(linha.detalhe), QString::fromUtf8(prefixoDetalhe))
                                               .toUtf8()
                                               .constData());
                rotulos.push_back(**proximoDetalhe++);
            }
        resumos::linhasPorEstado(*grade, sufixo, obrigacao, receita, vencimento, rotulos);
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
    // The generated name joins a row text shared by the tabs with the tab's prefix. The ST member
    // says "Debitos" where this one says "Debito", so one row text cannot produce both names.
    // These two are set by hand, after porEstado has created the labels.
    lblDetalheDebitoDIFAL->setObjectName(QStringLiteral("lblDetalheDebitoDIFAL"));
    lblDetalheOutrosCreditosDIFAL->setObjectName(QStringLiteral("lblDetalheOutrosCreditosDIFAL"));
    // FCP passes the same column suffix as DIFAL, "difal", and differs by its data source. Its
    // detail links live in Label27 to Label31, while their object names are built from the row
    // text and "FCP".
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
        for (const resumos::LinhaResumo& linha : resumos::linhas()) {
            const QString caption = QString::fromUtf8(linha.legenda);
            // Rows are recognised by their caption text, so rewording one of these captions in
            // linhas() without changing it here would turn its amount into a zero.
            const bool valor = caption == QStringLiteral("Imposto a Recolher") ||
                               caption == QStringLiteral("Saldo Credor a Transportar para o Período Seguinte");
            if (linha.coluna) {
                grade->adicionaLinha(caption, valor ? QStringLiteral("valor") : QStringLiteral("zero"));
            } else if (caption == QStringLiteral("Código Obrigação")) {
                // A fund without an obligation or revenue box still gets an empty line, so its
                // panels keep the same rows as the others. FUNDEINFRA passes null for both.
                if (obrigacao)
                    grade->adicionaTexto(caption, textoObrigacao(obrigacao, QStringLiteral("id_tabela_obrigacao_icms")));
                else
                    grade->adicionaLinha(caption, QString());
            } else if (caption == QStringLiteral("Código Receita")) {
                if (receita)
                    grade->adicionaControle(caption, receita, textoCampo(QStringLiteral("codigo_receita_efd")));
                else
                    grade->adicionaLinha(caption, QString());
            } else {
                // Any other entry without a column is taken as the due date. The vencimento box
                // must not be left out, as there is no empty-line case here; the fund column is
                // data_vencimento, not data_vencimento_recolher as on the other tabs.
                grade->adicionaControle(caption, vencimento, textoCampo(QStringLiteral("data_vencimento")));
            }
        }
        grade->setDataSource(fonte);
        frameLayout->addWidget(grade);
        paginaLayout->addWidget(frame);
    };

    // These controls are created before the tabs because fundo takes them as plain pointers and
    // needs them ready. Their parent is therefore the form, as the fund frames do not exist yet.
    RxDBComboBox1 = ligado<ui::DBComboBox>(this, "RxDBComboBox1", DS_ResumoFundersul, "id_tabela_obrigacao_icms");
    RxDBComboBox1->setReadOnly(true);
    // The fund panels show their obligation as text; the box holds the list.
    RxDBComboBox1->hide();
    DBEdit1 = ligado<ui::DBEdit>(this, "DBEdit1", DS_ResumoFundersul, "codigo_receita_efd");
    DBEdit1->setReadOnly(true);
    DBDateEdit1 = ligado<ui::DBDateEdit>(this, "DBDateEdit1", DS_ResumoFundersul, "data_vencimento");
    // Each fund has its own date box because a box is bound to one data source.
    DBDateEdit2 = ligado<ui::DBDateEdit>(this, "DBDateEdit2", DS_ResumoFundeinfra, "data_vencimento");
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
