/* The observations that block C cites before layout 004: of the entry invoices of the file's
   companies (C190, layout 003) and of the consumer sales notes listed one by one (C390), coded by the last
   six digits of the invoice's key; line breaks and accents removed. */
SELECT DISTINCT /*PRG# 8424*/ '0460' reg,
       lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') cod_obs,
       trim(substr(telva.tira_acento(translate(d.observacoes, E'\r\n', '')), 1, 247)) txt
  FROM (SELECT v.id_nota_fiscal, v.observacoes
          FROM telva_fis.efd002_004_itens_bloco0(:data_inicial, :data_final) v
         WHERE v.tipo_documento = 0
           AND v.registro_efd = 'C100'
           AND CAST(:leiaute AS varchar) = '003'
        UNION
        SELECT v.id_nota_fiscal, v.observacoes
          FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
         WHERE v.ind_perfil <> 'B'
           AND v.cod_sit <> '02') d
 WHERE NULLIF(trim(d.observacoes), '') IS NOT NULL
 ORDER BY 2
