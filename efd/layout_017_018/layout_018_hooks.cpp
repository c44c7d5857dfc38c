#include "efd/layout_017_018/layout_018_hooks.hpp"

#include "efd/engine/array_text.hpp"
#include "efd/engine/run_context.hpp"
#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"
#include "efd/layout_017_018/layout_018_hooks_bloco_d.hpp"
#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"
#include "efd/layout_017_018/layout_018_inscricao.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/format.hpp"
#include "shell/lookup.hpp"
#include "shell/state_registration.hpp"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace efd::layout018 {

using engine::RunContext;

namespace {

// Chaves of the scratch lists that the passes fill.
constexpr int ChaveMateriais = 6;
constexpr int ChaveMaterialSemNCM = 8;
constexpr int ChaveDescricaoSemNCM = 9;
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;
constexpr int ChaveParticipantes = 13;
constexpr int ChaveDocumentoOP = 14;
constexpr int ChaveItensBlocoK = 15;
constexpr int ChaveItensK291 = 92;

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

// A key or flag of the row, whole, whether the column is an integer, a NUMERIC or a text.
std::int64_t number(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? 0 : field.asLargeInt();
}

// Money stays decimal: the server's NUMERIC read into a Currency, never through double.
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

// A column that only some of the queries sharing a hook return.
std::string textIfAny(const db::ResultRow& row, std::string_view column)
{
    return row.indexOf(column) < 0 ? std::string() : text(row, column);
}

// An item of a production register for block 0: a material by its code (key 6), a product by
// its code (key 10); its unit for 0190, so that every unit of 0200 is listed; the item for the
// block's own list (key 15).
void itemBlocoK(RunContext& run, const db::ResultRow& row)
{
    const std::string item = text(row, "cod_item");
    if (item.empty())
        return;
    if (text(row, "tipo_material") == "M") {
        const std::int64_t material = number(row, "codigo_material");
        run.incluirClausulaIn(ChaveMateriais, std::to_string(material), material);
    } else {
        run.gravaClausulaIn(ChaveProdutos, db::Variant(item));
    }
    const std::string unidade = textIfAny(row, "unid");
    if (!unidade.empty())
        run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    run.gravaClausulaIn(ChaveItensBlocoK, db::Variant(item));
    // The product that stood in for the input (K255, K302) is an item of 0200 too.
    if (const std::string substituto = textIfAny(row, "cod_ins_subst"); !substituto.empty())
        run.gravaClausulaIn(ChaveProdutos, db::Variant(substituto));
    for (const char* documento : {"cod_doc_op", "cod_op_os"})
        if (const std::string codigo = textIfAny(row, documento); !codigo.empty())
            run.gravaClausulaIn(ChaveDocumentoOP, db::Variant(codigo));
}

// The participants staged in one statement: a round trip per participant cost more than the
// rest of block 0's participants together.
constexpr std::int64_t ParticipantesPorLote = 1000;

// The participants still to be staged, one array literal per column ("{...}" without its end),
// in the order they came.
struct LoteParticipantes {
    std::map<std::string, std::string, std::less<>> colunas;

    void add(std::string_view coluna, const std::optional<std::string>& valor)
    {
        engine::appendArrayElement(colunas[std::string(coluna)], valor);
    }

