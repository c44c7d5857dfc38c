/* The states of the period's invoices of the file's companies with ICMS-ST on an item (cancelled
   and denied ones left out): entries by the later of entry and issue date, exits by issue. */
SELECT DISTINCT /*PRG# 8819*/ 'E200' reg,
       v.uf,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
   AND COALESCE(v.valor_icms_st, 0) > 0
   AND NULLIF(v.uf, '') IS NOT NULL
   AND ((v.tipo_documento = 0
         AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
         AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (v.tipo_documento = 1
            AND v.data_emissao >= :data_inicial
            AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
 ORDER BY v.uf
