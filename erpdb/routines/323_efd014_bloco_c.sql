-- A value of the item lines of block C in layouts 014 to 016: rounded (from layout 016 on) or
-- truncated (before it) to `p_casas` decimals, with a decimal comma; null stays null, so that the
-- field is empty. Stable as efd_decimal is, so that the planner inlines both into the item
-- queries: an immutable function whose body is not runs as a call per value.
CREATE OR REPLACE FUNCTION telva_fis.efd014_valor_item(p_valor numeric, p_arredonda boolean, p_casas integer DEFAULT 2)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT telva_fis.efd_decimal(CASE WHEN p_arredonda THEN round(p_valor, p_casas) ELSE trunc(p_valor, p_casas) END,
                               p_casas)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_valor_item(numeric, boolean, integer) TO telva_user;

-- The sales of one Z reading for layouts 014 to 016: exit documents of the reading's day whose exit
-- record names its printer, or that carry the printer's series while their exit record names no
-- equipment, and whose number lies in this reading's stretch of the day's numbering: above the
-- COO of the day's previous reading (if any) and, unless it is the day's last reading, below its
-- own COO. A number equal to a COO that another reading of the day closes with belongs to none.
CREATE OR REPLACE FUNCTION telva_fis.efd014_vendas_reducao_z(p_id_reducao_z numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  WITH z AS (
    SELECT r.id_reducao_z, r.sequencial_pdv, r.data, r.numero_coo,
           (SELECT max(o.numero_coo) FROM telva_fis.reducao_z o
             WHERE o.sequencial_pdv = r.sequencial_pdv AND o.id_reducao_z <> r.id_reducao_z
               AND o.data >= date_trunc('day', r.data) AND o.data < date_trunc('day', r.data) + INTERVAL '1 day'
               AND o.numero_coo < r.numero_coo) anterior,
           EXISTS (SELECT 1 FROM telva_fis.reducao_z o
                    WHERE o.sequencial_pdv = r.sequencial_pdv AND o.id_reducao_z <> r.id_reducao_z
                      AND o.data >= date_trunc('day', r.data) AND o.data < date_trunc('day', r.data) + INTERVAL '1 day'
                      AND o.numero_coo >= r.numero_coo) seguinte
      FROM telva_fis.reducao_z r
     WHERE r.id_reducao_z = p_id_reducao_z
  )
  SELECT n.id_nota_fiscal
    FROM z
    JOIN telva_fin.pdv p ON p.sequencial_pdv = z.sequencial_pdv
    JOIN telva_nfe.nota_fiscal n ON n.tipo_documento = 1
                                AND n.data_emissao >= date_trunc('day', z.data)
                                AND n.data_emissao < date_trunc('day', z.data) + INTERVAL '1 day'
    LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
   WHERE n.situacao <> 'D'
     AND (ns.sequencial_pdv = p.sequencial_pdv OR (ns.sequencial_pdv IS NULL AND p.serie_nota = n.serie))
     AND (z.anterior IS NULL OR n.documento > z.anterior)
     AND (NOT z.seguinte OR n.documento < z.numero_coo)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_vendas_reducao_z(numeric) TO telva_user;
