#pragma once

// TF_ExportacaoSintegra (F_ExportacaoSintegra): the Sintegra writer. The settlement creates it
// for one closed period with the company, the dates, the path and the company's state, shows
// it modally and releases it; the user sets the options and presses "&Gerar Arquivo".
//
// A run writes "<path>.parcial" and renames it onto the path when complete; a failure leaves
// the path as it was (an earlier file there stays) and no end message. The inconsistency files of records 54 and 71 are
// written in the folder of the output file, where "&Inconsistência" opens them. Record 90
// counts every line the run wrote, per type.

#include "framework/print_form5.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace shell {
class TextFile;
}

namespace declaracoes::sintegra {

class TF_ExportacaoSintegra : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_ExportacaoSintegra(QWidget* AOwner);
    ~TF_ExportacaoSintegra() override;

    int v_empresa = 0;
    db::DateTime v_data_inicial;
    db::DateTime v_data_final;
    QString v_arquivo;
    QString v_uf_empresa;

    bool arquivoGerado = false;

    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLabel* Label7;
    QLineEdit* Edit_Data_Base;
    QCheckBox* CheckBox3;
    QGroupBox* rdgCodigoOperacao;
    QButtonGroup* codigoOperacao;
    QComboBox* ComboBox1;
    QGroupBox* tpArquivo;
    QButtonGroup* tipoArquivo;
    QToolButton* b_Inconsistencia;

    // Names of the inconsistency files.
    static const char* const ArquivoInconsistencia54;
    static const char* const ArquivoInconsistencia71;
    // How a file is opened for the user (the desktop's viewer); a test may put its own.
    static std::function<bool(const std::string&)> abreArquivo;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void CheckBox2Click();
    void CheckBox3Click();
    void b_InconsistenciaClick();

    int itemTipoArquivo() const;
    void defineTipoArquivo(int item);

private:
    void executa();
    // The folder of the output file, with a trailing separator.
    std::string diretorioSaida() const;
    void gravaInconsistencias(const char* nome, const std::vector<std::string>& linhas);

    QString DiretorioSalvo;
    int m_tipoAntesGrf = -1;
};

extern QPointer<TF_ExportacaoSintegra> F_ExportacaoSintegra;

}
