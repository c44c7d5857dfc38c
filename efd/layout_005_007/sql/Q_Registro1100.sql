/* The export invoices shipped in the period (DATA_BL) to a registered destination country that
   have a container whose finished order has an exit invoice of the company issued in the period
   (from layout 006 on, neither cancelled, denied nor voided): declared by the sales order
   (IND_DOC 0, dated at the bill of lading), the RE dated at the bill of lading, the bill of
   lading, the clearance and the country. 1105 reads ID_INVOICE. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
)
SELECT /*PRG# 8819*/ '1100' reg,
       '0' ind_doc,
       CAST(i.id_ordem_venda AS varchar) nro_de,
       to_char(i.data_bl, 'DDMMYYYY') dt_de,
       '0' nat_exp,
       substr(COALESCE(telva.so_numero(CAST(i.numero_re AS varchar)), ''), 1, 12) nro_re,
       to_char(i.data_bl, 'DDMMYYYY') dt_re,
       substr(COALESCE(i.numero_bl, ''), 1, 18) chc_emb,
       to_char(i.data_bl, 'DDMMYYYY') dt_chc,
       COALESCE(to_char(i.data_averbacao_sd, 'DDMMYYYY'), '') dt_avb,
       '10' tp_chc,
       COALESCE(NULLIF(p.codigo_siscomex, ''), substr(p.codigo_bacen, 1, 3), '') pais,
       i.id_invoice
  FROM telva_ven.invoice i
  JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  JOIN telva_fis.pais p ON p.id_pais = o.pais_destino
 CROSS JOIN periodo t
 WHERE i.data_bl >= t.inicio AND i.data_bl < t.fim
   AND EXISTS (SELECT 1
                 FROM telva_ven.container c
                 JOIN telva_ven.pedido pe ON pe.sequencial_pedido = c.sequencial_pedido AND pe.situacao = 'F'
                 JOIN telva_fis.v_nota_saida_icms v ON v.sequencial_pedido = pe.sequencial_pedido
                WHERE c.id_invoice = i.id_invoice
                  AND v.codigo_empresa = :codigo_empresa
                  AND v.data_emissao >= t.inicio AND v.data_emissao < t.fim
                  AND (CAST(:leiaute AS varchar) = '005' OR v.cod_sit NOT IN ('02', '03', '04', '05')))
 ORDER BY i.id_invoice
