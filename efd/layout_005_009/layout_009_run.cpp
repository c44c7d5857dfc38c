#include "efd/layout_005_009/layout_009_run.hpp"

#include "efd/layout_005_009/exportacao_efd213.hpp"
#include "efd/layout_005_009/exportacao_efd214.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "shell/company.hpp"

#include <QCheckBox>

#include <map>
#include <set>
#include <string>

namespace efd::layout009 {

namespace {

// The queries whose text is the later layouts' own, word for word: the openings and closings
// of the blocks, the state-registration staging and its reading back, C410 and C420 of a Z
// reading, the daily consolidation of a profile-B company's exit bills (C600, D600 and theirs).
const std::set<std::string, std::less<>>& compartilhadas()
{
    static const std::set<std::string, std::less<>> nomes{
        "Q_Registro0001", "Q_RegistroC001", "Q_RegistroD001", "Q_RegistroE001", "Q_RegistroG001",
        "Q_RegistroH001", "Q_RegistroK001", "Q_RegistroK990", "Q_Registro1001",
        "Q_DeleteTable0015", "Q_Incluir_inscricao_estadual_0015", "Q_Registro0015",
        "Q_DeleteTable0150", "Q_Incluir_Inscricao_0150", "Q_Incluir_Inscricoes_0150", "Q_Registro0150", "Q_entidade",
        "Q_RegistroC410", "Q_RegistroC420",
        "Q_RegistroC600", "Q_RegistroC601", "Q_RegistroC610", "Q_RegistroC690",
        "Q_RegistroD130", "Q_RegistroD600", "Q_RegistroD610", "Q_RegistroD690"};
    return nomes;
}

// Queries whose text is layout 010's (its lookup), by the name it has there: the production by
// third parties under 010's own name, 0000, 1700, 1710 and C172 as 010 reads them.
const std::map<std::string, std::string, std::less<>>& deOutrosLeiautes()
{
    static const std::map<std::string, std::string, std::less<>> nomes{
        {"Q_RegistroK250", "Q_RegistroK250_010"},
        {"Q_Registro0000", "Q_Registro0000"},
        {"Q_Registro1700", "Q_Registro1700"},
        {"Q_Registro1710", "Q_Registro1710"},
        {"Q_RegistroC172", "Q_RegistroC172"},
        {"Q_RegistroC110Cupom", "Q_RegistroC110Cupom"}};
    return nomes;
}

}

engine::SqlSource consultas()
{
    return engine::SqlSource([proprias = engine::SqlSource::resources(SqlPrefix),
                              posteriores = engine::SqlSource::resources(layout018::SqlPrefix),
                              anteriores = layout010_013::consultas()](
                                 std::string_view nome) -> std::optional<std::string> {
        if (auto propria = proprias.find(nome))
            return propria;
        if (compartilhadas().count(nome))
            return posteriores.find(nome);
        if (const auto outro = deOutrosLeiautes().find(nome); outro != deOutrosLeiautes().end())
            return anteriores.find(outro->second);
        return std::nullopt;
    });
}

engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela)
{
    engine::RunValues values = layout018::valores(janela);
    if (!janela.chkRegistroH010->isChecked())
        values.set("empresa", db::Variant(shell::EmpresaAtual().toString()));
    return values;
}

void executa(TF_ExportacaoEFD214& janela)
{
    layout018::executa(janela, layout(), hooks(), consultas(), [&janela] { return valores(janela); },
                       consultas().text("Q_Inscricao"));
}

void executa(TF_ExportacaoEFD213& janela)
{
    layout018::executa(janela, layout008(), hooks(), consultas(), [&janela] { return valores(janela); },
                       consultas().text("Q_Inscricao"));
}

}
