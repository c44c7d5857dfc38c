/* The account of the inventory (the number typed in the window, :codigo_conta_contabil) that
   H010 names in COD_CTA, unless the CIAP accounts already list it. */
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       lpad(COALESCE(c.grupo_contas, ''), 2, '0') cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.classificacao cod_cta,
       substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.conta_contabil c
 CROSS JOIN LATERAL (SELECT c.classificacao cod_cta) a
#include conta_0500_do_ciap
   AND c.codigo_conta_contabil = (
#include conta_0500_do_inventario
       )
