/* The route of an issued model 07 transport document: the collection and delivery cities and
   the vehicle of its freight records, each combination once. */
SELECT DISTINCT /*PRG# 8819*/ 'D120' reg,
       telva_fis.efd_mascara(co.codigo_municipio_ibge, 'FM0000000', 9999999.5) cod_mun_orig,
       telva_fis.efd_mascara(en.codigo_municipio_ibge, 'FM0000000', 9999999.5) cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       f.uf_placa uf_id
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = v.sequencial_nota
  LEFT JOIN telva_fin.cidade co ON co.id_cidade = f.id_cidade_coleta
  LEFT JOIN telva_fin.cidade en ON en.id_cidade = f.id_cidade_entrega
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND v.modelo = '07' AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
 ORDER BY 2, 3, 4, 5
