/* The CIAP appropriation of the period, one row when the company group has instalments
   referenced in the period for goods not written off before it. Its row opens the CIAP
   registers of block 0 and of block G; the G110 line is built by the run from this row and
   from the first G125 row. VL_TRIB_EXP: the ICMS base of the taxed exits plus the total of
   the exports; VL_TOTAL: the total of every exit with an item, each invoice once;
   both over the exits of the period not cancelled, denied or voided. The exit share is 0 when
   there is no exit. The company group is an array and no step groups per invoice, so that the
   server may share the month's items among its workers. */
WITH ciap AS (
  SELECT 1
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
   WHERE b.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa
                                  FROM telva_fis.empresa e, telva_fis.empresa c
                                 WHERE c.codigo_empresa = :codigo_empresa
                                   AND (e.codigo_empresa = c.codigo_empresa
                                        OR (trim(e.cgc) = trim(c.cgc)
                                            AND trim(e.inscricao_estadual) = trim(c.inscricao_estadual)))))
     AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
   LIMIT 1
),
-- The exits of the period, from the invoice table itself (the wide exit view would be read whole).
saidas AS NOT MATERIALIZED (
  SELECT n.id_nota_fiscal, n.valor_total, COALESCE(n.sub_operacao_categoria, '') = 'exp' exportacao
    FROM telva_nfe.nota_fiscal n
   WHERE n.tipo_documento = 1 AND n.situacao <> 'D'
     AND n.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa
                                  FROM telva_fis.empresa e, telva_fis.empresa c
                                 WHERE c.codigo_empresa = :codigo_empresa
                                   AND (e.codigo_empresa = c.codigo_empresa
                                        OR (trim(e.cgc) = trim(c.cgc)
                                            AND trim(e.inscricao_estadual) = trim(c.inscricao_estadual)))))
     AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND CAST(COALESCE(NULLIF(n.cod_sit, ''),
                       CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                            ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END) AS varchar(2))
         NOT IN ('02', '03', '04', '05')
     AND n.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
),
-- The taxed base of the items of the exits other than exports, in one pass over the items of
-- the period's exits with no grouping per invoice; the total of each invoice with at least one
-- item (as the exit view has them) once, by its key.
totais AS (
  SELECT COALESCE((SELECT sum(CASE WHEN i.valor_icms > 0 THEN i.base_calculo_icms END)
                     FROM saidas s
                     JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = s.id_nota_fiscal
                    WHERE NOT s.exportacao), 0)
           + COALESCE(sum(c.valor_total) FILTER (WHERE c.exportacao), 0) vl_trib_exp,
         COALESCE(sum(c.valor_total), 0) vl_total
    FROM saidas c
   WHERE EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = c.id_nota_fiscal)
)
SELECT /*PRG# 8819*/ 'G110' reg,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin,
       'saldo_in_icms' saldo_in_icms,
       'som_parc' som_parc,
       replace(telva_fis.efd_mascara(t.vl_trib_exp, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_trib_exp,
       replace(telva_fis.efd_mascara(t.vl_total, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_total,
       CASE WHEN t.vl_total = 0 THEN 0 ELSE round(t.vl_trib_exp / t.vl_total, 4) END ind_per_sai,
       '0,00' som_icms_oc
  FROM totais t
 WHERE EXISTS (SELECT 1 FROM ciap)
