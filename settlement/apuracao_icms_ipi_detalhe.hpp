#pragma once

// TF_ApuracaoIcmsIPIDetalhe: the window in which one settlement period is edited, computed,
// closed and turned into files. Created once by the settlement list, which owns it, and shown
// modally for every new or changed row.
//
// It has no query of its own for the settlement row: every data-aware control of the row is
// bound to the list's DS_MainTable, and MainTable is the list's main query. Its own queries
// (the summaries, the invoice items, the partial settlements, the look-up lists) are owned
// by the window and run on "Data_Base".
//
// States follow the row: open (no closing stamp) or closed. A closed period locks the start
// date, the activity, the partial-settlement buttons, the EFD options, the computation
// button, the responsible-person fields and the summary panels (FormShow, CarregaTela,
// AtivaDesativaCampos).
//
// Storing: the payment data typed on the ICMS-ST, DIFAL and FCP panels is written when a
// panel's row posts, inside the caller's transaction when one is open. The computation, the
// closing and the reopening are the settlement's work (settlement/apuracao_periodo.hpp): the
// window saves the row and calls them in one transaction, then shows what the database holds.
// Errors: database errors reach the caller; handlers wired to controls route them to the
// error window (ui::guard).

#include "framework/detail_grid5.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace db {
class Database;
class DataSource;
class Query;
class UpdateSql;
}

namespace ui {
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
class DBText;
class DataGrid;
class TabPages;
}

namespace settlement {

class FaixasGrade;
class GradePaineis;
struct ArgumentosEscritor;

class TF_ApuracaoIcmsIPIDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPIDetalhe(QWidget* owner = nullptr);
    ~TF_ApuracaoIcmsIPIDetalhe() override;

    // --- header ------------------------------------------------------------------------
    QWidget* Panel57;
    ui::DBEdit* edtIdApuracao;
    ui::DBDateEdit* dtpDataInicial;
    ui::DBDateEdit* dtpDataFinal;
    QGroupBox* GpB_ApuracaoConsolidada;
    ui::DBEdit* edtCgcIe;
    ui::DBEdit* edtListaEmpresa;

    ui::TabPages* PageControl1;
    QWidget* TbsParametros;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabApuracaoParcial;
    QWidget* TabSheet4;

    // --- "Parâmetros" ------------------------------------------------------------------
    QGroupBox* gbResponsavel;
    ui::DBEdit* edtNomeContador;
    ui::DBEdit* edtCpfContador;
    ui::DBEdit* edtCrcContador;
    ui::DBEdit* edtEscritorioContabilidade;
    QToolButton* b_entidade;
    ui::DBEdit* edtNomeEscritorio;
    QGroupBox* gbEFD;
    ui::DBEdit* edtPerfilEfd;
    ui::DBEdit* edtVersaoEfd;
    ui::DBEdit* edtGeraBloco1010;
    ui::DBCheckBox* chkRegistro1400;
    ui::DBCheckBox* chkGeraBlocoK;
    QGroupBox* gbBlocoK;
    ui::DBRadioGroup* rdgBlocoKCompleto;
    ui::DBRadioGroup* rdgTipoDocBlocoK;
    QPushButton* BTN_Informacao;
    QGroupBox* gbAtividade;
    ui::DBRadioGroup* rgpAtividade;
    QFrame* pnlClassificacaoEstabelecimento;
    ui::DBLookupComboBox* cmbClassificacaoEstabelecimento;
    QGroupBox* gbRegistro1100;
    ui::DBRadioGroup* rdgRegistro1100;
    ui::DBCheckBox* chkConsideracao1105_1110;
    QGroupBox* gbCreditoPresumido;
    ui::DBCheckBox* CK_GeraRegistro_c197;
    QGroupBox* gbSaidas;
    ui::DBCheckBox* CK_SaidaCreditoRegistro_e110;
    ui::DBCheckBox* CK_SaidaRegistro_e111;
    QGroupBox* gbDevolucoesSaida;
    ui::DBCheckBox* CK_DevolucaoSaidaDebito_e110;
    ui::DBCheckBox* CK_DevolucaoSaidaCredito_e110;
    ui::DBCheckBox* CK_DevolucaoSaida_e111;
    QLabel* Label34;
    ui::DBEdit* DBEdt_HistoricoDevolucaoSaida;
    QToolButton* SpB_HistoricoDevolucaoSaida;
    ui::DBEdit* edtDescricaoHistoricoIcms;

