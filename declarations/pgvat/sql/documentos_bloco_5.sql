-- The documents of the group that the EFD lists in C100, C500, D100 or D500 and that are not
-- voided (situation 02), one row each with its ICMS base and tax, and the fields that 5200
-- and 5400 write alike (the date of entry or exit as dt_es). The query names first, in notas,
-- its side of the run's items (Q_Itens_Periodo).
,docs AS (
  SELECT n.id_nota_fiscal, n.cod_sit, n.data_emissao, n.data_saida_entrada, n.modelo, n.serie, n.documento, n.cod_part,
         n.tipo_documento, n.valor_total, n.chave_acesso, n.emitente,
         sum(n.base_calculo_icms) AS base, sum(n.valor_icms) AS icms
    FROM notas n
   WHERE
#include filtro_bloco_5
   GROUP BY n.id_nota_fiscal, n.cod_sit, n.data_emissao, n.data_saida_entrada, n.modelo, n.serie, n.documento,
            n.cod_part, n.tipo_documento, n.valor_total, n.chave_acesso, n.emitente),
campos AS (
  SELECT d.id_nota_fiscal, d.chave_acesso, d.emitente,
         CASE WHEN d.cod_sit NOT IN ('02', '03', '04', '05') THEN to_char(d.data_emissao, 'DDMMYYYY') ELSE ' ' END AS dt_emissao,
         lpad(d.modelo, 2, '0') AS tip_doc,
         lpad(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), 3, ' ') AS ser,
         substr(CAST(d.documento AS text), 1, 9) AS num_doc,
         CASE WHEN d.cod_sit NOT IN ('02', '03', '04', '05') THEN d.cod_part ELSE ' ' END AS cod_remetente,
         CASE WHEN d.cod_sit IN ('02', '03', '04', '05', '08') THEN ' '
              ELSE to_char(CASE WHEN d.tipo_documento = 1 THEN d.data_emissao
                                ELSE greatest(d.data_saida_entrada, d.data_emissao) END, 'DDMMYYYY') END AS dt_es,
         CASE WHEN d.cod_sit IN ('02', '03', '04', '05', '08') THEN ' ' ELSE telva_fis.efd_decimal(trunc(COALESCE(d.valor_total, 0), 2), 2) END AS vl_doc,
         CASE WHEN d.cod_sit IN ('02', '03', '04', '05', '08') THEN ' ' ELSE telva_fis.efd_decimal(trunc(COALESCE(d.base, 0), 2), 2) END AS vl_bc_icms,
         CASE WHEN d.cod_sit IN ('02', '03', '04', '05', '08') THEN ' ' ELSE telva_fis.efd_decimal(trunc(COALESCE(d.icms, 0), 2), 2) END AS vl_icms
    FROM docs d)