    void grava(RunContext& run)
    {
        if (colunas.empty())
            return;
        run.open("Q_Incluir_Inscricoes_0150", [&](db::Params& params) {
            for (const auto& [coluna, lista] : colunas)
                params.byName(coluna).setValue(db::Variant(engine::closedArray(lista)));
        });
        colunas.clear();
    }
};

// The text columns of a participant's staging row: its parameter, the column of Q_Inscricao_0150.
constexpr std::pair<const char*, const char*> ColunasDoParticipante[] = {
    {"tipo_dest", "tipo"}, {"nome_dest", "nome"}, {"codigo_pais_dest", "cod_pais"}, {"cnpj_dest", "cnpj"},
    {"cpf_dest", "cpf"}, {"codigo_municipio_dest", "cod_mun"}, {"suframa_dest", "suframa"},
    {"logradouro_dest", "end"}, {"numero_dest", "num"}, {"bairro_dest", "bairro"}};

// The texts of ColunasDoParticipante of one participant, in their order, as they are staged.
using TextosParticipante = std::array<std::string, std::size(ColunasDoParticipante)>;

// Every participant of the period with the registration the check decides and its texts, each
// field that does not fit 0150 blank (and reported), handed to `grava`.
void participantesDoPeriodo(
    RunContext& run,
    const std::function<void(const db::ResultRow&, const std::string&, const TextosParticipante&)>& grava)
{
    const db::Variant configuracao = shell::LeConfiguracao("validar_inscricao_estadual");
    const bool validar = !configuracao.isNull() && configuracao.toInt() == 1;
    std::optional<shell::BibliotecaInscricaoMantida> biblioteca;
    if (validar)
        biblioteca.emplace();
    db::Statement& fonte = run.open("Q_Inscricao_0150");
    for (; !fonte.eof(); fonte.next()) {
        const db::ResultRow row = fonte.row();
        const Candidato candidato{text(row, "ie"), text(row, "ie_verificar"), text(row, "uf"),
                                  number(row, "id_entidade"), text(row, "tipo"), text(row, "origem")};
        // The query of 017 and 018 brings the entity's own registration; the older layouts
        // that share this staging read it when the check asks.
        std::optional<RegistroEntidade> registro;
        if (row.indexOf("registro_inscricao") >= 0)
            registro = RegistroEntidade{text(row, "registro_inscricao"), text(row, "registro_verificar"),
                                        text(row, "registro_uf")};
        TextosParticipante textos;
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const std::string_view coluna = ColunasDoParticipante[i].second;
            textos[i] = text(row, coluna);
            if (coluna == "cnpj" || coluna == "cpf")
                textos[i] = campoParaGravar(run, coluna == "cnpj" ? CampoCnpj : CampoCpf, candidato.entidade,
                                            std::move(textos[i]));
        }
        const std::string inscricao = inscricaoParaGravar(run, candidato, validar, registro);
        grava(row, campoParaGravar(run, CampoIe, candidato.entidade, inscricao), textos);
    }
}

void participante(RunContext& run, std::int64_t entidade)
{
    if (entidade > 0)
        run.gravaNumeroClausulaIn(ChaveParticipantes, entidade);
}

