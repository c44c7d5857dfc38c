#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/format.hpp"

#include <algorithm>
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

db::Currency money(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? db::Currency() : value.toCurrency();
}

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

bool umDe(char c, std::string_view conjunto)
{
    return c != '\0' && conjunto.find(c) != std::string_view::npos;
}

}

void iniciaAjustesDocumentos(engine::RunValues& values)
{
    for (const char* nome : {AjustesDebitos, AjustesCreditos, AjustesDeducoes, AjustesDebitosEspeciais})
        values.set(nome, db::Variant(db::Currency()));
}

const char* destinoAjusteDocumento(std::string_view codigo)
{
    // The adjustment code of a document: the 3rd character is the effect on the settlement, the
    // 4th the tax (0 own ICMS; 1 ST, 2 DIFAL and 9 information count elsewhere or nowhere).
    const char efeito = codigo.size() >= 3 ? codigo[2] : '\0';
    const char imposto = codigo.size() >= 4 ? codigo[3] : '\0';
    if (umDe(efeito, "012") && umDe(imposto, "0345678"))
        return AjustesCreditos;
    if (umDe(efeito, "345") && umDe(imposto, "0345678"))
        return AjustesDebitos;
    if (efeito == '6' && imposto == '0')
        return AjustesDeducoes;
    if (efeito == '7' && imposto == '0')
        return AjustesDebitosEspeciais;
    return nullptr;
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
    // The ICMS of each adjustment line of a document, added to the E110 field its code names:
    // E110 reads the sums when block E is written.
    hooks.rows["AjusteDocumento"] = [](RunContext& run, const db::ResultRow& row) {
        std::string valor = text(row, "vl_icms");
        const char* destino = destinoAjusteDocumento(text(row, "cod_aj"));
        if (destino == nullptr || valor.empty())
            return;
        std::replace(valor.begin(), valor.end(), ',', '.');
        run.values().set(destino, db::Variant(money(run, destino) + db::Currency::parse(valor)));
    };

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
    // The IPI of the period per CFOP and CST, as its query gives it. A step rather than a child
    // of E500, so that the query is planned for the period, as the run's hook queries are: a
    // plan for any period expects a few invoices and reads the month's items invoice by invoice.
    hooks.steps["E510"] = [](RunContext& run) {
        db::Statement& ipi = run.open("Q_RegistroE510");
        for (; !ipi.eof(); ipi.next()) {
            const db::ResultRow row = ipi.row();
            const std::string cfop = text(row, "cfop");
            const std::string cst = text(row, "cst_ipi");
            const std::string contabil = text(row, "vl_cont_ipi");
            const std::string base = text(row, "vl_bc_ipi");
            const std::string valor = text(row, "vl_ipi");
            run.writeLine("E510", {cfop, cst, contabil, base, valor});
        }
    };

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
