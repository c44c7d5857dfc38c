-- The units of the CT-e services of the period that start in MT (exits, not cancelled or
-- denied), in the unit of their product, else material, else item.
  SELECT COALESCE(p.unidade_medida, m.unidade_medida, trim(v.unidade_medida))
    FROM telva_fis.v_nota_saida_icms v
    JOIN telva_fis.cte t ON t.sequencial_nota_saida = v.sequencial_nota_saida
    JOIN telva_fin.cidade ci ON ci.id_cidade = t.id_cidade_inicio
    LEFT JOIN telva_mat.material m ON m.codigo_material = v.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_material = v.codigo_material
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND ci.uf = 'MT'
     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND COALESCE(t.situacao, '') NOT IN ('C', 'G')