void addGates(engine::Hooks& hooks)
{
    hooks.gates["SemDados"] = [](RunContext&) { return false; };
    hooks.gates["CIAP"] = [](RunContext& run) { return run.hasRows("Q_RegistroG110"); };
    hooks.gates["CIAPCom0300"] = [](RunContext& run) { return run.hasRows("Q_RegistroG110") && run.count("0300") > 0; };
    // The same question without the totals of the period's exits that G110 sums: block 0 asks
    // it long before block G needs them.
    hooks.gates["CIAPDoPeriodo"] = [](RunContext& run) { return run.hasRows("Q_CiapDoPeriodo"); };
    hooks.gates["CIAPDoPeriodoCom0300"] = [](RunContext& run) {
        return run.hasRows("Q_CiapDoPeriodo") && run.count("0300") > 0;
    };
    hooks.gates["BlocoH"] = [](RunContext& run) { return flag(run, "gera_bloco_h") == 1; };
    hooks.gates["InventarioComValor"] = [](RunContext& run) { return money(run, "ValorTotalInventario") > db::Currency(); };
    // The inventory's account goes to 0500 when H010 names it (an inventory with a value and
    // a chosen account); the CIAP accounts are then not listed twice.
    auto inventarioComConta = [](RunContext& run) {
        return flag(run, "gera_bloco_h") == 1 && !run.value("codigo_conta_contabil").isNull()
               && money(run, "ValorTotalInventario") > db::Currency();
    };
    hooks.gates["InventarioComConta"] = [inventarioComConta](RunContext& run) {
        run.values().set("tem_ciap", db::Variant(run.hasRows("Q_CiapDoPeriodo") ? 1 : 0));
        return inventarioComConta(run);
    };
    // The accounts of the documents' items, except those the two lists above already carry.
    hooks.gates["ContasDosDocumentos"] = [inventarioComConta](RunContext& run) {
        run.values().set("tem_ciap", db::Variant(run.hasRows("Q_CiapDoPeriodo") ? 1 : 0));
        run.values().set("tem_conta_inventario", db::Variant(inventarioComConta(run) ? 1 : 0));
        return true;
    };
    // 0220 lists the conversions of a material; an item without one has none.
    hooks.gates["ItemComMaterial"] = [](RunContext& run) {
        const db::ResultRow* item = run.row("0200");
        return item && !item->fieldByName("codigo_material").isNull();
    };
    hooks.gates["BlocoK"] = [](RunContext& run) { return flag(run, "gera_bloco_k") == 1; };
    hooks.gates["BlocoKComK200"] = [](RunContext& run) {
        return flag(run, "gera_bloco_k") == 1 && run.hasRows("Q_RegistroK200");
    };
    // The complete block K (bloco_k_completo 0) carries what the orders consumed; the simplified
    // one (2) what they produced without it; the stock-only one (1) neither.
    hooks.gates["BlocoKCompleto"] = [](RunContext& run) { return flag(run, "bloco_k_completo") == 0; };
    hooks.gates["BlocoKProducao"] = [](RunContext& run) {
        const int completo = flag(run, "bloco_k_completo");
        return completo == 0 || completo == 2;
    };
    // Block 0 lists the items of the production registers only when block K writes them: a
    // block without stock at the end of the period is its opening and closing lines alone.
    hooks.gates["PasseBlocoKProducao"] = [](RunContext& run) {
        const int completo = flag(run, "bloco_k_completo");
        return flag(run, "gera_bloco_k") == 1 && (completo == 0 || completo == 2) && run.hasRows("Q_RegistroK200");
    };
    // The gates of the invoice loop of block C, on the current C100 row (and C195 row).
    const auto modelo = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return nota ? text(*nota, "COD_MOD") : std::string();
    };
    // The C100 query tells which of C101, C130 and C195 have rows (C101: a participant of
    // another state and the items it sums).
    const auto marcada = [](std::string_view coluna) {
        return [coluna](RunContext& run) {
            const db::ResultRow* nota = run.row("C100");
            return nota && text(*nota, coluna) == "1";
        };
    };
    hooks.gates["ParticipanteDeOutroEstado"] = marcada("gera_c101");
    hooks.gates["ComRetencao"] = marcada("gera_c130");
    hooks.gates["ComObservacaoLivro"] = marcada("gera_c195");
    hooks.gates["ComObservacao"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return nota && text(*nota, "OBSERVACOES").find_first_not_of(' ') != std::string::npos;
    };
    hooks.gates["Modelo01"] = [modelo](RunContext& run) { return modelo(run) == "01"; };
    hooks.gates["Modelo01ou04"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        return codigo == "01" || codigo == "04";
    };
    // Items are listed for the models of goods invoices, when the invoice asks for them.
    hooks.gates["ItensDaNota"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        const db::ResultRow* nota = run.row("C100");
        return (codigo == "01" || codigo == "1B" || codigo == "04" || codigo == "55") &&
               text(*nota, "GERAREGISTROITEM") == "1";
    };
    hooks.gates["AnaliticoDaNota"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        return codigo == "01" || codigo == "1B" || codigo == "04" || codigo == "55" || codigo == "65";
    };
    // A cancelled utility bill (02, 03) keeps only its own line: no items, no analytic lines.
    hooks.gates["ContaNaoCancelada"] = [](RunContext& run) {
        const db::ResultRow* conta = run.row("C500");
        const std::string situacao = conta ? text(*conta, "cod_sit") : std::string();
        return situacao != "02" && situacao != "03";
    };
    hooks.gates["NotaComFCP"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        if (!nota)
            return false;
        const db::ResultField fcp = nota->fieldByName("total_fundo_combate_pobreza");
        return !fcp.isNull() && fcp.asCurrency() > db::Currency(0);
    };
    // The referenced documents of C113 to C116 follow the first C110 line of the invoice.
    hooks.gates["PrimeiraObservacao"] = [](RunContext& run) {
        const db::ResultRow* observacao = run.row("C110");
        return observacao && text(*observacao, "primeira") == "1";
    };
    // The adjustments follow the first observation of the invoice and each CAT 66 observation
    // that a settlement took (the C195 query marks them).
    hooks.gates["GrupoC197"] = [](RunContext& run) {
        const db::ResultRow* observacao = run.row("C195");
        return observacao && text(*observacao, "gera_c197") == "1";
    };
    // 1110 is read only for the exports of a 1100 with NAT_EXP 1.
    hooks.gates["Exportacao"] = [](RunContext& run) {
        const db::ResultRow* exportacao = run.row("Passe1100");
        return exportacao && text(*exportacao, "NAT_EXP") == "1";
    };
    hooks.gates["Exportacao1100"] = [](RunContext& run) {
        const db::ResultRow* exportacao = run.row("1100");
        return exportacao && text(*exportacao, "NAT_EXP") == "1";
    };
}

