#pragma once

// TF_ExportacaoSintegra (F_ExportacaoSintegra): the Sintegra writer. The settlement creates it
// for one closed period with the company, the dates, the path and the company's state, shows
// it modally and releases it; the user sets the options and presses "&Gerar Arquivo".
//
// A run writes "<path>.parcial" and puts it at the path when complete, together with the
// inconsistency files of records 54 and 71 (in the folder of the output file, where
// "&Inconsistência" opens them; a run without inconsistencies of a record removes its earlier
// file) and the settlement's stamp. A failure at any step leaves the earlier files and the
// stamp as they were and shows no end message. Record 90 counts every line the run wrote, per
// type.

#include "declarations/common/conclusao_declaracao.hpp"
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
class OutputFile;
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
    // The settlement's stamp of this generation, saved as the file is put in place.
    Carimbo carimbo;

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

    QString DiretorioSalvo;
    int m_tipoAntesGrf = -1;
};

extern QPointer<TF_ExportacaoSintegra> F_ExportacaoSintegra;

}
