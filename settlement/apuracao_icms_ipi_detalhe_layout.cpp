// The controls of the header and of the pages "Parâmetros", "Débitos", "Créditos" and
// "Apuração Parcial"; "Fechamento" is in apuracao_icms_ipi_detalhe_fechamento_layout.cpp.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/detalhe_controles.hpp"
#include "settlement/faixas_grade.hpp"

#include "platform/db/data_source.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace settlement {

using namespace detalhe;

// Creates the controls of the header and of four of the five pages, binds them to their fields and
// lays them out. criaCabecalho has to run first: it makes the page control and the pages that the
// other three methods use as parents. criaParametros fills the parameter groups,
// criaDebitosCreditos builds the item, summary and CAT 66 grids without columns, and
// criaApuracaoParcial builds its grid complete with columns and menu. The columns of the debit and
// credit grids come from colunasItens and colunasResumosCat66, which therefore must run after
// criaDebitosCreditos.
void TF_ApuracaoIcmsIPIDetalhe::criaCabecalho()
{
    Panel57 = cria<QWidget>(this, "Panel57");
    auto* layout = new QHBoxLayout(Panel57);
    edtIdApuracao = campoLinha<ui::DBEdit>(Panel57, "edtIdApuracao", "id_apuracao_icms");
    edtIdApuracao->setReadOnly(true);
    edtIdApuracao->setMaximumWidth(90);
    dtpDataInicial = campoLinha<ui::DBDateEdit>(Panel57, "dtpDataInicial", "data_inicial");
    dtpDataFinal = campoLinha<ui::DBDateEdit>(Panel57, "dtpDataFinal", "data_final");
    // The closing date is shown but not typed in here; the grey background set below tells the
    // user so.
    dtpDataFinal->setReadOnly(true);
    dtpDataInicial->setMaximumWidth(110);
    dtpDataFinal->setMaximumWidth(110);
    pintaFundo(*dtpDataFinal, Cinza);
    // Only the first entry spells out its pair type; the others are braces that take it from
    // there. Each pass puts a label above its control in a column of its own, so the fields stand
    // side by side with their captions on top.
    for (auto [legenda, controle] : {std::pair<const char*, QWidget*>{"Apuração", edtIdApuracao},
                                     {"Data Inicial", dtpDataInicial}, {"Data Final", dtpDataFinal}}) {
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(QString::fromUtf8(legenda), Panel57));
        coluna->addWidget(controle);
        layout->addLayout(coluna);
    }
    GpB_ApuracaoConsolidada = grupo(Panel57, "GpB_ApuracaoConsolidada",
                                    "  Apuração Consolidada por CNPJ e Inscrição Estadual");
    auto* consolidada = new QFormLayout(GpB_ApuracaoConsolidada);
    edtCgcIe = campoEmpresa<ui::DBEdit>(GpB_ApuracaoConsolidada, "edtCgcIe", "cgc_ie");
    edtListaEmpresa = campoEmpresa<ui::DBEdit>(GpB_ApuracaoConsolidada, "edtListaEmpresa", "lista_empresa");
    edtCgcIe->setReadOnly(true);
    edtListaEmpresa->setReadOnly(true);
    consolidada->addRow(QStringLiteral("CNPJ / IE:"), edtCgcIe);
    consolidada->addRow(QStringLiteral("Empresas:"), edtListaEmpresa);
    // Starts hidden, and a hidden widget takes no room in a Qt layout. The stretch at the end then
    // keeps the fields on the left; once the group is shown, its own factor of 1 gives it the free
    // width.
    GpB_ApuracaoConsolidada->hide();
    layout->addWidget(GpB_ApuracaoConsolidada, 1);
    layout->addStretch();
    conteudo().addWidget(Panel57);

    // The pages are added in the order in which the tabs appear. "Fechamento" is created here as
    // well, although its controls are built elsewhere.
    PageControl1 = cria<ui::TabPages>(this, "PageControl1");
    TbsParametros = PageControl1->addPage("TbsParametros", QStringLiteral("Parâmetros"));
    TabSheet2 = PageControl1->addPage("TabSheet2", QStringLiteral("Débitos"));
    TabSheet3 = PageControl1->addPage("TabSheet3", QStringLiteral("Créditos"));
    TabApuracaoParcial = PageControl1->addPage("TabApuracaoParcial", QStringLiteral("Apuração Parcial"));
    TabSheet4 = PageControl1->addPage("TabSheet4", QStringLiteral("Fechamento"));
    // The factor of 1 gives the pages all the height that the header does not need.
    conteudo().addWidget(PageControl1, 1);
    // The id before it is read-only, which makes the opening date the first header field that
    // takes input.
    FirstTabField = dtpDataInicial;
}

