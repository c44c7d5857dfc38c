/* The payment data typed on a state row: a date as a date, the key as a number, the revenue
   code as text (an empty one stored as null, as the ERPs database treats it). */
UPDATE telva_fis.apuracao_icms_st
   SET data_vencimento_recolher = :data_vencimento,
       codigo_receita_efd = NULLIF(CAST(:codigo_receita AS varchar), ''),
       id_tabela_obrigacao_icms = :id_obrigacao
 WHERE id_apuracao_icms_st = :chave
