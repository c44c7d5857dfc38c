/* The staged participants, one line each, ordered by participant. */
#include registro_0150_ate_suframa
       t.logradouro_dest "end",
       t.numero_dest num,
       ' ' compl,
       t.bairro_dest bairro,
       t.tipo_dest,
       t.codigo_cliente,
       t.id_entidade_dest
  FROM telva_nfe.temp_inscricao_estadual_0150 t
 ORDER BY t.id_entidade_dest
