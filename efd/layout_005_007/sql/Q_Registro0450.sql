/* The observations of the documents of the period (entries by entry date, exits by issue date)
   of C100, C500, D100 and D500, the registers that cite one (a coupon of C400 cites none), not
   cancelled, denied or voided, and from layout 006 on no NFC-e of C100, which has no C110: one
   line per document and text, under the code its register cites: the last six digits of the
   document's key (C110, C500), the document's stored code for D100 and D500, which cite that one
   (a transport or communication document without it cites no text). A text counts only with a
   visible character, as C110 and C500 ask (telva_fis.efd_observacao_com_texto). An exit without
   observation that refers to a fiscal coupon has the text of the C110 its C114 lines stand under. */
WITH registros AS (
  SELECT ARRAY['C100', 'C500', 'D100', 'D500'] lista
)
SELECT /*PRG# 8819*/ '0450' reg,
       CASE WHEN d.registro_efd IN ('D100', 'D500') THEN trim(d.cod_obs)
            ELSE to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') END cod_inf,
       substr(trim(d.observacoes), 1, 247) txt
  FROM (SELECT v.id_nota_fiscal, v.observacoes, v.registro_efd, v.cod_obs
          FROM telva_fis.v_nota_entrada_icms v, registros r
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = ANY(r.lista)
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
           AND telva_fis.efd_observacao_com_texto(v.observacoes)
           AND (v.registro_efd NOT IN ('D100', 'D500') OR NULLIF(trim(v.cod_obs), '') IS NOT NULL)
        UNION
        SELECT v.id_nota_fiscal, v.observacoes, v.registro_efd, v.cod_obs
          FROM telva_fis.v_nota_saida_icms v, registros r
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = ANY(r.lista)
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
           AND telva_fis.efd_observacao_com_texto(v.observacoes)
           AND (v.registro_efd NOT IN ('D100', 'D500') OR NULLIF(trim(v.cod_obs), '') IS NOT NULL)
        UNION
        SELECT c.id_nota_fiscal, c.txt, 'C100', NULL
          FROM (WITH notas AS (SELECT n.id_nota_fiscal
                                 FROM telva_nfe.nota_fiscal n
#include notas_c100_da_empresa
                                  AND n.tipo_documento = 1)
#include c110_cupom_sem_observacao
               ) c) d
 ORDER BY d.id_nota_fiscal, 3