void addPasses(engine::Hooks& hooks)
{
    // The inventory rows: only an inventory with a value names participants, items and units.
    hooks.rows["InventarioItem"] = [](RunContext& run, const db::ResultRow& row) {
        if (money(row, "valor_total") <= db::Currency())
            return;
        const std::string parte = text(row, "COD_PART");
        if (parte.find_first_not_of(' ') != std::string::npos)
            participante(run, static_cast<std::int64_t>(db::parseFloat(parte)));
        if (text(row, "tipo_material") == "M")
            run.incluirClausulaIn(ChaveMateriais, text(row, "codigo_material"), number(row, "codigo_material"));
        else
            run.gravaClausulaIn(ChaveProdutos, db::Variant(text(row, "cod_item")));
        run.gravaClausulaIn(ChaveUnidades, db::Variant(text(row, "unid")));
        run.values().set("ValorTotalInventario",
                         db::Variant(money(run, "ValorTotalInventario") + money(row, "valor_item")));
    };
    hooks.rows["Participantes1601"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "COD_PART"));
        participante(run, number(row, "COD_PART2"));
    };
    hooks.rows["Participantes1110"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "COD_PART"));
        const std::string unidade = text(row, "UNID");
        if (!unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };
    hooks.rows["ParticipantesC160"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "CODIGO_PARTICIPANTE"));
    };
    hooks.rows["ParticipantesC113"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "CODIGO_PARTICIPANTE"));
    };
    // The stock rows of block K: their participant, item (material or product) and unit.
    hooks.rows["PasseBlocoK"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "ID_ENTIDADE"));
        const std::string item = text(row, "COD_ITEM");
        if (!row.fieldByName("CODIGO_MATERIAL").isNull() && item.rfind('M', 0) == 0)
            run.incluirClausulaIn(ChaveMateriais, item, number(row, "CODIGO_MATERIAL"));
        else if (!item.empty())
            run.gravaClausulaIn(ChaveProdutos, db::Variant(item));
        const std::string unidade = text(row, "UNID");
        if (!unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };
    hooks.rows["ItemBlocoK"] = itemBlocoK;
    // Both sides of a reclassification: products by their code, materials without product
    // (the cattle moves) by their material code, which 0200 turns into the item code.
    hooks.rows["ItensK220"] = [](RunContext& run, const db::ResultRow& row) {
        const bool materiais = text(row, "tipo_material") == "M";
        for (const char* lado : {"ori", "dest"}) {
            if (materiais) {
                const std::string material = text(row, std::string("codigo_material_") + lado);
                if (!material.empty())
                    run.incluirClausulaIn(ChaveMateriais, material, number(row, std::string("codigo_material_") + lado));
            } else if (const std::string item = text(row, std::string("cod_item_") + lado); !item.empty()) {
                run.gravaClausulaIn(ChaveProdutos, db::Variant(item));
            }
            const std::string unidade = text(row, std::string("unid_") + lado);
            if (!unidade.empty())
                run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
        }
    };
    // Each product of a joint production: its document, its item, and key 92 for K292.
    hooks.rows["ItemK291"] = [](RunContext& run, const db::ResultRow& row) {
        if (const db::ResultRow* producao = run.row("PasseK290"))
            run.gravaClausulaIn(ChaveDocumentoOP, db::Variant(text(*producao, "cod_doc_op")));
        itemBlocoK(run, row);
        run.gravaClausulaIn(ChaveItensK291, db::Variant(text(row, "cod_item")));
    };
    // After each 0200 line: an item without NCM (the query flags it, and writes COD_NCM
    // blank) goes to the inconsistency report, by its material or else its description.
    hooks.rows["NcmAusente"] = [](RunContext& run, const db::ResultRow& row) {
        if (number(row, "ncm_ausente") != 1)
            return;
        if (!row.fieldByName("codigo_material").isNull())
            run.incluirClausulaIn(ChaveMaterialSemNCM, "I", number(row, "codigo_material"));
        else
            run.gravaClausulaIn(ChaveDescricaoSemNCM, db::Variant(text(row, "descricao")));
    };
}

