/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9 and 12 hold what the checks of this run put there;
   the exits whose coupon C114 cannot name are read from the documents.
   These layouts have no rate-differential check: key 16, which their runs do not clear, holds
   another writer's rows and is no section of their report. */
#include relatorio_inconsistencias_inicio
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf_saidas
        UNION ALL
#include inconsistencias_cupom_incompleto
#include relatorio_inconsistencias_fim
