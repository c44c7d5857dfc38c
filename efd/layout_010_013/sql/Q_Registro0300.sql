/* The company's CIAP goods with instalments dated in the period, in use or written off within
   it: those G125 moves (layouts 005 and 006: any of them, whatever its write-off date). From
   layout 011 a good in use moves by its active ledger rows only; one written off in the period,
   by any. IDENT_MERC 2 for a component of another good, whose code is COD_PRNC. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
)
SELECT /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       CASE WHEN a.id_bem IS NULL THEN 1 ELSE 2 END ident_merc,
       substr(b.descricao, 1, 60) descr_item,
       COALESCE(substr(pr.codigo_bem, 1, 15), ' ') cod_prnc,
       COALESCE(cc.classificacao, ' ') cod_cta,
       48 nr_parc,
       b.id_bem
  FROM telva_fis.bem b
 CROSS JOIN periodo p
  LEFT JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  LEFT JOIN telva_fis.conta_contabil cc ON cc.codigo_conta_contabil = cat.codigo_conta_aquisicao
  LEFT JOIN telva_fis.bem_agregado a ON a.id_bem = b.id_bem
  LEFT JOIN telva_fis.bem pr ON pr.id_bem = a.id_bem_principal
 WHERE b.codigo_empresa = :codigo_empresa
   AND (CAST(:leiaute AS varchar) IN ('005', '006') OR b.data_baixa IS NULL
        OR (b.data_baixa >= p.inicio AND b.data_baixa < p.fim))
   AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                WHERE c.id_bem = b.id_bem AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim
                  AND (CAST(:leiaute AS varchar) <= '010' OR COALESCE(c.ativo, 0) = 1 OR b.data_baixa IS NOT NULL))
 ORDER BY b.codigo_bem, b.id_bem
