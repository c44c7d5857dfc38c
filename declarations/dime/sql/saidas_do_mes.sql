-- The month's exit documents of the group as the books take them up. Follows grupo_e_mes
-- (and entradas_do_mes) in the WITH list.
,saidas AS (
  SELECT n.*
    FROM telva_fis.v_nota_saida_icms n
    CROSS JOIN mes
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte)
