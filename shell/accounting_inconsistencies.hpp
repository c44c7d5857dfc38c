#pragma once

// The inconsistencies of a failed accounting posting ("CTB_ONLINE" in its error): the
// posting leaves them for its connection, the error window records them in
// telva_fis.inconsistencia_contabilizacao, lists them and clears them again.

namespace shell {

// pkg_inconsistencia_contabil.grava_inconsistencia: records what the connection's posting
// found.
void GravaInconsistenciasContabeis();

// pkg_inconsistencia_contabil.zera_inconsistencia, then every row of the table - also other
// users' rows: the table has no column that tells connections apart.
void ZeraInconsistenciasContabeis();

}