    // --- "Débitos" and "Créditos" (invoice items, summaries by CFOP and state, CAT 66) ----
    ui::TabPages* pgDebitos;
    QWidget* TabS_NotasSaidas;
    QWidget* TabS_ResumoSaidas;
    QWidget* TabS_DebitoPortariaCAT;
    ui::DataGrid* cxGrid1DBBandedTableView1;
    FaixasGrade* cxGrid1DBBandedTableView1Faixas;
    QToolButton* SpdB_CreditoPresumido_Debito;
    ui::DataGrid* cxGrid2;
    ui::DataGrid* cxGrid3;
    QLabel* Lbl_DebitoProcessamentoCAT;
    ui::DataGrid* Grd_DebitoPortariaCAT;
    FaixasGrade* Grd_DebitoPortariaCATFaixas;
    ui::DataGrid* Grd_DebitoPortariaC197D197;

    ui::TabPages* PageControlEntradas;
    QWidget* TabS_NotasEntradas;
    QWidget* TabSheet6;
    QWidget* TabS_CreditoPortariaCAT;
    ui::DataGrid* cxGridDBBandedTableView1;
    FaixasGrade* cxGridDBBandedTableView1Faixas;
    QToolButton* SpdB_CreditoPresumido_Credito;
    ui::DataGrid* cxGrid5;
    ui::DataGrid* cxGrid6;
    QLabel* Lbl_CreditoProcessamentoCAT;
    ui::DataGrid* Grd_CreditoPortariaCAT;
    FaixasGrade* Grd_CreditoPortariaCATFaixas;
    ui::DataGrid* Grd_CreditoPortariaC197D197;

    // --- "Apuração Parcial" --------------------------------------------------------------
    ui::DataGrid* cxGridApuracaoParcial;
    QPushButton* B_IncluiApuracaoParcial;
    QPushButton* B_ModificaApuracaoParcial;
    QPushButton* B_ExcluiApuracaoParcial;

    // --- "Fechamento" ------------------------------------------------------------------
    QPushButton* btnApurar;
    QPushButton* btnImprimirApuracao;
    ui::DBText* txtDataApuracao;
    ui::DBText* txtUsuarioApuracao;
    QFrame* pnlPeriodoInconsistencia;
    QPushButton* btnVisualizarDocInconsistencias;
    QGroupBox* gbFechamento;
    ui::DBText* txtUsuarioFechamento;
    ui::DBText* txtDataFechamento;
    QPushButton* btnReabrir;

    QGroupBox* gbArquivos;
    ui::TabPages* PgcArquivos;
    QWidget* tbsEFD;
    QWidget* tbsSintegra;
    QWidget* tbsGIA;
    QWidget* tbsDMA;
    QWidget* tbsDIME;
    QWidget* tbsPGVAT;
    QWidget* tbsDIEF;
    QLineEdit* EdtSalvarEmEFD;
    QLineEdit* EdtSalvarEmSintegra;
    QLineEdit* EdtSalvarEmGIA;
    QLineEdit* EdtSalvarEmDma;
    QLineEdit* EdtSalvarEmDIME;
    QLineEdit* EdtSalvarEmPGVAT;
    QLineEdit* edtSalvarEmDIEF;
    QToolButton* b_diretorioEFD;
    QToolButton* b_diretorioSintegra;
    QToolButton* b_diretorioGIA;
    QToolButton* b_diretorioDMA;
    QToolButton* b_diretorioDIME;
    QToolButton* b_diretorioPGVAT;
    QToolButton* b_DiretorioDIEF;
    QPushButton* SpeedButton10;
    QPushButton* SpeedButton12;
    QPushButton* b_GerarArquivoGIA;
    QPushButton* b_GerarArquivoDMA;
    QPushButton* b_GerarArquivoDIME;
    QPushButton* b_GerarArquivoPGVAT;
    QPushButton* b_GerarArquivoDIEF;