// Lays five groups on a grid: the accountant and EFD in the top row, the activity and register
// 1100 below them, and the presumed credit in a third column beside both rows. No signals are
// connected here; the buttons are only created and placed.
void TF_ApuracaoIcmsIPIDetalhe::criaParametros()
{
    auto* pagina = new QGridLayout(TbsParametros);

    gbResponsavel = grupo(TbsParametros, "gbResponsavel", "Responsável");
    auto* responsavel = new QFormLayout(gbResponsavel);
    edtNomeContador = campoLinha<ui::DBEdit>(gbResponsavel, "edtNomeContador", "nome_contador");
    edtCpfContador = campoLinha<ui::DBEdit>(gbResponsavel, "edtCpfContador", "cpf_contador");
    edtCrcContador = campoLinha<ui::DBEdit>(gbResponsavel, "edtCrcContador", "crc_contador");
    // The office is entered by its code, with a search button beside it. The name that follows is
    // read-only, so it cannot be typed over and drift away from the code.
    edtEscritorioContabilidade =
        campoLinha<ui::DBEdit>(gbResponsavel, "edtEscritorioContabilidade", "id_entidade_escritorio");
    b_entidade = cria<QToolButton>(gbResponsavel, "b_entidade");
    b_entidade->setText(QStringLiteral("..."));
    edtNomeEscritorio = campoLinha<ui::DBEdit>(gbResponsavel, "edtNomeEscritorio", "nome");
    edtNomeEscritorio->setReadOnly(true);
    edtEscritorioContabilidade->setMaximumWidth(80);
    edtNomeEscritorio->setMinimumWidth(180);
    auto* escritorio = new QHBoxLayout;
    escritorio->addWidget(edtEscritorioContabilidade);
    escritorio->addWidget(b_entidade);
    escritorio->addWidget(edtNomeEscritorio, 1);
    responsavel->addRow(QStringLiteral("Nome Contador"), edtNomeContador);
    responsavel->addRow(QStringLiteral("CPF Contador"), edtCpfContador);
    responsavel->addRow(QStringLiteral("CRC Contador"), edtCrcContador);
    responsavel->addRow(QStringLiteral("Escritório Contabilidade"), escritorio);
    pagina->addWidget(gbResponsavel, 0, 0);

    gbEFD = grupo(TbsParametros, "gbEFD", " EFD ");
    auto* efd = new QFormLayout(gbEFD);
    edtPerfilEfd = campoLinha<ui::DBEdit>(gbEFD, "edtPerfilEfd", "perfil_efd");
    edtVersaoEfd = campoLinha<ui::DBEdit>(gbEFD, "edtVersaoEfd", "versao_efd");
    edtGeraBloco1010 = campoLinha<ui::DBEdit>(gbEFD, "edtGeraBloco1010", "gera_bloco_1010");
    // These three settings are for information on this page; the check boxes and radio groups
    // below them are not locked here.
    for (ui::DBEdit* edit : {edtPerfilEfd, edtVersaoEfd, edtGeraBloco1010})
        edit->setReadOnly(true);
    efd->addRow(QStringLiteral("Perfil"), edtPerfilEfd);
    efd->addRow(QStringLiteral("Versão"), edtVersaoEfd);
    efd->addRow(QStringLiteral("Gera Bloco 1010"), edtGeraBloco1010);
    chkRegistro1400 = caixa(gbEFD, "chkRegistro1400", "Gera Registro 1400", "gera_bloco_1400");
    efd->addRow(chkRegistro1400);
    chkGeraBlocoK = caixa(gbEFD, "chkGeraBlocoK", "Gerar Bloco K", "gera_bloco_k");
    BTN_Informacao = cria<QPushButton>(gbEFD, "BTN_Informacao");
    BTN_Informacao->setText(QStringLiteral("Informação"));
    // The box and its button share one form row, and the stretch keeps the button next to the box
    // instead of at the far edge.
    auto* linhaBlocoK = new QHBoxLayout;
    linhaBlocoK->addWidget(chkGeraBlocoK);
    linhaBlocoK->addWidget(BTN_Informacao);
    linhaBlocoK->addStretch();
    efd->addRow(linhaBlocoK);
    gbBlocoK = grupo(gbEFD, "gbBlocoK", "");
    auto* blocoK = new QHBoxLayout(gbBlocoK);
    // Captions and stored values pair up by position, and the values do not run in order:
    // "Simplificado" goes with 2 and "Apenas registro de Saldos" with 1. Moving a caption without
    // its value would change the meaning of records already saved.
    rdgBlocoKCompleto = radios(gbBlocoK, "rdgBlocoKCompleto", "", "bloco_k_completo",
                               {"Completo", "Simplificado", "Apenas registro de Saldos"}, {"0", "2", "1"});
    // Here the values follow the order of the captions, from 0 for the period to 2 for the
    // production order.
    rdgTipoDocBlocoK = radios(gbBlocoK, "rdgTipoDocBlocoK", "   Gerar registros de Produção por",
                              "tipo_doc_bloco_k", {"Período", "Dia", "Ordem de Produção"}, {"0", "1", "2"});
    blocoK->addWidget(rdgBlocoKCompleto);
    blocoK->addWidget(rdgTipoDocBlocoK);
    efd->addRow(gbBlocoK);
    pagina->addWidget(gbEFD, 0, 1);

    gbAtividade = grupo(TbsParametros, "gbAtividade", "  Atividade Predominante  ");
    auto* atividade = new QVBoxLayout(gbAtividade);
    // The stored value equals the position, from 0 for industrial to 4 for real estate, so a new
    // activity belongs at the end of both lists.
    rgpAtividade = radios(gbAtividade, "rgpAtividade", "", "atividade_preponderante",
                          {"Industrial ou Equiparado Industrial", "Prestador de Serviços",
                           "Atividade de Comércio", "Atividade Financeira", "Atividade Imobiliária"},
                          {"0", "1", "2", "3", "4"});
    atividade->addWidget(rgpAtividade);
    pnlClassificacaoEstabelecimento = cria<QFrame>(gbAtividade, "pnlClassificacaoEstabelecimento");
    auto* classificacao = new QHBoxLayout(pnlClassificacaoEstabelecimento);
    classificacao->addWidget(new QLabel(QStringLiteral("Classificação Estabelecimento"),
                                        pnlClassificacaoEstabelecimento));
    // The field of the record and the key of the list have the same name but belong to different
    // sources: the choice is stored under the first, looked up by the second, and shown as
    // descricao_classificacao. It can also be cleared, leaving the establishment without a
    // classification.
    cmbClassificacaoEstabelecimento = campoLinha<ui::DBLookupComboBox>(
        pnlClassificacaoEstabelecimento, "cmbClassificacaoEstabelecimento", "efd_clas_estab_ind");
    cmbClassificacaoEstabelecimento->setListSource(DS_EFDClassificacaoEstabelecimento);
    cmbClassificacaoEstabelecimento->setKeyField(QStringLiteral("efd_clas_estab_ind"));
    cmbClassificacaoEstabelecimento->setListFields(QStringLiteral("descricao_classificacao"));
    cmbClassificacaoEstabelecimento->setAllowClear(true);
    classificacao->addWidget(cmbClassificacaoEstabelecimento, 1);
    // Hidden from the start, so the activity group shows only its radio buttons until other code
    // shows the panel.
    pnlClassificacaoEstabelecimento->hide();
    atividade->addWidget(pnlClassificacaoEstabelecimento);
    pagina->addWidget(gbAtividade, 1, 0);

    gbRegistro1100 = grupo(TbsParametros, "gbRegistro1100", " Registro 1100 ");
    auto* registro1100 = new QVBoxLayout(gbRegistro1100);
    rdgRegistro1100 = radios(gbRegistro1100, "rdgRegistro1100", "", "utiliza_data_averbacao_1100",
                             {"Utilizar Data BL", "Utilizar Data Averbação"}, {"0", "1"});
    chkConsideracao1105_1110 = caixa(gbRegistro1100, "chkConsideracao1105_1110",
                                     "Considerar notas Canceladas e Denegadas no 1105 e 1110",
                                     "considera_nota_cancelada_1100");
    registro1100->addWidget(rdgRegistro1100);
    registro1100->addWidget(chkConsideracao1105_1110);
    pagina->addWidget(gbRegistro1100, 1, 1);

    gbCreditoPresumido = grupo(TbsParametros, "gbCreditoPresumido", "Crédito Presumido / Crédito Outorgado");
    auto* credito = new QVBoxLayout(gbCreditoPresumido);
    CK_GeraRegistro_c197 = caixa(gbCreditoPresumido, "CK_GeraRegistro_c197", "Gera Registro C197",
                                 "gera_registro_c197");
    credito->addWidget(CK_GeraRegistro_c197);
    gbSaidas = grupo(gbCreditoPresumido, "gbSaidas", "Saídas");
    auto* saidas = new QVBoxLayout(gbSaidas);
    CK_SaidaCreditoRegistro_e110 = caixa(gbSaidas, "CK_SaidaCreditoRegistro_e110",
                                         "Gera ajuste automático em Outros Créditos - Registro E110",
                                         "saida_credito_registro_e110");
    CK_SaidaRegistro_e111 = caixa(gbSaidas, "CK_SaidaRegistro_e111", "Gera Registro E111", "saida_registro_e111");
    saidas->addWidget(CK_SaidaCreditoRegistro_e110);
    saidas->addWidget(CK_SaidaRegistro_e111);
    credito->addWidget(gbSaidas);
    gbDevolucoesSaida = grupo(gbCreditoPresumido, "gbDevolucoesSaida", "Devoluções de Saída");
    auto* devolucoes = new QGridLayout(gbDevolucoesSaida);
    // The two boxes carry each other's field, as the system has them.
    CK_DevolucaoSaidaDebito_e110 = caixa(gbDevolucoesSaida, "CK_DevolucaoSaidaDebito_e110",
                                         "Gera ajuste automático em Estorno de Créditos - Registro E110",
                                         "devolucao_saida_credito_e110");
    CK_DevolucaoSaidaCredito_e110 = caixa(gbDevolucoesSaida, "CK_DevolucaoSaidaCredito_e110",
                                          "Gera ajuste automático em Outros Débitos - Registro E110",
                                          "devolucao_saida_debito_e110");
    CK_DevolucaoSaida_e111 = caixa(gbDevolucoesSaida, "CK_DevolucaoSaida_e111", "Gera Registro E111",
                                   "devolucao_saida_e111");
    Label34 = cria<QLabel>(gbDevolucoesSaida, "Label34");
    Label34->setText(QStringLiteral("Histórico"));
    // The history works like the office above: the id can be typed or searched with the button,
    // and the description beside it is read-only.
    DBEdt_HistoricoDevolucaoSaida =
        campoLinha<ui::DBEdit>(gbDevolucoesSaida, "DBEdt_HistoricoDevolucaoSaida", "id_historico_icms");
    SpB_HistoricoDevolucaoSaida = cria<QToolButton>(gbDevolucoesSaida, "SpB_HistoricoDevolucaoSaida");
    SpB_HistoricoDevolucaoSaida->setText(QStringLiteral("..."));
    edtDescricaoHistoricoIcms =
        campoLinha<ui::DBEdit>(gbDevolucoesSaida, "edtDescricaoHistoricoIcms", "descricao_historico_icms");
    edtDescricaoHistoricoIcms->setReadOnly(true);
    // The grid has four columns because of its last row, which holds label, id, button and
    // description. The check boxes span all four, so their long captions do not widen the label
    // column.
    devolucoes->addWidget(CK_DevolucaoSaidaDebito_e110, 0, 0, 1, 4);
    devolucoes->addWidget(CK_DevolucaoSaidaCredito_e110, 1, 0, 1, 4);
    devolucoes->addWidget(CK_DevolucaoSaida_e111, 2, 0, 1, 4);
    devolucoes->addWidget(Label34, 3, 0);
    devolucoes->addWidget(DBEdt_HistoricoDevolucaoSaida, 3, 1);
    devolucoes->addWidget(SpB_HistoricoDevolucaoSaida, 3, 2);
    devolucoes->addWidget(edtDescricaoHistoricoIcms, 3, 3);
    credito->addWidget(gbDevolucoesSaida);
    // Row 0, column 2, two rows high and one column wide, so this tall group stands beside both
    // rows of the others.
    pagina->addWidget(gbCreditoPresumido, 0, 2, 2, 1);
    // Row 2 holds nothing; giving it the stretch lets it take the spare height, so the groups stay
    // together at the top. Spare width goes to the first column.
    pagina->setRowStretch(2, 1);
    pagina->setColumnStretch(0, 1);
}

