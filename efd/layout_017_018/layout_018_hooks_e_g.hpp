#pragma once

// The hooks of blocks E and G of the layout 018 tree: the IPI gate, the pass that hands block 0
// the participants, items and units that blocks E and G name, the sums of the documents'
// adjustment lines that E110 reads, and the hand-built G110 line.

#include "efd/engine/hooks.hpp"
#include "efd/engine/run_values.hpp"
#include "platform/db/currency.hpp"

#include <string_view>

namespace efd::layout018 {

void addBlocosEG(engine::Hooks& hooks);

// The run values of E110 that the adjustment lines of the documents (C197, D197) add up,
// each 0 at the start of the run.
inline constexpr char AjustesDebitos[] = "aj_doc_debitos";
inline constexpr char AjustesCreditos[] = "aj_doc_creditos";
inline constexpr char AjustesDeducoes[] = "aj_doc_deducoes";
inline constexpr char AjustesDebitosEspeciais[] = "aj_doc_deb_esp";
void iniciaAjustesDocumentos(engine::RunValues& values);

// Which of those a document adjustment code adds to (null: none, as an ST, DIFAL or
// information code).
const char* destinoAjusteDocumento(std::string_view codigo);

// ICMS_APROP of G110: the period's instalments times the exit share as G110 writes it (four
// places), rounded half away from zero to the cent from the exact product.
db::Currency icmsApropriado(db::Currency somaParcelas, db::Currency indiceSaidas);

}
