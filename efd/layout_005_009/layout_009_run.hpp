#pragma once

// The run of the layout 009 writer: the window's values as the run's values, the layout's
// tree, hooks and queries, on the run of the later layouts' window (layout_018_run.hpp).
// Returns when the file is complete at v_caminhoArquivo; throws after the failure path of
// the engine (the file discarded, the run's rows rolled back, "Erro ao tentar gerar o
// arquivo!").

#include "efd/engine/hooks.hpp"
#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"

namespace efd {
class TF_ExportacaoEFD213;
class TF_ExportacaoEFD214;
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout009 {

void executa(TF_ExportacaoEFD214& janela);
// The layout 008 writer: the same tree, hooks and queries under its own layout code.
void executa(TF_ExportacaoEFD213& janela);

// What the window hands the queries: those of the later layouts, but the inventory not
// edited by hand is the connection's current company's.
engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela);

// The layout's queries: its own, then the texts it shares with layouts 010 and 018.
engine::SqlSource consultas();

// Every gate, pass and hand-built line of the tree.
engine::Hooks hooks();

}
