/* The consumer sales notes of model 02 of a file of profile B, summed per series and day (the
   cancelled ones are listed by C310). The number range and the day key the children. */
SELECT /*PRG# 8819*/ 'C300' reg,
       '02' cod_mod,
       NULLIF(substr(trim(d.serie), 1, 3), '') ser,
       CAST(NULL AS varchar) sub,
       CAST(min(d.documento) AS varchar) num_doc_ini,
       CAST(max(d.documento) AS varchar) num_doc_fin,
       to_char(d.dia, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor_total), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(sum(d.vl_pis), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(d.vl_cofins), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       CAST(NULL AS varchar) cod_cta,
       COALESCE(d.serie, '') serie,
       d.dia,
       min(d.documento) doc_inicial,
       max(d.documento) doc_final
  FROM (SELECT v.id_nota_fiscal, v.serie, v.documento, date_trunc('day', v.data_emissao) dia, v.valor_total,
               sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
         WHERE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END = 'B'
           AND v.cod_sit <> '02'
         GROUP BY v.id_nota_fiscal, v.serie, v.documento, date_trunc('day', v.data_emissao), v.valor_total) d
 GROUP BY d.serie, d.dia
 ORDER BY d.dia, d.serie
