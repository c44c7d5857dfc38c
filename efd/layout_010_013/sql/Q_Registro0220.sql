/* The unit conversions of the material :codigo_material to each unit other than its own in which
   an item of it entered (by entry date) or left (by issue date) the company in the period, not
   cancelled, denied or voided; each unit and factor once. */
SELECT DISTINCT /*PRG# 8819*/ '0220' reg, c.unidade_medida unid_conv, c.fator fat_conv
  FROM telva_mat.conversao_unidade c
  JOIN telva_mat.material m ON m.codigo_material = c.codigo_material
 WHERE c.codigo_material = CAST(:codigo_material AS numeric)
   AND c.unidade_medida <> COALESCE(m.unidade_medida, '')
   AND c.unidade_medida IN (
         SELECT trim(v.unidade_medida)
           FROM telva_fis.v_nota_saida_icms v
          WHERE v.codigo_empresa = CAST(:codigo_empresa AS integer)
            AND v.codigo_material = c.codigo_material
            AND v.data_emissao >= CAST(:data_inicial AS timestamp)
            AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
            AND v.cod_sit NOT IN ('02', '03', '04', '05')
            AND v.geraregistroitem = 1
         UNION
         SELECT trim(v.unidade_medida)
           FROM telva_fis.v_nota_entrada_icms v
          WHERE v.codigo_empresa = CAST(:codigo_empresa AS integer)
            AND v.codigo_material = c.codigo_material
            AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
            AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
            AND v.cod_sit NOT IN ('02', '03', '04', '05')
            AND v.geraregistroitem = 1)
 ORDER BY 2
