/* The entry documents behind an indirect export: the invoices linked to the 1105 container for the
   1105 item (cancelled ones only when the settlement takes them; layout 014 takes them all). */
SELECT /*PRG# 8819*/ '1110' reg,
       CAST(c.codigo_fornecedor_ind AS varchar) cod_part,
       COALESCE(NULLIF(trim(v.modelo), ''), '55') cod_mod,
       substr(COALESCE(v.serie, ''), 1, 3) ser,
       substr(CAST(v.documento AS varchar), 1, 9) num_doc,
       to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
       COALESCE(v.chave_acesso, '') chv_nfe,
       ' ' nr_memo,
       v.quantidade qtd,
       v.unidade_medida unid
  FROM telva_ven.container c
  JOIN telva_ven.container_export_indireta x ON x.id_container = c.id_container
  JOIN telva_fis.v_nota_entrada_icms v ON v.id_nota_fiscal = x.id_nota_fiscal
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = :id_apuracao_icms
 WHERE c.id_container = :id_container
   -- the container's invoices said of the view too, so that it reads them by their key and not
   -- every entry item of that product
   AND v.id_nota_fiscal = ANY(ARRAY(SELECT i.id_nota_fiscal FROM telva_ven.container_export_indireta i
                                     WHERE i.id_container = :id_container))
   AND v.codigo_produto = CAST(:cod_item AS varchar)
   AND (CAST(:leiaute AS varchar) < '015' OR COALESCE(a.considera_nota_cancelada_1100, 0) = 1
        OR v.cod_sit NOT IN ('02', '03', '04', '05'))
 ORDER BY v.data_emissao, v.documento
