#include "efd/layout_005_007/layout_005_007_run.hpp"

#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"

#include <set>
#include <string>

namespace efd::layout005_007 {

namespace {

// The settlement as layouts 008 and 009 write it: the own-ICMS adjustment entries by their codes,
// the totals summed by those codes and an obligation for each special debit, which the codes of
// the history's kinds cannot name; the IPI row with the adjustments of its own entries and the
// reversals it keeps, each an E530 line.
const std::set<std::string, std::less<>>& de009()
{
    static const std::set<std::string, std::less<>> nomes{"Q_RegistroE110", "Q_RegistroE111", "Q_RegistroE116",
                                                          "Q_RegistroE520", "Q_RegistroE530"};
    return nomes;
}

}

engine::SqlSource consultas(std::string_view leiaute)
{
    const auto doLeiaute = engine::SqlSource::resources(std::string(SqlPrefix) + '/' + std::string(leiaute));
    const auto dosTres = engine::SqlSource::resources(SqlPrefix);
    const auto dos009 = engine::SqlSource::resources(layout009::SqlPrefix);
    const auto de010 = layout010_013::consultas();
    return engine::SqlSource([=](std::string_view nome) -> std::optional<std::string> {
        if (de009().count(nome))
            return dos009.find(nome);
        if (auto texto = doLeiaute.find(nome))
            return texto;
        if (auto texto = dosTres.find(nome))
            return texto;
        return de010.find(nome);
    });
}

engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela, std::string_view leiaute)
{
    engine::RunValues values = layout009::valores(janela);
    for (const char* semValor : {"situacao", "codigo_conta_contabil"})
        values.set(semValor, db::Variant::null());
    if (leiaute != "007")
        for (const char* semValor : {"custo", "sequencial_tabela_preco"})
            values.set(semValor, db::Variant::null());
    for (const char* opcao : {"gera_bloco_1400", "gera_bloco_k", "tipo_doc_bloco_k", "bloco_k_completo"})
        values.set(opcao, db::Variant(0));
    return values;
}

}
