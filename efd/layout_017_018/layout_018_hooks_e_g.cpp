#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/format.hpp"

#include <stdexcept>
#include <string>

namespace efd::layout018 {

using engine::RunContext;

namespace {

constexpr int ChaveMateriais = 6;
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;
constexpr int ChaveParticipantes = 13;

db::Currency money(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? db::Currency() : field.asCurrency();
}

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

}

db::Currency icmsApropriado(db::Currency somaParcelas, db::Currency indiceSaidas)
{
    // Both hold four decimals: the product has eight; one rounding to the cent.
    const __int128 produto = static_cast<__int128>(somaParcelas.scaled()) * indiceSaidas.scaled();
    constexpr __int128 Cent = 1'000'000;  // 10^8 / 10^2
    const __int128 metade = Cent / 2;
    const __int128 centavos = produto >= 0 ? (produto + metade) / Cent : -((-produto + metade) / Cent);
    return db::Currency::fromScaled(static_cast<std::int64_t>(centavos * 100));
}

void addBlocosEG(engine::Hooks& hooks)
{
    // E500 to E530 belong to an informant whose main activity is industrial (0000 IND_ATIV 0).
    hooks.gates["IPI"] = [](RunContext& run) {
        const db::Variant atividade = run.value("ind_ativ");
        return atividade.isNull() || atividade.toString() == "0";
    };

    hooks.rows["ParticipantesItensBlocosEG"] = [](RunContext& run, const db::ResultRow& row) {
        const db::ResultField entidade = row.fieldByName("id_entidade");
        // The scratch-list routine binds a whole double as an integer (it has no 64-bit kind).
        if (!entidade.isNull() && entidade.asLargeInt() > 0)
            run.gravaClausulaIn(ChaveParticipantes, db::Variant(entidade.asFloat()));
        const db::ResultField material = row.fieldByName("codigo_material");
        if (!material.isNull())
            run.incluirClausulaIn(ChaveMateriais, material.asString(), material.asLargeInt());
        else if (const std::string produto = text(row, "codigo_produto"); !produto.empty())
            run.gravaClausulaIn(ChaveProdutos, db::Variant(produto));
        if (const std::string unidade = text(row, "unidade"); !unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };

    // The block has movement exactly when Q_RegistroG110 has its row, so the line is always
    // written when the block runs; the totals of the goods come from the G125 rows of the
    // same run, and the appropriation is taken from their instalments, so that
    // ICMS_APROP = SOM_PARC x IND_PER_SAI holds in the file.
    hooks.steps["G110"] = [](RunContext& run) {
        db::Statement& ciap = run.open("Q_RegistroG110");
        if (ciap.eof())
            throw std::runtime_error("G110: os créditos do CIAP do período mudaram durante a geração do arquivo");
        const db::ResultRow g110 = ciap.row();
        const std::string inicio = text(g110, "dt_ini");
        const std::string fim = text(g110, "dt_fin");
        const std::string tributadas = text(g110, "vl_trib_exp");
        const std::string total = text(g110, "vl_total");
        const db::Currency indice = money(g110, "ind_per_sai");
        db::Currency saldo;
        db::Currency parcelas;
        db::Statement& movimentos = run.open("Q_RegistroG125");
        if (!movimentos.eof()) {
            const db::ResultRow primeiro = movimentos.row();
            saldo = money(primeiro, "saldo_in_icms");
            parcelas = money(primeiro, "som_parc");
        }
        run.writeLine("G110", {inicio, fim, db::formatFloat("0.00", saldo), db::formatFloat("0.00", parcelas),
                               tributadas, total, db::formatFloat("0.0000", indice),
                               db::formatFloat("0.00", icmsApropriado(parcelas, indice)), "0,00"});
    };
}

}
