#pragma once

// TF_ExportacaoDIME (F_ExportacaoDIME): the writer of the Santa Catarina ICMS declaration
// (DIME) for the calendar month of a closed settlement, with the annual complement (quadros
// 80 to 84) when the user asks for it. The settlement creates it for one period, shows it
// modally and releases it. The user answers the declaration's questions, types the tables the
// database does not hold (quadros 12, 46, 47 and 80 to 84) and presses "&Gerar Arquivo".
//
// The typed tables are kept with the settlement (telva_fis.dime_quadro): they open with what
// was typed for this settlement before and are saved, in one transaction, at each run that
// passes its checks. The grids of quadros 80 to 84 show each item's description beside it.
//
// A run saves the typed tables first, in their own transaction: they are the user's work, so a
// run that fails afterwards keeps them saved, and only the file's own run rolls back. The file
// is written to "<path>.parcial" and put at the path only when complete, with the settlement's
// stamp saved as its last step; any failure after the checks shows "Erro no  Processo !",
// leaves the path and the stamp as they were (an earlier file there stays) and is raised
// again.

#include "declarations/common/mes_declarado.hpp"
#include "framework/print_form5.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"

#include <QPointer>
#include <QString>

#include <array>
#include <map>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QProgressBar;
class QSpinBox;
class QTabWidget;

namespace ui {
class DataGrid;
}

namespace declaracoes {

class TF_ExportacaoDIME : public framework::TF_Print_Form5, public MesDeclarado {
    Q_OBJECT

public:
    TF_ExportacaoDIME(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const db::DateTime& dataInicial,
                      const db::DateTime& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoDIME() override;

    void B_VisualizaClick(QObject* Sender) override;
    void CheckBox2Click();
    // A tab of the annual complement shown: its item list in Query1, its row being typed
    // posted.
    void PageControl3Change();

    // Whether a run of this window completed its file: the settlement stamps only then.
    bool arquivoGerado = false;

    // Declaration answers: each group's checked id is the digit written in record 21.
    QButtonGroup* rgTipoDeclaracao;
    QButtonGroup* rgRegimeApuracao;
    QButtonGroup* rgPorteEmpresa;
    QButtonGroup* rgApuracaoConsolidada;
    QButtonGroup* rgTransferenciaCreditos;
    QButtonGroup* rgCreditosPresumidos;
    QButtonGroup* rgCreditosIncentivos;
    QButtonGroup* rgMovimento;
    QButtonGroup* rgSubstitutoTributario;
    QButtonGroup* rgEscritaContabil;
    QSpinBox* edtQuantidadeTrabalhadores;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QTabWidget* PageControl1;
    QTabWidget* PageControl3;
    // The rows of each database query as they are written.
    QProgressBar* ProgressBar1;
    // The items of the annual complement's tab shown (ID, DS), in the order of the tab.
    db::Query Query1;

    // The typed tables: quadro 12, 46, 47, 80 to 84.
    static constexpr std::array<const char*, 8> Quadros = {"12", "46", "47", "80", "81", "82", "83", "84"};
    db::Query& quadro(const char* numero);
    ui::DataGrid& grade(const char* numero);

private:
    struct Tabela;
    void montaJanela();
    QWidget* paginaQuadro(Tabela& tabela, const char* numero);
    QString respostas() const;
    void gravaQuadros();
    void executa();

    std::array<std::unique_ptr<Tabela>, Quadros.size()> m_tabelas;
    // The description of each item of the annual complement, by quadro and item.
    std::map<std::string, std::map<int, std::string>> m_descricoes;
};

extern QPointer<TF_ExportacaoDIME> F_ExportacaoDIME;

void registraEscritorDIME();

}
