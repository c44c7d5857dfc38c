-- The month's exit items of the group, not cancelled or denied. Follows grupo_e_mes (and
-- entradas_do_mes) in the WITH list.
,saidas AS (
  SELECT n.*
    FROM telva_fis.v_nota_saida_icms n
    CROSS JOIN mes
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte)
