#pragma once

// The EFD ICMS/IPI writers of layouts 005 to 007: TF_ExportacaoEFD204B ("005"),
// TF_ExportacaoEFD209B ("006") and TF_ExportacaoEFD211 ("007"). The settlement window creates
// the one of the period's layout, shows it modally and releases it; the user chooses the
// options (the panel of the later layouts' window, without its account and with the editing
// box named CheckBox1) and presses "&Gerar Arquivo", which runs the writer through the print
// window's guard. Each differs from the others by its caption, its Create arguments and its
// register tree (layout_005_007_tree.hpp); layout 006 reminds the user of register 1010 after
// every completed file.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

#include <string>

class QCheckBox;

namespace efd {

class TF_ExportacaoEFD005_007 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    // Block H as the box stands: on, the base date is the period's end and the editing box
    // may be ticked; off, both are locked and the date empty. Nothing is recoloured.
    void FormShow() override;

    // These layouts have no D197 register.
    void Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                  db::Params& Q_RegistroD197) const override;

    // Writes the file of the period to v_caminhoArquivo with the options of the panel: returns
    // when the file is complete there; a failure leaves no file at the path and is raised
    // after "Erro ao tentar gerar o arquivo!".
    void executaGeracao() override;

    const std::string& leiaute() const { return m_leiaute; }

    // Layout 007 takes the price table as chosen in the window (005 and 006 have none).
    bool resolveTabelaPrecoNaGeracao() const override { return false; }

    // "Editar Itens do Inventário - RegistroH010": the panel's chkRegistroH010 under the name
    // these layouts give it.
    QCheckBox* CheckBox1;

protected:
    TF_ExportacaoEFD005_007(QWidget* AOwner, const QString& formName, const QString& caption, std::string leiaute,
                            int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
                            const db::DateTime& dataFinal, const QString& caminhoArquivo);

private:
    std::string m_leiaute;

    // Block H options and the inventory editor of these layouts (exportacao_efd_005_007_inventario.cpp).
public:
    void CheckBox2Click() override;
    void CheckBox1Click();
    // Leaving the base date changes nothing here.
    void cxdDataBaseExit() override;

private:
    void ligaOpcoesBlocoH();
};

// Layout "007".
class TF_ExportacaoEFD211 : public TF_ExportacaoEFD005_007 {
public:
    TF_ExportacaoEFD211(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal, const QString& caminhoArquivo);
};

// Layout "006".
class TF_ExportacaoEFD209B : public TF_ExportacaoEFD005_007 {
public:
    TF_ExportacaoEFD209B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const db::DateTime& dataInicial,
                         const db::DateTime& dataFinal, const QString& caminhoArquivo);
};

// Layout "005".
class TF_ExportacaoEFD204B : public TF_ExportacaoEFD005_007 {
public:
    TF_ExportacaoEFD204B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const db::DateTime& dataInicial,
                         const db::DateTime& dataFinal, const QString& caminhoArquivo);
};

// The reminder layout 006 shows after every completed file, before "Processamento Concluído!":
// its register 1010 is filled in the validator.
extern const char LembreteRegistro1010[];

// The writer windows of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD211> F_ExportacaoEFD211;
extern QPointer<TF_ExportacaoEFD209B> F_ExportacaoEFD209B;
extern QPointer<TF_ExportacaoEFD204B> F_ExportacaoEFD204B;

}
