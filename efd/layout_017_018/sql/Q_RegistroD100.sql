/* Transport documents of the period routed to D100, situations 04 and 05 left out: exits by
   issue date (with the issued CT-e and its cities), entries by the later of entry and issue
   date; a document whose company has no postal code with a city is not listed. One row per
   document, by number. Situations 02 and 03 keep their identification and the key only. After
   the 25 fields come the columns the children read. */
WITH empresas_d100 AS NOT MATERIALIZED (
       -- The companies with the CNPJ and state registration of the settlement's.
#include empresas_do_arquivo_018
       )
SELECT /*PRG# 8819*/ 'D100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       d.ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(trim(COALESCE(d.serie, '')), 1, 3), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '57', '67') THEN COALESCE(NULLIF(d.chave, ''), ' ') ELSE ' ' END chv_cte,
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_a_p, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.cancelada OR NULLIF(d.chave, '') IS NULL THEN ' ' ELSE '0' END tp_ct_e,
#include registro_d100_valores
       -- The code under which 0450 lists the observation of the document.
       CASE WHEN d.cancelada THEN ' '
            ELSE COALESCE((SELECT t.codigo FROM telva_nfe.efd_texto_complementar t
                            WHERE t.tipo = '0450' AND t.texto = telva_nfe.efd_texto(d.observacoes)), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_cta, ''), ' ') END cod_cta,
       CASE WHEN NOT d.cancelada AND (d.cod_mod IN ('57', '63', '67') OR d.tipo_documento = 1)
            THEN COALESCE(lpad(CAST(d.mun_orig AS varchar), 7, '0'), ' ') ELSE ' ' END cod_mun_orig,
       CASE WHEN NOT d.cancelada AND (d.cod_mod IN ('57', '63', '67') OR d.tipo_documento = 1)
            THEN COALESCE(lpad(CAST(d.mun_dest AS varchar), 7, '0'), ' ') ELSE ' ' END cod_mun_dest,
       d.id_nota_fiscal,
       d.sequencial_nota
  FROM (
#include transportes_d100_do_periodo
       ) d
 ORDER BY substr(CAST(d.documento AS varchar), 1, 9), d.id_nota_fiscal
