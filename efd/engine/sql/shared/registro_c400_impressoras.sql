-- C400 of the fiscal printer p with its model code m, as 014 to 018 write it; the query's condition
-- on p follows (WHERE EXISTS: the sales that put the printer in the file).
SELECT /*PRG# 8819*/ 'C400' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       substr(p.modelo, 1, 20) ecf_mod,
       substr(p.numero_serie, 1, 21) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       p.sequencial_pdv
  FROM telva_fin.pdv p
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE EXISTS (SELECT 1
