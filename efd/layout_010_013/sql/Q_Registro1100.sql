/* The export invoices of the period of the company (see
   telva_fis.efd_exportacoes_1100_leiaute): the declaration, the RE
   dated at the bill of lading, the bill of lading, the clearance and the destination country; every
   export direct. Layout 010 declares by the sales order (IND_DOC 0, dated at the bill of lading).
   1105 reads ID_INVOICE. */
SELECT /*PRG# 8819*/ '1100' reg,
       CASE WHEN CAST(:leiaute AS varchar) = '010' THEN '0'
            ELSE CAST(COALESCE(i.tipo_declaracao_exp, 0) AS varchar) END ind_doc,
       CASE WHEN CAST(:leiaute AS varchar) = '010' THEN CAST(i.id_ordem_venda AS varchar)
            ELSE substr(COALESCE(i.numero_declaracao_exp, ''), 1, 14) END nro_de,
       CASE WHEN CAST(:leiaute AS varchar) = '010' THEN COALESCE(to_char(i.data_bl, 'DDMMYYYY'), '')
            ELSE COALESCE(to_char(i.data_declaracao_exp, 'DDMMYYYY'), '') END dt_de,
       '0' nat_exp,
       substr(COALESCE(telva.so_numero(CAST(i.numero_re AS varchar)), ''), 1, 12) nro_re,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), '') dt_re,
       substr(COALESCE(i.numero_bl, ''), 1, 18) chc_emb,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), '') dt_chc,
       COALESCE(to_char(i.data_averbacao_sd, 'DDMMYYYY'), '') dt_avb,
       '10' tp_chc,
       COALESCE(NULLIF(p.codigo_siscomex, ''), substr(p.codigo_bacen, 1, 3), '') pais,
       i.id_invoice
  FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                              :id_apuracao_icms) x
  JOIN telva_ven.invoice i ON i.id_invoice = x.id_invoice
  LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  LEFT JOIN telva_fis.pais p ON p.id_pais = o.pais_destino
 GROUP BY i.id_invoice, i.id_ordem_venda, i.tipo_declaracao_exp, i.numero_declaracao_exp, i.data_declaracao_exp, i.numero_re, i.data_bl,
          i.numero_bl, i.data_averbacao_sd, p.codigo_siscomex, p.codigo_bacen
 ORDER BY i.id_invoice
