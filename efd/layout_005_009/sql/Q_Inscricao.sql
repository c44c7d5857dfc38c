/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9 and 12 hold what the checks of this run put there;
   the exits whose coupon C114 cannot name are read from the documents. */
#include relatorio_inconsistencias_inicio
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf
        UNION ALL
#include inconsistencias_cupom_incompleto
#include relatorio_inconsistencias_fim
