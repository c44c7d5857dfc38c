/* The acquisition accounts of the categories of the goods that 0300 lists (the company's CIAP
   goods that G125 moves: instalments dated in the period, in use or written off within it; from
   layout 011 a good in use by its active ledger rows only), each once, ordered by
   classification. */
SELECT DISTINCT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       c.grupo_contas cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.classificacao cod_cta,
       substr(regexp_replace(trim(substr(telva.tira_acento(c.descricao), 1, 60)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.bem b
  JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  JOIN telva_fis.conta_contabil c ON c.codigo_conta_contabil = cat.codigo_conta_aquisicao
#include bens_0300_010_013
 ORDER BY 6
