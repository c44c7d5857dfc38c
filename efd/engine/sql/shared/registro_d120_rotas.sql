-- D120 of the model 07 document n (nota_fiscal :id_nota_fiscal) from its freight records f: the cities
-- of collection and delivery, plate and state of the vehicle, each route once; the query adds its
-- conditions on n.
SELECT DISTINCT /*PRG# 8819*/ 'D120' reg,
       lpad(CAST(cc.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_orig,
       lpad(CAST(ce.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_dest,
       COALESCE(NULLIF(substr(trim(f.placa), 1, 7), ''), ' ') veic_id,
       COALESCE(NULLIF(trim(f.uf_placa), ''), ' ') uf_id
  FROM telva_nfe.nota_fiscal n
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = n.sequencial_nota
  LEFT JOIN telva_fin.cidade cc ON cc.id_cidade = f.id_cidade_coleta
  LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = f.id_cidade_entrega
 WHERE n.id_nota_fiscal = :id_nota_fiscal
