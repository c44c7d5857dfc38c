#pragma once

// The run of the layout 018 writer: the window's values and options as the run's values,
// the layout's tree and hooks, the progress shown in the window. TF_ExportacaoEFD316's
// executaGeracao() is this.
//
// Returns when the file is complete at v_caminhoArquivo; throws after the failure path of
// the engine (efd/engine/run.hpp: the file discarded, the run's rows rolled back, "Erro ao
// tentar gerar o arquivo!"). While it runs the window refuses to close.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/relatorio_inconsistencias_efd.hpp"

#include <functional>
#include <string>

namespace efd {
class TF_ExportacaoEFDOpcoes;
class TF_ExportacaoEFD316;
}

namespace efd::layout018 {

void executa(TF_ExportacaoEFD316& janela);
// The run of a writer window of these layouts on its own register tree (017 or 018). The
// option panel and the inventory grid are frozen while it runs.
void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout);
// The same run for a window of another layout with this option panel: its own tree, hooks
// and queries (the layout's sqlPrefix, which also holds its Q_Inscricao).
void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout, engine::Hooks ganchos);

// The same run of a writer window of another layout on this window design: its own tree,
// hooks, queries and values (taken once the price table of the edit is resolved);
// `sqlInscricao` the text of its inconsistency report, `pergunta` the question that offers it.
// A hooks.inconsistencyReport of the layout runs right after the report, before the end message.
void executa(TF_ExportacaoEFDOpcoes& janela, const engine::Layout& layout, engine::Hooks hooks,
             engine::SqlSource sql, const std::function<engine::RunValues()>& values, std::string sqlInscricao,
             std::string pergunta = PerguntaInconsistencias);

// What the window hands the queries, by parameter name (the options as they stand).
engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela);

}
