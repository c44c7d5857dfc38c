-- A rural property with a CNPJ of its own: its producer is named without the producer
-- registration in C113. The table comes with a later schema file, hence here.
ALTER TABLE telva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(18);

-- Voided NF-e and NFC-e numbers of a period, one row per number of each range created in it, of
-- every company (the caller keeps its own). Shared with the other layouts' C100: created here only
-- when no other file has created them.
DO $do$
BEGIN
  IF to_regprocedure('pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(timestamp, timestamp)') IS NULL THEN
    EXECUTE $f$
      CREATE FUNCTION pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(p_data_inicial timestamp, p_data_final timestamp)
      RETURNS TABLE (codigo_empresa integer, serie varchar, numero varchar, indicador_operacao numeric)
      LANGUAGE sql STABLE AS $$
        SELECT i.codigo_empresa, CAST(i.serie AS varchar), CAST(n AS varchar), CAST(i.indicador_operacao AS numeric)
          FROM telva_mat.inutilizacao_nfe i
          CROSS JOIN LATERAL generate_series(CAST(i.numero_inicial AS bigint), CAST(i.numero_final AS bigint)) n
         WHERE i.data_criacao >= date_trunc('day', p_data_inicial)
           AND i.data_criacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
      $$ $f$;
    EXECUTE 'GRANT EXECUTE ON FUNCTION pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(timestamp, timestamp) TO telva_user';
  END IF;
  IF to_regprocedure('pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(timestamp, timestamp)') IS NULL THEN
    EXECUTE $f$
      CREATE FUNCTION pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(p_data_inicial timestamp, p_data_final timestamp)
      RETURNS TABLE (codigo_empresa integer, serie varchar, numero varchar)
      LANGUAGE sql STABLE AS $$
        SELECT i.codigo_empresa, CAST(i.serie AS varchar), CAST(n AS varchar)
          FROM telva_pdv.inutilizacao_nfce i
          CROSS JOIN LATERAL generate_series(CAST(i.numero_inicial AS bigint), CAST(i.numero_final AS bigint)) n
         WHERE i.data_criacao >= date_trunc('day', p_data_inicial)
           AND i.data_criacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
      $$ $f$;
    EXECUTE 'GRANT EXECUTE ON FUNCTION pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(timestamp, timestamp) TO telva_user';
  END IF;
END
$do$;

-- The fiscal-printer sales of one Z reading, for C410, C460 and C490 of layouts 005 to 013: exit
-- documents of the reading's day whose exit record names its printer, or that carry the printer's
-- series while their exit record names no equipment. With P_SERIE_PRIMEIRO (layouts 005 and 006)
-- the series comes first: the documents that carry the printer's series, and those of a series
-- that no printer of the company carries whose exit record names the printer (else the sale would
-- be in no reading, while the settlement counts it). When the printer has several readings that
-- day, a reading takes the sales numbered below its COO when a later reading of the day follows,
-- and above the COO of the reading before it; so a sale belongs to one reading of its day.
CREATE OR REPLACE FUNCTION telva_fis.efd_vendas_reducao_z_dia(p_id_reducao_z numeric, p_serie_primeiro boolean)
RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  SELECT n.id_nota_fiscal
    FROM telva_fis.reducao_z z
    JOIN telva_fin.pdv p ON p.sequencial_pdv = z.sequencial_pdv
    CROSS JOIN LATERAL (SELECT bool_or(o.numero_coo > z.numero_coo) ha_seguinte,
                               max(o.numero_coo) FILTER (WHERE o.numero_coo <= z.numero_coo) anterior
                          FROM telva_fis.reducao_z o
                         WHERE o.sequencial_pdv = z.sequencial_pdv
                           AND o.id_reducao_z <> z.id_reducao_z
                           AND o.data >= date_trunc('day', z.data)
                           AND o.data < date_trunc('day', z.data) + INTERVAL '1 day') d
    JOIN telva_nfe.nota_fiscal n ON n.tipo_documento = 1
                                AND n.data_emissao >= date_trunc('day', z.data)
                                AND n.data_emissao < date_trunc('day', z.data) + INTERVAL '1 day'
    LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
   WHERE z.id_reducao_z = p_id_reducao_z
     AND n.situacao <> 'D'
     AND CASE WHEN p_serie_primeiro
              THEN n.serie = p.serie_nota
                   OR (ns.sequencial_pdv = p.sequencial_pdv
                       AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv o
                                        WHERE o.codigo_empresa = p.codigo_empresa AND o.serie_nota = n.serie))
              ELSE ns.sequencial_pdv = p.sequencial_pdv OR (ns.sequencial_pdv IS NULL AND n.serie = p.serie_nota) END
     AND (NOT COALESCE(d.ha_seguinte, false) OR n.documento < z.numero_coo)
     AND (d.anterior IS NULL OR n.documento > d.anterior)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_vendas_reducao_z_dia(numeric, boolean) TO telva_user;

-- The sales of one Z reading of layouts 007 to 013.
CREATE OR REPLACE FUNCTION telva_fis.efd010_vendas_reducao_z(p_id_reducao_z numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  SELECT * FROM telva_fis.efd_vendas_reducao_z_dia(p_id_reducao_z, false)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd010_vendas_reducao_z(numeric) TO telva_user;
