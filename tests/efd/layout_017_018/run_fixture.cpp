#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"

#include <filesystem>

namespace efdtest {

Run018::Run018()
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS')");
    exec("UPDATE telva_fis.empresa SET cep = '79002000', inscricao_municipal = '12345' WHERE codigo_empresa = 1");
    exec("UPDATE telva_fis.apuracao_icms SET nome_contador = 'JOSE  CONTADOR', cpf_contador = 12345678909,"
         " crc_contador = 'MS-001234/O' WHERE id_apuracao_icms = 10");
}

void Run018::gera(int finalidade)
{
    efd::TF_ExportacaoEFD316& window = abre();
    window.cxRadioGroup1->setItemIndex(finalidade);
    efd::layout018::executa(window);
    // Every file a run completes keeps its frame and the rules between its registers.
    if (std::filesystem::exists(caminho()) && std::filesystem::file_size(caminho()) > 0)
        expectFileFollowsTheCheck();
}

EfdLine Run018::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

std::vector<EfdLine> Run018::daNota(const std::string& documento) const
{
    std::vector<EfdLine> nota;
    bool dentro = false;
    for (const EfdLine& line : linhas()) {
        if (line.code() == "C100")
            dentro = line.field(8) == documento;
        else if (line.code()[0] != 'C' || line.code() >= "C300")
            dentro = false;
        if (dentro)
            nota.push_back(line);
    }
    return nota;
}

void Run018::expectFileFollowsTheCheck() const
{
    const std::vector<EfdLine> lines = linhas();
    ASSERT_FALSE(lines.empty());
    expectValidFrame(lines, Blocos018);
    RuleOptions options;
    options.skip = {"settlement", "identifiers"};
    EXPECT_EQ(registerRuleProblems(lines, loadGuide(EFD_GUIDE_DIR, lines.front().field(2)), options),
              std::vector<std::string>{});
}

}
