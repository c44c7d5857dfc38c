/* The CIAP goods of the file's companies with a parcel in the period, not written off before it,
   and the principal goods of such goods, which their COD_PRNC names; ordered by code. */
WITH movimentados AS (
  SELECT b.id_bem
    FROM telva_fis.bem b
   WHERE b.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                    AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
),
bens AS (
  SELECT m.id_bem FROM movimentados m
  UNION
  SELECT a.id_bem_principal
    FROM telva_fis.bem_agregado a
    JOIN movimentados m ON m.id_bem = a.id_bem
    JOIN telva_fis.bem p ON p.id_bem = a.id_bem_principal
   WHERE (p.data_baixa IS NULL OR p.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
)
SELECT /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       CASE WHEN NOT EXISTS (SELECT 1 FROM telva_fis.bem_agregado c WHERE c.id_bem = b.id_bem) THEN 1 ELSE 2 END ident_merc,
       substr(b.descricao, 1, 60) descr_item,
       COALESCE(substr(pr.codigo_bem, 1, 15), ' ') cod_prnc,
       COALESCE(cc.classificacao, ' ') cod_cta,
       48 nr_parc,
       b.id_bem
  FROM bens x
  JOIN telva_fis.bem b ON b.id_bem = x.id_bem
  LEFT JOIN telva_fis.bem_agregado a ON a.id_bem = b.id_bem
  LEFT JOIN telva_fis.bem pr ON pr.id_bem = a.id_bem_principal
  LEFT JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  LEFT JOIN telva_fis.conta_contabil cc ON cc.codigo_conta_contabil = cat.codigo_conta_aquisicao
 ORDER BY b.codigo_bem, b.id_bem