    // "Resultado da Apuração": own ICMS and IPI, then the per-state and fund summaries.
    QGroupBox* gbResultadoApuracao;
    QFrame* Panel12;
    ui::DBLookupComboBox* rcbCodigoObrigacaoIcms;
    ui::DBEdit* dbeCodigoReceita;
    ui::DBDateEdit* ddeDataVencimentoIcms;
    ui::TabPages* cxPageControl1;
    QWidget* TabResumoIcmsST;
    QWidget* TabResumoDIFAL;
    QWidget* TabResumoFCP;
    QWidget* TabResumoFundersul;
    QWidget* TabResumoFundeinfra;
    QFrame* Panel23;
    QFrame* Panel179;
    QFrame* pnlFCP;
    QFrame* Panel263;
    QFrame* Panel_Fundeinfra;
    GradePaineis* dcgICMSST;
    GradePaineis* DBCtrlGrid1;
    GradePaineis* grdFCP;
    GradePaineis* DBCtrlGrid2;
    GradePaineis* DBCtrlGrid3;
    ui::DBComboBox* rcbCodigoObrigacaoSt;
    ui::DBEdit* dbeCodigoReceitaSt;
    ui::DBDateEdit* ddeDataVencimentoST;
    ui::DBComboBox* cmbCodigoObrigadoDIFAL;
    ui::DBEdit* edtCodigoReceitaDIFAL;
    ui::DBDateEdit* edtDataVencimentoDIFAL;
    ui::DBComboBox* cmbCodigoObrigadoFCP;
    ui::DBEdit* edtCodigoReceitaFCP;
    ui::DBDateEdit* edtDataVencimentoFCP;
    ui::DBComboBox* RxDBComboBox1;
    ui::DBEdit* DBEdit1;
    ui::DBDateEdit* DBDateEdit1;
    ui::DBDateEdit* DBDateEdit2;
    // "Detalhes" beside the adjustment rows of the ST and DIFAL panels (the adjustment entries open from them).
    QLabel* lblDetalheDebitosST;
    QLabel* lblDetalheEstornoCreditoST;
    QLabel* lblDetalheCreditosST;
    QLabel* lblDetalheEstornoDebitoST;
    QLabel* lblDetalheDeducoesST;
    QLabel* lblDetalheDebitoDIFAL;
    QLabel* lblDetalheEstornoCreditoDIFAL;
    QLabel* lblDetalheOutrosCreditosDIFAL;
    QLabel* lblDetalheEstornoDebitoDIFAL;
    QLabel* lblDetalheDeducoesDIFAL;
    // "Detalhes" beside the adjustment rows of own ICMS, IPI and FCP.
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;

