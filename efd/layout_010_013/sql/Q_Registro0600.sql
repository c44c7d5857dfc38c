/* The active cost centres of the goods that 0300 lists (the company's CIAP goods that G125
   moves: instalments dated in the period, in use or written off within it; from layout 011 a good
   in use by its active ledger rows only) whose category has an acquisition account. */
SELECT DISTINCT /*PRG# 8819*/ '0600' reg,
       to_char(COALESCE(o.data_criacao, CAST(:data_final AS timestamp)), 'DDMMYYYY') dt_alt,
       substr(o.codigo, 1, 60) cod_ccus,
       substr(o.descricao, 1, 60) ccus
  FROM telva_fis.bem b
  JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem AND cat.codigo_conta_aquisicao IS NOT NULL
  JOIN telva_ger.objeto_custo o ON o.id_objeto_custo = b.id_objeto_custo AND o.ativo = 1
#include bens_0300_010_013
 ORDER BY 3
