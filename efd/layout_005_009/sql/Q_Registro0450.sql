/* The observations of the documents of C100, C500, D100 and D500 (entries by entry date, exits
   by issue), one per document, coded as their registers cite them: by the last six digits of the
   document's key (C110, C500, D500), by the document's stored code for D100 (a transport
   document without it cites no text); a text counts only with a visible character
   (telva_fis.efd_observacao_com_texto, as the citing registers ask). An invoice without
   observation that refers to a fiscal coupon has the text of the C110 its C114 lines stand under. */
-- the exits of C100, among which the invoices that refer to a coupon without a C110 of their own
WITH notas AS (SELECT n.id_nota_fiscal
                 FROM telva_nfe.nota_fiscal n
#include notas_c100_da_empresa
                  AND n.tipo_documento = 1)
SELECT DISTINCT /*PRG# 8819*/ '0450' reg,
       CASE WHEN d.registro_efd = 'D100' THEN trim(n.cod_obs)
            ELSE lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') END cod_inf,
       substr(trim(d.observacoes), 1, 247) txt
  FROM telva_fis.efd009_notas_bloco0('E') d
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal
 WHERE d.registro_efd IN ('C100', 'C500', 'D100', 'D500')
   AND (d.registro_efd <> 'D100' OR NULLIF(trim(n.cod_obs), '') IS NOT NULL)
   AND telva_fis.efd_observacao_com_texto(d.observacoes)
UNION
SELECT '0450', c.cod_inf, c.txt
  FROM (
#include c110_cupom_sem_observacao
       ) c
 ORDER BY 2
