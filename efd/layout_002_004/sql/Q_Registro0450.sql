/* The observations of the documents the file writes in C100, C500, D100 and D500, one per
   document, coded by the last six digits of the document's key (padded with zeros) as block C
   cites them; line breaks and accents removed. A text without a visible character is none. An
   invoice without a C110 of its own that refers to a fiscal coupon has the text of the C110 its
   C114 lines stand under. */
-- the exits of C100, among which the invoices that refer to a coupon without a C110 of their own
WITH notas AS (SELECT n.id_nota_fiscal
                 FROM telva_nfe.nota_fiscal n
#include notas_c100_002_004
                  AND n.tipo_documento = 1)
SELECT DISTINCT /*PRG# 8819*/ '0450' reg,
       lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       trim(substr(telva.tira_acento(translate(d.observacoes, E'\r\n', '')), 1, 247)) txt
  FROM telva_nfe.temp_efd002_004_notas_bloco0 d
 WHERE d.escrito
   AND telva_fis.efd_observacao_com_texto(d.observacoes)
   -- Before layout 004 only the invoices of third parties cite their observation in C110.
   AND (CAST(:leiaute AS varchar) >= '004' OR d.registro_efd <> 'C100' OR d.emitente = 1)
UNION
SELECT '0450', c.cod_inf, c.txt
  FROM (
#include c110_cupom_sem_observacao
       ) c
 ORDER BY 2
