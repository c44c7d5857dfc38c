-- Routines of the EFD writers for block C and the texts of 0450/0460.

-- The form in which a document's observation or a book observation is written: line breaks
-- and tabs as blanks, trimmed, at most 247 characters; null when nothing is left. Pure, so that
-- a query over the month's documents that asks it may run in parallel workers.
CREATE FUNCTION telva_nfe.efd_texto(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT NULLIF(btrim(substr(btrim(translate(p_texto, E'\r\n\t', '   ')), 1, 247)), '')
$$;

-- The complementary texts of one file (0450 for the documents' observations, 0460 for the
-- book observations) with their codes: each distinct text once, numbered 000001, 000002, ...
-- in the order of the first document that carries it, so that two different texts never share
-- a code and the registers that cite a text (C110, C195, C855, C895, D195, ...) find its code
-- by the text. Per connection; a session that ends takes its rows along.
CREATE TABLE telva_nfe.efd_texto_row (
  sessao  integer NOT NULL DEFAULT telva.sessao_atual() REFERENCES telva.sessao ON DELETE CASCADE,
  tipo    varchar(4) NOT NULL,
  codigo  varchar(6) NOT NULL,
  texto   varchar(247) NOT NULL,
  PRIMARY KEY (sessao, tipo, texto)
);
CREATE VIEW telva_nfe.efd_texto_complementar AS
  SELECT tipo, codigo, texto FROM telva_nfe.efd_texto_row WHERE sessao = telva.sessao_lida();
GRANT SELECT, INSERT, DELETE ON telva_nfe.efd_texto_row TO telva_user;
GRANT SELECT, INSERT, DELETE ON telva_nfe.efd_texto_complementar TO telva_user;

-- Stages the texts of the period's documents of the company scope: the documents of the
-- registers that cite 0450 (C100, C500, D100, D500) and 0460 (C100, C800, D100), entries by
-- entry date and exits by issue date (the last day counts whole, as in the document queries),
-- exits of model 65 and documents of situations 02 to 05 left out (they carry no observation
-- register). Returns the number of texts staged.
CREATE FUNCTION telva_nfe.efd_prepara_textos(p_codigo_empresa integer, p_data_inicial timestamp,
                                             p_data_final timestamp) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_sessao integer := telva.sessao_atual();
  v_total  integer;
BEGIN
  DELETE FROM telva_nfe.efd_texto_row WHERE sessao = v_sessao;
  WITH documentos AS (
    SELECT n.id_nota_fiscal, n.documento, n.registro_efd, n.observacoes
      FROM telva_nfe.nota_fiscal n
      JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      JOIN telva_fis.empresa esc ON esc.codigo_empresa = p_codigo_empresa
                                AND trim(e.cgc) = trim(esc.cgc)
                                AND trim(e.inscricao_estadual) = trim(esc.inscricao_estadual)
     WHERE n.situacao <> 'D'
       AND n.registro_efd IN ('C100', 'C500', 'C800', 'D100', 'D500')
       AND CASE WHEN n.tipo_documento = 0 THEN n.data_saida_entrada ELSE n.data_emissao END
           >= date_trunc('day', p_data_inicial)
       AND CASE WHEN n.tipo_documento = 0 THEN n.data_saida_entrada ELSE n.data_emissao END
           < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND NOT (n.tipo_documento = 1 AND n.modelo = '65')
       -- D100 leaves out the documents of a company without a known postal code
       AND (n.registro_efd <> 'D100' OR telva_fis.efd_cep_com_cidade(e.cep))
       AND COALESCE(NULLIF(n.cod_sit, ''),
                    CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05' ELSE '00' END)
           NOT IN ('02', '03', '04', '05')),
  textos AS (
    SELECT '0450' tipo, telva_nfe.efd_texto(d.observacoes) texto, d.documento, d.id_nota_fiscal
      FROM documentos d
     WHERE d.registro_efd IN ('C100', 'C500', 'D100', 'D500')
    UNION ALL
    SELECT '0460', telva_nfe.efd_texto(o.descricao), d.documento, o.id_observacao_livro
      FROM documentos d
      JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = d.id_nota_fiscal
     WHERE d.registro_efd IN ('C100', 'C800', 'D100')),
  primeiros AS (
    SELECT t.tipo, t.texto, min(t.documento) documento, min(t.id_nota_fiscal) chave
      FROM textos t
     WHERE t.texto IS NOT NULL
     GROUP BY t.tipo, t.texto)
  INSERT INTO telva_nfe.efd_texto_row (sessao, tipo, codigo, texto)
  SELECT v_sessao, p.tipo,
         lpad((row_number() OVER (PARTITION BY p.tipo ORDER BY p.documento, p.chave, p.texto))::text, 6, '0'),
         p.texto
    FROM primeiros p;
  GET DIAGNOSTICS v_total = ROW_COUNT;
  RETURN v_total;
END
$$;

-- The Z reading a sale of a fiscal printer belongs to: of the printer's readings of the sale's
-- day, the first whose COO is not below the sale's number (the reading that closed the day's
-- stretch of numbering the sale lies in); a sale numbered after the last reading of the day
-- goes to that last reading. So each sale belongs to exactly one reading.
CREATE FUNCTION telva_fis.reducao_z_da_venda(p_sequencial_pdv numeric, p_data timestamp, p_documento numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT z.id_reducao_z
    FROM telva_fis.reducao_z z
   WHERE z.sequencial_pdv = p_sequencial_pdv
     AND z.data >= date_trunc('day', p_data) AND z.data < date_trunc('day', p_data) + INTERVAL '1 day'
   ORDER BY z.numero_coo < p_documento, CASE WHEN z.numero_coo >= p_documento THEN z.numero_coo END,
            z.numero_coo DESC, z.id_reducao_z
   LIMIT 1
$$;

-- The sales of one Z reading: exit documents of the reading's day whose exit record names its
-- printer, or that carry the printer's series while their exit record names no equipment, and
-- that belong to this reading of the day.
CREATE FUNCTION telva_fis.vendas_reducao_z(p_id_reducao_z numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  SELECT n.id_nota_fiscal
    FROM telva_fis.reducao_z z
    JOIN telva_fin.pdv p ON p.sequencial_pdv = z.sequencial_pdv
    JOIN telva_nfe.nota_fiscal n ON n.tipo_documento = 1
                                AND n.data_emissao >= date_trunc('day', z.data)
                                AND n.data_emissao < date_trunc('day', z.data) + INTERVAL '1 day'
    LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
   WHERE z.id_reducao_z = p_id_reducao_z
     AND n.situacao <> 'D'
     AND (ns.sequencial_pdv = p.sequencial_pdv OR (ns.sequencial_pdv IS NULL AND p.serie_nota = n.serie))
     AND telva_fis.reducao_z_da_venda(p.sequencial_pdv, n.data_emissao, n.documento) = z.id_reducao_z
$$;