// Debits and credits have the same structure, so local lambdas build each kind of page and are
// called once per side. They write the new controls into the form's members through reference
// parameters; only the item grid comes back as a return value.
void TF_ApuracaoIcmsIPIDetalhe::criaDebitosCreditos()
{
    // The name goes in together with the parent, and the source is attached at once. No columns
    // are set at this point.
    auto grade = [](QWidget* parent, const char* name, db::DataSource* fonte) {
        auto* grid = cria<ui::DataGrid>(parent, name);
        grid->setDataSource(fonte);
        return grid;
    };
    // The band titles stand right above their grid, with no spacing between them.
    auto faixas = [](QVBoxLayout* layout, QWidget* pagina, ui::DataGrid* g, FaixasGrade*& titulos, int estica) {
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(0);
        // The titles take the grid by reference, so the grid has to be created before them. The
        // object is stored in a member because the columns are later applied through it.
        titulos = new FaixasGrade(*g, pagina);
        coluna->addWidget(titulos);
        coluna->addWidget(g, 1);
        // estica is the share of the page's height for titles and grid together; inside the pair
        // the grid has the whole stretch.
        layout->addLayout(coluna, estica);
    };
    // The button stands above the titles and the grid. It is created for both sides with the same
    // caption but a name and a member of its own, so each can have its own handler.
    auto itens = [&](QWidget* pagina, const char* grid, db::DataSource* fonte, const char* botao,
                     QToolButton*& credito, FaixasGrade*& titulos) {
        auto* layout = new QVBoxLayout(pagina);
        credito = cria<QToolButton>(pagina, botao);
        credito->setText(QStringLiteral("Crédito Presumido"));
        layout->addWidget(credito);
        auto* g = grade(pagina, grid, fonte);
        faixas(layout, pagina, g, titulos, 1);
        return g;
    };
    // Both grids get the same factor and share the width equally. The two output parameters have
    // the same type, so the compiler would not notice if the CFOP and state members were swapped
    // in a call.
    auto resumo = [&](QWidget* pagina, const char* cfop, db::DataSource* porCfop, const char* uf,
                      db::DataSource* porUf, ui::DataGrid*& gradeCfop, ui::DataGrid*& gradeUf) {
        auto* layout = new QHBoxLayout(pagina);
        gradeCfop = grade(pagina, cfop, porCfop);
        gradeUf = grade(pagina, uf, porUf);
        layout->addWidget(gradeCfop, 1);
        layout->addWidget(gradeUf, 1);
    };
    auto cat66 = [&](QWidget* pagina, const char* rotulo, QLabel*& label, const char* gradeCat,
                     db::Query* cat, const char* gradeC197, db::Query* c197, ui::DataGrid*& gCat,
                     FaixasGrade*& titulos, ui::DataGrid*& gC197) {
        auto* layout = new QVBoxLayout(pagina);
        label = cria<QLabel>(pagina, rotulo);
        label->setText(QStringLiteral("Processando..."));
        // The notice is created hidden and takes no space until it is shown.
        label->hide();
        layout->addWidget(label);
        // This lambda receives queries where the other two receive ready data sources, so it has a
        // source made for each grid with novaFonte.
        gCat = grade(pagina, gradeCat, novaFonte(cat));
        gC197 = grade(pagina, gradeC197, novaFonte(c197));
        // The factors 2 and 1 give the comparison about two thirds of the height and the
        // adjustments one third: of 900 free pixels, roughly 600 and 300.
        faixas(layout, pagina, gCat, titulos, 2);
        layout->addWidget(gC197, 1);
    };

    auto* debitos = new QVBoxLayout(TabSheet2);
    pgDebitos = cria<ui::TabPages>(TabSheet2, "pgDebitos");
    TabS_NotasSaidas = pgDebitos->addPage("TabS_NotasSaidas", QStringLiteral("Notas Saídas"));
    TabS_ResumoSaidas = pgDebitos->addPage("TabS_ResumoSaidas", QStringLiteral("Resumo"));
    TabS_DebitoPortariaCAT = pgDebitos->addPage("TabS_DebitoPortariaCAT", QStringLiteral("Portaria CAT 66/2018"));
    debitos->addWidget(pgDebitos);
    // The members passed by reference are filled during the call, and the returned grid is
    // assigned last. The band titles are thus ready for colunasItens as soon as this method ends.
    cxGrid1DBBandedTableView1 = itens(TabS_NotasSaidas, "cxGrid1DBBandedTableView1", DS_NotaSaidaICMS,
                                      "SpdB_CreditoPresumido_Debito", SpdB_CreditoPresumido_Debito,
                                      cxGrid1DBBandedTableView1Faixas);
    resumo(TabS_ResumoSaidas, "cxGrid2", DS_CFOP_SAIDA, "cxGrid3", DS_UF_SAIDA, cxGrid2, cxGrid3);
    // The last three arguments receive the comparison grid, its band titles and the adjustment
    // grid, in that order. The two grids have the same type, so swapping them would compile and
    // put each one's columns on the other.
    cat66(TabS_DebitoPortariaCAT, "Lbl_DebitoProcessamentoCAT", Lbl_DebitoProcessamentoCAT,
          "Grd_DebitoPortariaCAT", Qr_DebitoPortariaCAT, "Grd_DebitoPortariaC197D197",
          Qr_DebitoPortariaC197D197, Grd_DebitoPortariaCAT, Grd_DebitoPortariaCATFaixas, Grd_DebitoPortariaC197D197);

    auto* creditos = new QVBoxLayout(TabSheet3);
    PageControlEntradas = cria<ui::TabPages>(TabSheet3, "PageControlEntradas");
    TabS_NotasEntradas = PageControlEntradas->addPage("TabS_NotasEntradas", QStringLiteral("Notas Entradas"));
    TabSheet6 = PageControlEntradas->addPage("TabSheet6", QStringLiteral("Resumo"));
    TabS_CreditoPortariaCAT =
        PageControlEntradas->addPage("TabS_CreditoPortariaCAT", QStringLiteral("Portaria CAT 66/2018"));
    creditos->addWidget(PageControlEntradas);
    cxGridDBBandedTableView1 = itens(TabS_NotasEntradas, "cxGridDBBandedTableView1", DS_NotaEntradaICMS,
                                     "SpdB_CreditoPresumido_Credito", SpdB_CreditoPresumido_Credito,
                                     cxGridDBBandedTableView1Faixas);
    // The numbering runs the other way round from the outgoing page: grid 6 is by CFOP and grid 5
    // by state. colunasResumosCat66 relies on this assignment.
    resumo(TabSheet6, "cxGrid6", DS_CFOP_ENTRADA, "cxGrid5", DS_UF_ENTRADA, cxGrid6, cxGrid5);
    cat66(TabS_CreditoPortariaCAT, "Lbl_CreditoProcessamentoCAT", Lbl_CreditoProcessamentoCAT,
          "Grd_CreditoPortariaCAT", Qr_CreditoPortariaCAT, "Grd_CreditoPortariaC197D197",
          Qr_CreditoPortariaC197D197, Grd_CreditoPortariaCAT, Grd_CreditoPortariaCATFaixas,
          Grd_CreditoPortariaC197D197);
}