    // --- queries, their data sources and update objects --------------------------------
    db::Query* QryResumo;
    db::DataSource* dsResumo;
    db::Query* Q_ResumoIcmsST;
    db::DataSource* DS_ResumoIcmsST;
    db::Query* Q_ResumoDIFAL;
    db::DataSource* DS_ResumoDIFAL;
    db::Query* Q_ResumoFCP;
    db::DataSource* DS_ResumoFCP;
    db::Query* Q_ResumoFundersul;
    db::DataSource* DS_ResumoFundersul;
    db::UpdateSql* upd_ResumoFundersul;
    db::Query* Q_ResumoFundeinfra;
    db::DataSource* DS_ResumoFundeinfra;
    db::UpdateSql* upd_ResumoFundeinfra;
    db::Query* Q_TabelaObrigacaoIcms;
    db::DataSource* DS_TabelaObrigacaoIcms;
    db::Query* Q_EFDClassificacaoEstabelecimento;
    db::DataSource* DS_EFDClassificacaoEstabelecimento;
    db::Query* Q_NotaSaidaICMS;
    db::DataSource* DS_NotaSaidaICMS;
    db::UpdateSql* Upd_NotasSaida;
    db::Query* Q_NotaEntradaICMS;
    db::DataSource* DS_NotaEntradaICMS;
    db::UpdateSql* Upd_NotasEntrada;
    db::Query* Q_CFOP_SAIDA;
    db::DataSource* DS_CFOP_SAIDA;
    db::Query* Q_UF_SAIDA;
    db::DataSource* DS_UF_SAIDA;
    db::Query* Q_CFOP_ENTRADA;
    db::DataSource* DS_CFOP_ENTRADA;
    db::Query* Q_UF_ENTRADA;
    db::DataSource* DS_UF_ENTRADA;
    db::Query* Qr_DebitoPortariaCAT;
    db::Query* Qr_CreditoPortariaCAT;
    db::Query* Qr_DebitoPortariaC197D197;
    db::Query* Qr_CreditoPortariaC197D197;
    db::Query* Q_ApuracaoParcial;
    db::DataSource* DS_ApuracaoParcial;
    db::UpdateSql* Upd_ApuracaoParcial;

    // Text of DATA_INICIAL when the window was shown, and when the start-date edit was last
    // entered or left.
    QString NewDataInicial;
    QString OldDataInicial;
    bool vAtualizaCreditoPresumidoManual = false;
    // True while a store reads the marked rows back: those posts store nothing again.
    bool m_relendoItens = false;
    bool m_itensEditaveis = false;
    // The settlement summary of the period loaded waits for its page ("Fechamento"); the
    // payment boxes of own ICMS follow it when the load or the closing asked for them (open
    // to input when it has tax to pay).
    bool m_resumoPendente = false;
    bool m_colunaEstorno = false;
    bool m_colunaDesoneracao = false;
    bool m_camposIcmsPendentes = false;
    QToolButton* b_SelecionarTodosEtqOV = nullptr;
    QToolButton* b_DesmarcarTodosEtqOv = nullptr;
    QToolButton* b_InverterSelecaoEtqOV = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    // --- routines of the window ----------------------------------------------------------
    void CarregaTela();
    // The queries of the page shown that the period loaded has not asked the server yet: the
    // items of "Débitos" or "Créditos", their summaries by CFOP and by state once their
    // "Resumo" shows, the settlement summary on "Fechamento". A month of a million items
    // opens on its first page without summing them.
    void abreConsultasDaPagina();
    // The settlement summary now, if it waits (the pages and steps that read it call this).
    void abreResumo();
    // QryResumo again on its parameters: at once on "Fechamento", else when that page shows.
    void reabreResumo();
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    // Deletes the list's current row after the IDS_0 question, in one transaction; refuses a
    // closed period.
    void ExcluiRegistro(db::Query& MTable);
    QString ObterNomeEntidade(int idEntidade);
    // The stored presumed-credit values of one invoice item; with 0 or less (no item) the
    // out-parameters are left as they are.
    struct DadosCreditoPresumido {
        QString vCodAjusteDoc;
        QString vCodAjusteApuracao;
        QString vCodAjusteDesoneracao;
        db::Variant vHistorico;
        db::Variant vAliquota;
        db::Variant vValor;
        db::Variant vBase;
    };
    void BuscaDadosAlterados(long long p_idnota, DadosCreditoPresumido& dados);
    // Fills scratch-list key 99 with the ID_ITEM_NOTA of the marked rows of the exit-items
    // grid ("S") or of the entry-items grid (any other), in the order they are shown;
    // returns how many.
    int GravaItensSelecionados(const QString& tipo);
    void MostraAvisoInconsistencias();
    // Writes every page of PageControl1 as detalhe-<page>.png into pasta (the caption in
    // lower case, without accents, blanks as '-'); the page shown before comes back.
    void salvaPaginas(const QString& pasta);
    // Binds the row's controls to the list window's main query and company: the owner's when
    // it is the settlement list, else F_ApuracaoIcmsIPI; the other form is for a window
    // opened over another list.
    void ligaLista(QWidget* owner);
    void ligaLista(db::Query& qryEmpresa, db::DataSource& dsEmpresa, db::DataSource& dsMainTable);

