/* The staged participants, one line each, ordered by participant. */
#include registro_0150_campos
       t.tipo_dest tipo,
       t.codigo_cliente,
       t.id_entidade_dest
  FROM telva_nfe.temp_inscricao_estadual_0150 t
 ORDER BY t.id_entidade_dest
