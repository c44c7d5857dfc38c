#pragma once

// The SQL of the per-state and fund summaries of the settlement detail window.

namespace settlement::resumos {

// One row per ICMS-ST state row of :p_id_apuracao_icms, with its items summed by kind.
extern const char SqlResumoIcmsST[];
// The DIFAL ('D') and FCP ('F') state rows of :p_id_apuracao_icms.
extern const char SqlResumoDIFAL[];
extern const char SqlResumoFCP[];
// The Fundersul items of :id_apuracao_icms.
extern const char SqlResumoFundersul[];
// At most one row: the Fundeinfra items of :id_apuracao_icms by due date, else the due
// date computed for :codigo_empresa and :data_final.
extern const char SqlResumoFundeinfra[];

}
