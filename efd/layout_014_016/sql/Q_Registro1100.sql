/* The export invoices of the period: the declaration, the nature (1 when a container is an
   indirect export), the RE and its date for declarations of the old system, the bill of lading,
   the clearance and the destination country. 1105 reads ID_INVOICE. */
SELECT /*PRG# 8819*/ '1100' reg,
       CAST(COALESCE(i.tipo_declaracao_exp, 0) AS varchar) ind_doc,
       substr(COALESCE(i.numero_declaracao_exp, ''), 1, 14) nro_de,
       COALESCE(to_char(i.data_declaracao_exp, 'DDMMYYYY'), '') dt_de,
       CASE WHEN max(x.exportacao_indireta) = 1 THEN 1 ELSE 0 END nat_exp,
       CASE WHEN COALESCE(i.tipo_declaracao_exp, 0) = 0 THEN substr(COALESCE(telva.so_numero(CAST(i.numero_re AS varchar)), ''), 1, 12)
            ELSE '' END nro_re,
       CASE WHEN COALESCE(i.tipo_declaracao_exp, 0) = 0 THEN COALESCE(to_char(i.data_bl, 'DDMMYYYY'), '') ELSE '' END dt_re,
       substr(COALESCE(i.numero_bl, ''), 1, 18) chc_emb,
       COALESCE(to_char(i.data_bl, 'DDMMYYYY'), '') dt_chc,
       COALESCE(to_char(i.data_averbacao_sd, 'DDMMYYYY'), '') dt_avb,
       10 tp_chc,
       COALESCE(NULLIF(p.codigo_siscomex, ''), substr(p.codigo_bacen, 1, 3), '') pais,
       i.id_invoice
  FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                              :id_apuracao_icms) x
  JOIN telva_ven.invoice i ON i.id_invoice = x.id_invoice
  LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  LEFT JOIN telva_fis.pais p ON p.id_pais = o.pais_destino
 GROUP BY i.id_invoice, i.tipo_declaracao_exp, i.numero_declaracao_exp, i.data_declaracao_exp, i.numero_re, i.data_bl,
          i.numero_bl, i.data_averbacao_sd, p.codigo_siscomex, p.codigo_bacen
 ORDER BY i.id_invoice
