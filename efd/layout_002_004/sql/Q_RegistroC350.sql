/* The consumer sales notes of model 02 of a file of another profile than B, one by one (the
   cancelled ones left out). */
SELECT /*PRG# 8819*/ 'C350' reg,
       NULLIF(substr(trim(v.serie), 1, 3), '') ser,
       CAST(NULL AS varchar) sub,
       CAST(v.documento AS varchar) num_doc,
       to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
       NULLIF(translate(COALESCE(v.cpf_cnpj, ''), './- ', ''), '') cnpj_cpf,
       replace(telva_fis.efd_mascara(trunc(v.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_merc,
       replace(telva_fis.efd_mascara(trunc(v.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_desconto, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       CAST(NULL AS varchar) cod_cta,
       v.id_nota_fiscal
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END <> 'B'
   AND v.cod_sit <> '02'
 GROUP BY v.id_nota_fiscal, v.serie, v.documento, v.data_emissao, v.cpf_cnpj, v.valor_total
 ORDER BY v.documento, v.id_nota_fiscal
