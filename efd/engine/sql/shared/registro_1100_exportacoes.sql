-- Register 1100 of the export invoices i (telva_ven.invoice) with their sales order o and the destination
-- country p; the query says which invoices.
SELECT /*PRG# 8819*/ '1100' reg,
       '0' ind_doc,
       CAST(o.id_ordem_venda AS varchar) nro_de,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), ' ') dt_de,
       '0' nat_exp,
       COALESCE(NULLIF(substr(telva.so_numero(CAST(i.numero_re AS varchar)), 1, 12), ''), ' ') nro_re,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), ' ') dt_re,
       COALESCE(NULLIF(i.numero_bl, ''), ' ') chc_emb,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), ' ') dt_chc,
       COALESCE(to_char(i.data_averbacao_sd, 'DDMMYYYY'), ' ') dt_avb,
       '10' tp_chc,
       COALESCE(NULLIF(p.codigo_siscomex, ''), NULLIF(substr(p.codigo_bacen, 1, 3), ''), ' ') pais,
       i.id_invoice
  FROM telva_ven.invoice i
  LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  LEFT JOIN telva_fis.pais p ON p.id_pais = o.pais_destino
