/*
 * Runs the package's functions through selects; clearing calls the package's reset first and then
 * deletes the table's rows in a statement of its own.
 */
#include "shell/accounting_inconsistencies.hpp"

#include "shell/data_base.hpp"

namespace shell {

void GravaInconsistenciasContabeis()
{
    ConsultaDataBase query("select pkg_inconsistencia_contabil.grava_inconsistencia()");
    query.open();
}

void ZeraInconsistenciasContabeis()
{
    {
        ConsultaDataBase zera("select pkg_inconsistencia_contabil.zera_inconsistencia()");
        zera.open();
    }
    ConsultaDataBase apaga("delete from telva_fis.inconsistencia_contabilizacao");
    apaga.execSql();
}

}
