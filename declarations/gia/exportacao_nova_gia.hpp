#pragma once

// TF_ExportacaoNovaGIA (F_ExportacaoNovaGIA) and TF_ExportacaoNovaGIA0210
// (F_ExportacaoNovaGIA0210): the GIA writer. The settlement creates it for one closed period,
// sets the company, the dates and the path (and, for preference 0210, the settlement key),
// shows it for companies of MS and MT and otherwise runs it at once. The company's state
// chooses the file: MT the XML of Mato Grosso, MS the Mato Grosso do Sul text, any other the
// Sao Paulo text. The 0210 window is the same window whose queries take the company scope and
// the GIA adjustment codes (the "GIA0210" blocks of the SQL).
//
// A run writes "<path>.parcial" and renames it onto the path when complete; a refusal or a
// failure leaves the path as it was (an earlier file there stays) and "Processamento
// Concluído!" is shown only after a completed file.

#include "declarations/common/conclusao_declaracao.hpp"
#include "framework/print_form5.hpp"
#include "platform/db/date_time.hpp"
#include "shell/data_base.hpp"

#include <QPointer>
#include <QString>

#include <string>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace shell {
class TextFile;
}

namespace declaracoes::gia {

class TF_ExportacaoNovaGIA : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_ExportacaoNovaGIA(QWidget* AOwner, bool versao0210 = false);
    ~TF_ExportacaoNovaGIA() override;

    // Inputs set by the caller.
    int v_empresa = 0;
    db::DateTime v_data_inicial;
    db::DateTime v_data_final;
    QString v_arquivo;
    int v_id_apuracao = 0;

    // Whether a run of this window completed its file.
    bool arquivoGerado = false;
    // The settlement's stamp of this generation, saved as the file is put in place.
    Carimbo carimbo;

    // "Identificação"
    QWidget* Panel7;
    QComboBox* ComboBox_tipo;
    QWidget* Panel6;
    QComboBox* ComboBox_Motivo;
    // "Retificadora"
    QGroupBox* Panel4;
    QComboBox* CB_Justif_Codigo;
    QComboBox* CB_Forma_Entr_Subst;
    QComboBox* CB_Tipo_GIA_Substituida;
    QComboBox* CB_Tipo_GIA_Substituta;
    QLineEdit* edtAnoSubstituida;
    QLineEdit* cxSEMesISubstituida;
    QLineEdit* cxSEMesFSubstituida;
    QLineEdit* cxSEAnoMudanca;
    QLineEdit* cxSEMesMudanca;
    // "Outras Informações"
    QGroupBox* Panel1;
    QComboBox* ComboBox_Periodicidade;
    QLineEdit* CurrencyEdit_CaixaInicio;
    QLineEdit* CurrencyEdit_CaixaFinal;
    QLineEdit* CurrencyEdit_FuncionariosInicio;
    QLineEdit* CurrencyEdit_FuncionariosFinal;
    QComboBox* ComboBox_TipoContabilista;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;

    shell::ConsultaDataBase Q_Empresa;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void ComboBox_tipoChange();
    // Leaving a year edit completes a two- or three-digit year with the current century.
    void edtAnoSubstituidaExit(QLineEdit& edit);
    // False when the key must not enter the edit (its value has its full length already).
    bool aceitaTecla(QLineEdit& edit, int key, int comprimento) const;
    // False (after "Mês inválido!") for a month outside 1 to 12.
    bool cxSEMesFSubstituidaPropertiesValidate(QLineEdit& edit);

    bool versao0210() const { return m_versao0210; }
    // The height the window takes without the "Retificadora" group.
    int alturaBase() const { return m_alturaBase; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa();
    void escreveSaoPaulo(shell::TextFile& arquivo);
    void escreveMatoGrossoDoSul(shell::TextFile& arquivo);
    void escreveMatoGrosso(shell::TextFile& arquivo);
    std::string sql(const char* nome) const;

    bool m_versao0210;
    int m_alturaBase = 0;
    std::string m_uf;
};

extern QPointer<TF_ExportacaoNovaGIA> F_ExportacaoNovaGIA;
extern QPointer<TF_ExportacaoNovaGIA> F_ExportacaoNovaGIA0210;

}