    // --- per-state and fund summaries ----------------------------------------------------
    void GravaAtualizaApuracaoIcmsST();
    void GravaAtualizaApuracaoDIFAL();
    void AtualizaListTabelaObrigacao(ui::DBComboBox& comBo);
    void TabSheet4Show();
    // Whether the company pays Fundeinfra (its sales parameters); decides the FUNDEINFRA tab.
    bool GeraContribuicaoFundeinfra(int codigoEmpresa);
    // Whether the company's CAT 66 registers are on (C197/D197 of the row's company).
    bool GeraRegistroPortariaCAT66(int codigoEmpresa);
    // Reopens Q_ResumoFundeinfra for the row's key, company and the two date edits.
    void abreResumoFundeinfra();
    // Closes and reopens Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP and Q_ResumoFundersul.
    void abreResumosEstado();
    // Puts those of the four that have rows in editing, so that their payment boxes take input.
    void editaResumosEstado();
    // The partial-settlement buttons and their pop-up items.
    void habilitaParciais(bool habilita);
    // The presumed-credit options and the returns history follow chkConsideracao1105_1110
    // (the show's step, also the end of closing and reopening).
    void ajustaCreditoPresumido();

    // --- handlers ------------------------------------------------------------------------
    void FormCreate() override;
    void FormShow() override;
    void FormClose(framework::AcaoFechar& Action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void PageControl1Change();
    void pgDebitosChange();
    void PageControlEntradasChange();
    void dtpDataInicialEnter();
    void dtpDataInicialExit();
    void DBDateEdit1Exit();
    void DBDateEdit2Exit();
    void b_entidadeClick();
    void edtEscritorioContabilidadeExit();
    void chkGeraBlocoKClick();
    void rdgBlocoKCompletoClick();
    void rgpAtividadeClick();

    // --- computation and closing (apuracao_icms_ipi_detalhe_apuracao.cpp and
    // apuracao_icms_ipi_detalhe_fechamento.cpp; the work itself is settlement/apuracao_periodo.hpp)
    void btnApurarClick();
    void GravaAtualizaApuracaoIPI(int idCodigoApuracao, const db::DateTime& dataApuracao);
    void GerarApuracaoIcmsFeef(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                               const db::DateTime& DataInicial, const db::DateTime& DataFinal);
    void GerarApuracaoFundersul(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                                const db::DateTime& DataInicial, const db::DateTime& DataFinal);
    void GerarApuracaoFundeinfra(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                                 const db::DateTime& DataInicial, const db::DateTime& DataFinal,
                                 const db::DateTime& DataVencimento);
    void GerarApuracaoIcmsST(int idCodigoApuracao);
    void GerarApuracaoDIFAL(int idCodigoApuracao);
    void GerarApuracaoICMS(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS, int P_IdCodigoApuracaoParcial,
                           const db::DateTime& P_DataInicial, const db::DateTime& P_DataFinal);
    void QryResumoAfterOpen();
    bool ApuracaoFechada(int idApuracao);
    QString ReabrirOuFechar(int idApuracao);
    bool ExisteApuracaoAnterior(const db::DateTime& dataInicial);
    bool ExisteApuracaoPosterior(const db::DateTime& dataFinal);
    bool ExisteApuracaoAnteriorDataFechamento();
    void btnReabrirClick();
    // The steps of the computation and of the closing on the screen.
    void apura();
    // One computing step on its own: the row saved, the step run and the row stamped, together.
    void executaPassoApuracao(const std::function<void()>& passo);
    void mostraResumo(QWidget* pagina, bool visivel);
    // Each reopens its summaries and shows their pages as a computation leaves them.
    void mostraFundersul();
    void mostraFundeinfra();
    void mostraIcmsST();
    void mostraDifalFcp();
    void abreResumoDaLinha();
    // Every open summary reads the database again.
    void recarregaResumos();
    void atualizaBotoesApuracao();
    void reabreApuracao();
    void fechaApuracao();
    // True while "&Apurar" runs: a second click is dropped.
    bool m_apurando = false;

    // --- adjustment entries, inconsistent documents, block K information and invoice items
    // (apuracao_icms_ipi_detalhe_ajustes.cpp, apuracao_icms_ipi_detalhe_itens.cpp)
    // Opens the adjustment entries of one kind and tax from its "Detalhes" label.
    void abreDetalheAjuste(const QString& Detalhe, const QString& Tipo);
    void btnVisualizarDocInconsistenciasClick();
    void BTN_InformacaoClick();
    void MarcaItensGrid(int modo, const QString& tipo);
    void GravaCreditoPresumidoSaida(const QString& codAjusteDoc, const QString& codAjusteApuracao,
                                    const db::Variant& historico, long long idItem);
    void GravaCreditoPresumidoEntrada(const QString& codAjusteDoc, const QString& codAjusteApuracao,
                                      const db::Variant& historico, long long idItem);
    void GravaAjusteDesoneradoSaida(const QString& codigo, long long idItem);
    void GravaAjusteDesoneradoEntrada(const QString& codigo, long long idItem);
    // The post of an invoice item row: the codes the user changed are stored at once.
    void itemAposGravar(db::Query& itens);
    // A typed history code of the "Histórico" cell; false when refused.
    bool validaHistoricoItem(db::Query& itens, const QString& valor);
    void historicoItemPesquisa(db::Query& itens);
    void SpdB_CreditoPresumido_DebitoClick();
    void SpdB_CreditoPresumido_CreditoClick();
    void CK_DevolucaoSaidaClick();
    bool DBEdt_HistoricoDevolucaoSaidaExit();
    void SpB_HistoricoDevolucaoSaidaClick();
    // The item grids' columns; the code cells take input only when editavel.
    void colunasItens(bool editavel);
    // Shows the exits' undue-debit reversal and the entries' exempted ICMS when their sum over
    // every item of the open query is above 0, and hides them otherwise.
    void colunasCondicionais();
    void colunasResumosCat66();
    void itemAntesDeGravar(db::Query& itens);
    // The item grids' columns and the wiring of the pages above.
    void ligaPaginasAjustes();
    // --- CAT 66 pages (apuracao_icms_ipi_detalhe_cat66.cpp) -------------------------------
    // The database computes the settlement's CAT 66 adjustments of one kind of notes ("S"
    // exits, "E" entries); the row is saved first and put back into editing in every case.
    void AtualizarPortariaCAT66(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS, const db::DateTime& P_DataInicial,
                                const db::DateTime& P_DataFinal, const QString& P_TipoNota);

    // --- partial settlements and the settlement book (apuracao_icms_ipi_detalhe_parciais.cpp)
    class TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoParcial = nullptr;
    void B_IncluiApuracaoParcialClick();
    void B_ModificaApuracaoParcialClick();
    void B_ExcluiApuracaoParcialClick();
    // Opens the settlement book for the row shown, when its summary has a row.
    void btnImprimirApuracaoClick();

    // --- file generation (apuracao_icms_ipi_detalhe_arquivos.cpp) ------------------------
    // How a generation ended: refused by a check, no writer for the kind or layout, the
    // writer wrote a complete file, or the user closed it without one.
    enum class ResultadoGeracao { Recusada, SemEscritor, Gerado, NaoGerado };
    ResultadoGeracao GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa, int geraBloco1010,
                                            const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                            const QString& versaoEFD, const QString& caminhoArquivo);
    ResultadoGeracao GerenciarExportacaoPGVAT(int idApuracaoIcms, int codigoEmpresa, const db::DateTime& dataInicial,
                                              const db::DateTime& dataFinal, const QString& versaoEFD,
                                              const QString& caminhoArquivo);
    // Inconsistent documents of the row's period; with "S" those of contingency forms do
    // not count.
    bool ExisteNotaPendente(const QString& tipo);
    bool ExisteNotaContingencia();
    void SpeedButton10Click();
    void SpeedButton12Click();
    void b_GerarArquivoGIAClick();
    void b_GerarArquivoDMAClick();
    void b_GerarArquivoDIMEClick();
    void b_GerarArquivoPGVATClick();
    void b_GerarArquivoDIEFClick();
    void b_diretorioEFDClick();
    void b_diretorioSintegraClick();
    void b_diretorioGIAClick();
    void b_diretorioDMAClick();
    void b_diretorioDIMEClick();
    void b_diretorioPGVATClick();
    void b_DiretorioDIEFClick();
    // Hands the grid to ExportaGridExcel when its query has rows (or always, mesmoVazia).
    void exportaGrade(ui::DataGrid& grade, bool mesmoVazia = false);
    // "Exportar" above the invoice, summary and CAT 66 grids.
    QToolButton* btnExportaExcel = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton15 = nullptr;
    // End of file generation.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TF_ApuracaoIcmsIPIDetalheApuracaoParcial;
    // The connection of the list's main query, on which the settlement's work runs.
    db::Database& base() const;
    // Posts the invoice items being edited and keeps them in editing.
    void gravaItensEmEdicao();
    // The presumed-credit history of the items of the selected notes of `tipoNota` (S exits, E
    // entries) in the bulk-change dialog; `nenhumaSelecionada` when none is selected.
    void alteraCreditoPresumido(const QString& tipoNota, const QString& nenhumaSelecionada);
    // File generation helpers.
    void ligaGeracaoArquivos();
    void gravaAntesDeGerar();
    // Saves the generation stamp of `tipo` with the row; a save that fails leaves the row's
    // stamp as it was and raises.
    void carimbaGeracao(const char* tipo);
    bool periodoFechadoPara(const QString& arquivo);
    // The block K validity date of the list's company, which the EFD writers take.
    db::DateTime vigenciaBlocoK() const;
    bool caminhoInformado(QLineEdit& caixa, const QString& mensagem);
    // Runs the declaration writer of `tipo`; `carimbo` names the stamp the writer saves when its
    // file is in place (null: the writer stamps the row itself).
    bool geraDeclaracao(const char* tipo, const QString& arquivo, ArgumentosEscritor argumentos,
                        const char* carimbo);
    void geraDmaDime(const char* tipo, QLineEdit& caixa);
    void escolheArquivo(QLineEdit& caixa, const QString& nomeProposto);
    QString mesInicial() const;
    QToolButton* botaoExportar(ui::DataGrid& grade, const char* nome, bool mesmoVazia);
    db::Query& empresa() const;
    db::Query* novaConsulta();
    db::DataSource* novaFonte(db::Query* query);
    db::UpdateSql* novaAtualizacao();
    void criaCabecalho();
    void criaParametros();
    void criaDebitosCreditos();
    void criaApuracaoParcial();
    void criaFechamento();
    void criaArquivos(QWidget& parent);
    void criaResumos(QWidget& parent);
    void preparaConsultas();
    void preparaResumos();
    void ligaEventos();
    db::Query& linha() const;
    void cat66Change(QWidget* pagina, QWidget* paginaCat, QLabel& rotulo, db::Query& cat,
                     db::Query& c197d197, const char* tipoNota);
    void ligaCat66();
    void ligaParciais();

    db::Query* m_empresa = nullptr;
    db::DataSource* m_dsEmpresa = nullptr;
    db::DataSource* m_dsLinha = nullptr;
    std::vector<std::unique_ptr<db::Query>> m_consultas;
    std::vector<std::unique_ptr<db::DataSource>> m_fontes;
    std::vector<std::unique_ptr<db::UpdateSql>> m_atualizacoes;
};

// The detail window of the list created last; null once it is freed.
extern QPointer<TF_ApuracaoIcmsIPIDetalhe> F_ApuracaoIcmsIPIDetalhe;

}
