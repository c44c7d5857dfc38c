-- Block 1 of the EFD layouts 014 to 016.

-- The kind of a card receipt: 'C' credit, 'D' debit (register 1600 of layouts 014 and 015).
ALTER TABLE telva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS tipo_credito_debito varchar(1);

-- The export invoices of a period (1100) with their containers and exit documents (1105), for the
-- companies of the layout's file (017 and 018: the same CNPJ and state registration; 016: the
-- CNPJ of the company; 015 and 014: the company alone): the invoices shipped (DATA_BL) or, when
-- the settlement asks, cleared (DATA_AVERBACAO_SD) in the period that have a container whose
-- finished order has a valid exit invoice; one row per exit item of the orders of their
-- containers, without the items of cancelled or voided invoices unless the settlement takes them
-- (layout 014 always takes them). Without a settlement (none of the period): by the
-- bill-of-lading date, no cancelled notes.
CREATE OR REPLACE FUNCTION telva_fis.efd_exportacoes_1100_leiaute(p_codigo_empresa numeric, p_leiaute varchar,
                                                                  p_data_inicial timestamp, p_data_final timestamp,
                                                                  p_id_apuracao_icms numeric)
RETURNS TABLE (id_invoice numeric, id_container numeric, exportacao_indireta numeric, id_nota_fiscal numeric,
               modelo varchar, serie varchar, documento numeric, chave_acesso varchar, data_emissao timestamp,
               codigo_material numeric, codigo_produto varchar)
LANGUAGE sql STABLE AS $$
  WITH apuracao AS (
    SELECT COALESCE(bool_or(COALESCE(a.utiliza_data_averbacao_1100, '0') = '1'), false) por_averbacao,
           p_leiaute < '015' OR COALESCE(bool_or(COALESCE(a.considera_nota_cancelada_1100, 0) = 1), false) com_canceladas
      FROM telva_fis.apuracao_icms a
     WHERE a.id_apuracao_icms = p_id_apuracao_icms
  ),
  empresas AS (
    SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1) codigo_empresa WHERE p_leiaute >= '017'
    UNION ALL
    SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute) WHERE p_leiaute < '017'
  ),
  -- The exit items of orders, from the tables under the exit view: joined whole, the wide view
  -- read every item of the database for the few orders of a container.
  saidas AS (
    SELECT n.id_nota_fiscal, n.sequencial_pedido,
           COALESCE(NULLIF(n.cod_sit, ''),
                    CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                         ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)::varchar(2) cod_sit,
           n.modelo, n.serie, n.documento, n.chave_acesso, n.data_emissao, i.codigo_material, i.codigo_produto
      FROM telva_nfe.nota_fiscal n
      JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.tipo_documento = 1 AND n.situacao <> 'D' AND n.sequencial_pedido IS NOT NULL
       AND n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
  ),
  invoices AS (
    SELECT i.id_invoice
      FROM telva_ven.invoice i, apuracao a
     WHERE CASE WHEN a.por_averbacao THEN i.data_averbacao_sd ELSE i.data_bl END >= date_trunc('day', p_data_inicial)
       AND CASE WHEN a.por_averbacao THEN i.data_averbacao_sd ELSE i.data_bl END
           < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND EXISTS (SELECT 1
                     FROM telva_ven.container c
                     JOIN telva_ven.pedido pe ON pe.sequencial_pedido = c.sequencial_pedido AND pe.situacao = 'F'
                     JOIN saidas v ON v.sequencial_pedido = pe.sequencial_pedido
                    WHERE c.id_invoice = i.id_invoice
                      AND v.cod_sit NOT IN ('02', '03', '04', '05'))
  )
  SELECT DISTINCT c.id_invoice, c.id_container, COALESCE(c.exportacao_indireta, 0), v.id_nota_fiscal,
         CAST(v.modelo AS varchar), CAST(v.serie AS varchar), CAST(v.documento AS numeric), CAST(v.chave_acesso AS varchar),
         v.data_emissao, v.codigo_material, CAST(v.codigo_produto AS varchar)
    FROM invoices x
    JOIN telva_ven.container c ON c.id_invoice = x.id_invoice
    JOIN saidas v ON v.sequencial_pedido = c.sequencial_pedido
    CROSS JOIN apuracao a
   WHERE (a.com_canceladas OR v.cod_sit NOT IN ('02', '03', '04', '05'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_exportacoes_1100_leiaute(numeric, varchar, timestamp, timestamp, numeric)
  TO telva_user;

-- The exports of layouts 017 and 018.
CREATE OR REPLACE FUNCTION telva_fis.efd_exportacoes_1100(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                          p_data_final timestamp, p_id_apuracao_icms numeric)
RETURNS TABLE (id_invoice numeric, id_container numeric, exportacao_indireta numeric, id_nota_fiscal numeric,
               modelo varchar, serie varchar, documento numeric, chave_acesso varchar, data_emissao timestamp,
               codigo_material numeric, codigo_produto varchar)
LANGUAGE sql STABLE AS $$
  SELECT * FROM telva_fis.efd_exportacoes_1100_leiaute(p_codigo_empresa, '018', p_data_inicial, p_data_final,
                                                       p_id_apuracao_icms)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_exportacoes_1100(numeric, timestamp, timestamp, numeric) TO telva_user;
