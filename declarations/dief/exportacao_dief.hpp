#pragma once

// TF_ExportacaoDIEF (F_ExportacaoDIEF): the DIEF writer of one settlement period. The settlement
// window opens it from its DIEF tab on its current row and path box. The window proposes the
// declaration's parameters (from the latest DIEF of the company group, else the defaults,
// and the accountant of the fiscal year), keeps the annex III of taxes due, and "&Gerar
// Arquivo" writes the file.
//
// A run passes its checks first (the responsible accountant, the ST operation code of every
// CFOP that needs one); then, in one transaction, it writes the parameters into the
// settlement row, writes the file to "<path>.parcial", puts it at the path when complete
// (the earlier file moved aside), stores it in ARQUIVO_DIEF with the user and the server time,
// and commits; only then is the earlier file removed. The same stamp goes
// into the settlement row's buffer. Any failure leaves the database and the path as before
// and raises "Houve uma falha na geração do Arquivo DIEF: " with the cause.
//
// February settlements show the page "Ano Anterior": ticking "Gera Dados do Ano Anterior"
// shows the previous year's expense and stock balances and writes them in records 88-13 to
// 88-15 (zero-filled otherwise). The page "Apuração do ICMS" shows the settlement's summary.

#include "framework/print_form5.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "shell/text/text_file.hpp"

#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
}

namespace declaracoes {

class TF_ExportacaoDIEF : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    // `linha`: the settlement row (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL,
    // MES, USUARIO_GERACAO_DIEF, DATA_GERACAO_DIEF), which the window stamps after a run.
    TF_ExportacaoDIEF(QWidget* AOwner, db::Query& linha, const QString& caminhoArquivo);
    ~TF_ExportacaoDIEF() override;

    void B_VisualizaClick(QObject* Sender) override;
    void btnIncluirAnexoIIIClick();
    void btnAlteraAnexoIIIClick();
    void btnExcluirAnexoIIIClick();
    void cbxGeraDadosClick();
    void pgcImpostosChange();

    QComboBox* cbxTipoDeclaracao;
    QComboBox* cbxTributacaoImposto;
    QComboBox* cbxFormaTributacao;
    QComboBox* cbxTipoContribuinte;
    QCheckBox* cbxTrocaMunicipio;
    QLineEdit* dbeContador;
    QLineEdit* dbeCpf;
    QLineEdit* dbeCRC;
    QLineEdit* dbeEmail;
    QLineEdit* dbeTelefone;
    QLineEdit* dbeUF;
    db::Query Q_AnexoIII;
    db::DataSource DS_AnexoIII{&Q_AnexoIII};
    ui::DataGrid* grdAnexoIII;
    QPushButton* btnIncluirAnexoIII;
    QPushButton* btnAlteraAnexoIII;
    QPushButton* btnExcluirAnexoIII;

    QTabWidget* pgcImpostos;
    QWidget* tbsAnoAnterior;
    QWidget* tbsAnexoIII;
    QWidget* tbsApuracaoICMS;
    QCheckBox* cbxGeraDados;
    // The previous year's balances (page "Ano Anterior").
    db::Query Q_Estoque;
    db::Query Q_Despesas;
    db::DataSource DS_Estoque{&Q_Estoque};
    db::DataSource DS_Despesas{&Q_Despesas};
    ui::DataGrid* grdEstoque;
    ui::DataGrid* grdDespesas;
    // The settlement's summary (page "Apuração do ICMS").
    db::Query Q_88_Subtipo18_B;
    db::Query Q_88_Subtipo19_B;
    db::Query Q_88_Subtipo20_B;
    db::DataSource DS_88_Subtipo18_B{&Q_88_Subtipo18_B};
    db::DataSource DS_88_Subtipo19_B{&Q_88_Subtipo19_B};
    db::DataSource DS_88_Subtipo20_B{&Q_88_Subtipo20_B};
    ui::DataGrid* grdDebitos;
    ui::DataGrid* grdCreditos;
    ui::DataGrid* grdApuracao;

    // Whether a run of this window stored its file.
    bool arquivoGerado = false;

private:
    void SetaValoresDefault();
    void propoeParametros();
    QString ValidaOperacaoSTDIEF();
    void GeraArquivoDIEF(const QString& caminho);
    void editaAnexo(bool novo);
    void CarregaFiliais();
    // Sets the company and the previous year of a balance query.
    void parametrosAnoAnterior(db::Query& consulta);
    void abreResumo(db::Query& consulta);
    void gravaAnoAnterior(shell::TextFile& arquivo);

    db::Query& m_linha;
    QString m_caminho;
    int m_idApuracao;
    int m_empresa;
};

extern QPointer<TF_ExportacaoDIEF> F_ExportacaoDIEF;

void registraEscritorDIEF();

}
