/* The staged participants, one line each, ordered by participant. */
#include registro_0150_ate_suframa
       t.logradouro_dest "END",
       t.numero_dest num,
       CAST(NULL AS varchar) compl,
       t.bairro_dest bairro,
       t.id_entidade_dest
  FROM telva_nfe.temp_inscricao_estadual_0150 t
 ORDER BY t.id_entidade_dest
