/* The summary's notes of its series and day, not cancelled, by CST, CFOP and rate. Before layout
   004 the group cites the observation of its latest note that has one, under the code 0460 lists
   it by. Layout 002 truncates the sum of the raw item totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C320' reg,
#include analitico_modelo02_002_004
       CASE WHEN CAST(:leiaute AS varchar) < '004'
            THEN lpad(right(CAST(max(CASE WHEN telva_fis.efd_observacao_com_texto(v.observacoes) THEN v.id_nota_fiscal END)
                                 AS varchar), 6), 6, '0') END cod_obs,
       COALESCE(v.serie, '') serie,
       date_trunc('day', v.data_emissao) dia
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END = 'B'
   AND v.cod_sit <> '02'
   AND COALESCE(v.serie, '') = :serie
   AND date_trunc('day', v.data_emissao) = :dia
 GROUP BY 2, 3, 4, 10, 11
 ORDER BY 2, 3, 4
