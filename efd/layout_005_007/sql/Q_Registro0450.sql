/* The observations of the documents of the period (entries by entry date, exits by issue date)
   of C100, C500, D100 and D500 (layouts 006 and 005: also C400), not cancelled, denied or voided,
   and from layout 006 on no NFC-e of C100, which has no C110: one line per document and text,
   under the last six digits of the document's key. */
WITH registros AS (
  SELECT CASE WHEN CAST(:leiaute AS varchar) = '007' THEN ARRAY['C100', 'C500', 'D100', 'D500']
              ELSE ARRAY['C100', 'C400', 'C500', 'D100', 'D500'] END lista
)
SELECT /*PRG# 8819*/ '0450' reg, to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') cod_inf,
       substr(trim(d.observacoes), 1, 247) txt
  FROM (SELECT v.id_nota_fiscal, v.observacoes
          FROM telva_fis.v_nota_entrada_icms v, registros r
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = ANY(r.lista)
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
           AND NULLIF(trim(v.observacoes), '') IS NOT NULL
        UNION
        SELECT v.id_nota_fiscal, v.observacoes
          FROM telva_fis.v_nota_saida_icms v, registros r
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = ANY(r.lista)
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
           AND NULLIF(trim(v.observacoes), '') IS NOT NULL) d
 ORDER BY d.id_nota_fiscal, 3