// Needs PopupMenu2 to exist already, with its actions in place, because they are copied to the
// grid at the end.
void TF_ApuracaoIcmsIPIDetalhe::criaApuracaoParcial()
{
    auto* layout = new QVBoxLayout(TabApuracaoParcial);
    // The ampersand marks the letter that works as the keyboard shortcut of the button, so the
    // letters must differ within the page: I, M and E here.
    B_IncluiApuracaoParcial = botao(TabApuracaoParcial, "B_IncluiApuracaoParcial", "&Incluir");
    B_ModificaApuracaoParcial = botao(TabApuracaoParcial, "B_ModificaApuracaoParcial", "&Modificar");
    B_ExcluiApuracaoParcial = botao(TabApuracaoParcial, "B_ExcluiApuracaoParcial", "&Excluir");
    fileira(*layout, {B_IncluiApuracaoParcial, B_ModificaApuracaoParcial, B_ExcluiApuracaoParcial});
    cxGridApuracaoParcial = gradeDeLeitura(TabApuracaoParcial, "cxGridApuracaoParcial", DS_ApuracaoParcial);
    // A local helper for the amounts, separate from the one of the same name in the item columns,
    // which is private to its own source file. It is wider, and its cell format has no separate
    // part for negative values.
    const auto valor = [](const char* campo, const char* legenda) {
        return ui::GridColumn{.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = 110,
                              .displayFormat = ",0.00", .readOnly = true, .footer = ui::FooterKind::Sum,
                              .footerFormat = "#,0.00"};
    };
    cxGridApuracaoParcial->setColumns({
        {.fieldName = "id_apuracao_icms", .caption = QStringLiteral("Código"), .width = 70, .readOnly = true},
        {.fieldName = "tipo", .caption = QStringLiteral("Tipo"), .width = 40, .readOnly = true},
        {.fieldName = "data_inicial", .caption = QStringLiteral("Data Inicial"), .width = 90,
         .displayFormat = "dd/mm/yyyy", .readOnly = true},
        {.fieldName = "data_final", .caption = QStringLiteral("Data Final"), .width = 90,
         .displayFormat = "dd/mm/yyyy", .readOnly = true},
        valor("valor_saida", "Valor Saída"),
        valor("total_debito", "Total Débito"),
        valor("valor_entrada", "Valor Entrada"),
        valor("total_credito", "Total Crédito"),
        valor("saldo_devedor", "Saldo Devedor"),
        valor("deducao", "Dedução"),
        valor("imposto_recolher", "Imposto Recolher"),
        // No caption of its own: the header shows the field's name.
        {.fieldName = "estado", .caption = QStringLiteral("Estado"), .width = 80, .readOnly = true},
    });
    // A double click does the same as the modify button. The index of the clicked cell is dropped,
    // so the handler has to find the row by itself.
    connect(cxGridApuracaoParcial, &QAbstractItemView::doubleClicked, this,
            ui::guard([this](const QModelIndex&) { B_ModificaApuracaoParcialClick(); }));
    // Qt emits customContextMenuRequested only under this policy; without it the connection below
    // would never fire.
    cxGridApuracaoParcial->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridApuracaoParcial, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(cxGridApuracaoParcial->mapToGlobal(at)); });
    // Adding the menu's actions to the grid lets their shortcuts work there while the menu is
    // closed. The list is taken once, so an action added to the menu later would not reach the
    // grid.
    cxGridApuracaoParcial->addActions(PopupMenu2->actions());
    layout->addWidget(cxGridApuracaoParcial, 1);
}

}