void addSteps(engine::Hooks& hooks)
{
    // The informant's own registrations in the states of its ST documents; never a
    // participant's, never its own state (the query leaves it out).
    hooks.steps["Staging0015"] = [](RunContext& run) {
        run.open("Q_DeleteTable0015");
        db::Statement& fonte = run.open("Q_inscricao_estadual_0015");
        for (; !fonte.eof(); fonte.next()) {
            const std::string uf = fonte.fieldByName("uf_st").asString();
            const std::string inscricao = fonte.fieldByName("id_st").asString();
            run.open("Q_Incluir_inscricao_estadual_0015", [&](db::Params& params) {
                params.byName("uf_dest").setValue(db::Variant(uf));
                params.byName("inscricao_estadual_dest").setValue(db::Variant(inscricao));
            });
        }
    };
    hooks.steps["LimpaStaging0150"] = [](RunContext& run) { run.open("Q_DeleteTable0150"); };
    // The items of the period's documents read once, instead of once by each list of block 0.
    hooks.steps["ItensBloco0"] = [](RunContext& run) { run.open("Q_ItensBloco0"); };
    // Every participant of the period with the registration the check decides.
    hooks.steps["Staging0150"] = [](RunContext& run) {
        participantesDoPeriodo(run, [&run](const db::ResultRow& row, const std::string& inscricao,
                                           const TextosParticipante& textos) {
            run.open("Q_Incluir_Inscricao_0150", [&](db::Params& params) {
                params.byName("inscricao_estadual_dest").setValue(db::Variant(inscricao));
                params.byName("id_entidade_dest").setValue(row.fieldByName("id_entidade").asVariant());
                params.byName("codigo_cliente").setValue(row.fieldByName("codigo_cliente").asVariant());
                for (std::size_t i = 0; i < textos.size(); ++i)
                    params.byName(ColunasDoParticipante[i].first).setValue(db::Variant(textos[i]));
            });
        });
    };
    // The same participants staged a batch at a time (layouts 010 to 018).
    hooks.steps["Staging0150EmLotes"] = [](RunContext& run) {
        LoteParticipantes lote;
        std::int64_t linhas = 0;
        participantesDoPeriodo(run, [&](const db::ResultRow& row, const std::string& inscricao,
                                        const TextosParticipante& textos) {
            lote.add("inscricao_estadual_dest", inscricao);
            for (const auto& [param, column] : {std::pair{"id_entidade_dest", "id_entidade"}, {"codigo_cliente", "codigo_cliente"}}) {
                const int at = row.indexOf(column);
                lote.add(param, row.isNull(at) ? std::optional<std::string>() : std::string(row.raw(at)));
            }
            for (std::size_t i = 0; i < textos.size(); ++i)
                lote.add(ColunasDoParticipante[i].first, textos[i]);
            if (++linhas % ParticipantesPorLote == 0)
                lote.grava(run);
        });
        lote.grava(run);
    };
    // The indicators of 1010: "S" for each of its registers with rows in the period.
    hooks.steps["Indicadores1010"] = [](RunContext& run) {
        run.values().set("lista_unidade_medida", db::Variant("N"));
        for (const auto& [indicador, consulta] : {std::pair{"ind_exp", "Q_Registro1100"}, {"ind_va", "Q_Registro1400"},
                                                  {"ind_cart", "Q_Registro1601"}, {"ind_form", "Q_Registro1700"}})
            run.values().set(indicador, db::Variant(run.hasRows(consulta) ? "S" : "N"));
    };
    // The inventory's date and total, written by hand before its items.
    hooks.steps["H005"] = [](RunContext& run) {
        // The total is the sum of the H010 values as written (each truncated to the cent).
        run.writeLine("H005", {db::formatDateTime("ddmmyyyy", run.value("data_base").toDateTime()),
                               db::formatFloat("0.00", money(run, "ValorTotalInventario")), "01"});
    };
}

}

engine::Hooks hooksSemJanela()
{
    engine::Hooks hooks;
    addGates(hooks);
    addGatesBlocoD(hooks);
    addPasses(hooks);
    addSteps(hooks);
    addBlocosEG(hooks);
    return hooks;
}

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window)
{
    engine::Hooks hooks = hooksSemJanela();
    hooks.params["Q_Registro1110BeforeOpen"] = [&window](const db::ResultRow& parent, db::Params& child) {
        window.Q_Registro1110BeforeOpen(parent, child);
    };
    hooks.params["Q_RegistroD197BeforeOpen"] = [&window](const db::ResultRow& parent, db::Params& child) {
        window.Q_RegistroD197BeforeOpen(parent, child);
    };
    hooks.sql["Q_RegistroK230BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK230BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK260BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK260BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK290BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK290BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK291BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK291BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    // FIXME: the inconsistency report comes with its own issue.
    return hooks;
}

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window, AcrescentaHooks acrescenta)
{
    engine::Hooks todos = hooks(window);
    acrescenta(todos);
    return todos;
}

engine::Hooks hooksSemJanela(AcrescentaHooks acrescenta)
{
    engine::Hooks todos = hooksSemJanela();
    acrescenta(todos);
    return todos;
}

}
