#pragma once

// The EFD ICMS/IPI writers of layouts 010 to 013: TF_ExportacaoEFD218 ("010"),
// TF_ExportacaoEFD219 ("011"), TF_ExportacaoEFD221 ("012") and TF_ExportacaoEFD301 ("013").
// The settlement window creates the one of the period's layout, shows it modally and releases
// it; the user chooses the options (TF_ExportacaoEFDOpcoes, the panel the later layouts have
// too) and presses "&Gerar Arquivo", which runs the writer through the print window's guard,
// so a second press during a run is dropped. Each differs from the others by its caption and
// its register tree (layout_010_013_tree.hpp). The window may run several times while open.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

#include <string>

namespace efd {

class TF_ExportacaoEFD010_013 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:

    // These layouts have no D197 register.
    void Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                  db::Params& Q_RegistroD197) const override;

    // Writes the file of the period to v_caminhoArquivo with the options of the panel: returns
    // when the file is complete there; a failure leaves no file at the path and is raised
    // after "Erro ao tentar gerar o arquivo!".
    void executaGeracao() override;

    const std::string& leiaute() const { return m_leiaute; }

    // Layout 010: ticking block H always takes the period's end as the base date, and leaving the
    // base date changes nothing (its lock does not depend on it).
    void CheckBox2Click() override;
    void cxdDataBaseExit() override;

protected:
    TF_ExportacaoEFD010_013(QWidget* AOwner, const QString& formName, const QString& caption, std::string leiaute,
                            int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
                            const db::DateTime& dataFinal, const QString& caminhoArquivo,
                            const db::Variant& contaContabil);

    // Layout 010 locks the stored inventory when the settlement generates block K; the others
    // from the company's block K validity date on.
    bool edicaoRecusada() const override;

public:
    // Layouts 010 and 011 take the price table as chosen in the window.
    bool resolveTabelaPrecoNaGeracao() const override { return m_leiaute >= "012"; }

private:
    std::string m_leiaute;
};

// Layout "013".
class TF_ExportacaoEFD301 : public TF_ExportacaoEFD010_013 {
public:
    TF_ExportacaoEFD301(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
        const db::DateTime& dataFinal, const QString& caminhoArquivo, const db::Variant& contaContabil);
};

// Layout "012".
class TF_ExportacaoEFD221 : public TF_ExportacaoEFD010_013 {
public:
    TF_ExportacaoEFD221(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
        const db::DateTime& dataFinal, const QString& caminhoArquivo, const db::Variant& contaContabil);
};

// Layout "011".
class TF_ExportacaoEFD219 : public TF_ExportacaoEFD010_013 {
public:
    TF_ExportacaoEFD219(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
        const db::DateTime& dataFinal, const QString& caminhoArquivo, const db::Variant& contaContabil);
};

// Layout "010".
class TF_ExportacaoEFD218 : public TF_ExportacaoEFD010_013 {
public:
    TF_ExportacaoEFD218(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
        const db::DateTime& dataFinal, const QString& caminhoArquivo, const db::Variant& contaContabil);
};

// The writer windows of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD301> F_ExportacaoEFD301;
extern QPointer<TF_ExportacaoEFD221> F_ExportacaoEFD221;
extern QPointer<TF_ExportacaoEFD219> F_ExportacaoEFD219;
extern QPointer<TF_ExportacaoEFD218> F_ExportacaoEFD218;

}
