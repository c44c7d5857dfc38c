/* Layout 017: the documents of an E111 line of CAT 66 adjustments (one without an entry key),
   one line per document with its share of the line's amount, by document number. The
   adjustment belongs to the document, not to one of its items: COD_ITEM stays blank. The
   participant, model, series, number and key as the document's C100 or D100 line gives them. */
SELECT /*PRG# 8819*/ 'E113' reg,
       CASE WHEN d.cod_mod IN ('63', '65') THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.cod_mod,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       ' ' cod_item,
       replace(telva_fis.efd_mascara(d.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_item,
       CASE WHEN d.cod_mod IN ('55', '57', '63', '65', '67') THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ')
            ELSE ' ' END chv_doce
  FROM (SELECT n.id_nota_fiscal, n.id_entidade, n.serie, n.documento, n.data_emissao, n.chave_acesso, c.valor,
               CASE WHEN n.registro_efd = 'C100' AND trim(n.modelo) NOT IN ('01', '1B', '04', '55', '65') THEN '55'
                    ELSE trim(n.modelo) END cod_mod
          FROM (
#include ajustes_cat66_e111
               ) c
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = c.id_nota_fiscal
         WHERE CAST(:id_apuracao_icms_item AS numeric) IS NULL
           AND c.cod_aj_apur = CAST(:cod_aj_apur AS varchar)
           AND c.descr_compl_aj = CAST(:descr_compl_aj AS varchar)) d
 ORDER BY d.documento, d.id_nota_fiscal
