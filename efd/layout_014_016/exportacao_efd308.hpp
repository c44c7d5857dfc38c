#pragma once

// The EFD ICMS/IPI writer windows of layouts 016 (TF_ExportacaoEFD308), 015
// (TF_ExportacaoEFD306) and 014 (TF_ExportacaoEFD303). The settlement creates the window of
// the period's layout code, shows it modally and releases it. Their option panel, inventory
// editor and run are those of the later layouts' windows (TF_ExportacaoEFDOpcoes); each runs
// its own register tree (layout_014_016_tree.hpp) with the hooks of layout_014_016_hooks.hpp.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

#include <string_view>

namespace efd {

class TF_ExportacaoEFD30x : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    TF_ExportacaoEFD30x(QWidget* AOwner, std::string_view leiaute, const QString& formName, const QString& caption,
                        int CodigoEmpresa, int IdApuracao, int geraBloco1010, const db::DateTime& dataInicial,
                        const db::DateTime& dataFinal, const QString& caminhoArquivo,
                        const db::Variant& contaContabil);

    // "014", "015" or "016".
    std::string_view leiaute() const { return m_leiaute; }

    // Writes the file of the period to v_caminhoArquivo with the options of the panel: returns
    // when the file is complete there; a failure leaves no file at the path and is raised after
    // "Erro ao tentar gerar o arquivo!".
    void executaGeracao() override;

private:
    std::string_view m_leiaute;
};

class TF_ExportacaoEFD308 : public TF_ExportacaoEFD30x {
    Q_OBJECT
public:
    TF_ExportacaoEFD308(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);
};

class TF_ExportacaoEFD306 : public TF_ExportacaoEFD30x {
    Q_OBJECT
public:
    TF_ExportacaoEFD306(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);
};

class TF_ExportacaoEFD303 : public TF_ExportacaoEFD30x {
    Q_OBJECT
public:
    TF_ExportacaoEFD303(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);
};

// The writer window of the generation running now, one per layout; null between generations.
extern QPointer<TF_ExportacaoEFD308> F_ExportacaoEFD308;
extern QPointer<TF_ExportacaoEFD306> F_ExportacaoEFD306;
extern QPointer<TF_ExportacaoEFD303> F_ExportacaoEFD303;

}
