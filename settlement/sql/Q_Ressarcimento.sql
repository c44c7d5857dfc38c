/* The reimbursement rows of an adjustment entry. */
SELECT r.id_ressarcimento, r.id_apuracao_icms_item, r.tipo_tabela, r.ie, r.nota_fiscal, r.data_inicial,
       r.data_final, r.valor, r.codigo_autorizacao
  FROM telva_fis.ressarcimento r
 WHERE r.id_apuracao_icms_item = :ID_APURACAO_ICMS_ITEM
 ORDER BY r.id_ressarcimento
