-- The payment and freight indicators that layout 005 writes in C100 as the document stores them,
-- in the guide's own codes (the later layouts derive them from the payment form and the freight
-- modality).
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS ind_pgto varchar(1);
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS identificador_frete varchar(1);

-- The fiscal-printer sales of one Z reading, for C410, C460 and C490 of layouts 005 and 006: the
-- exit documents of the reading's day that carry the series of its printer, and those of a series
-- that no printer of the company carries whose exit record names the printer (else the sale would
-- be in no reading, while the settlement counts it). Of two readings of a day each takes the
-- sales up to its own COO after the one before it, as in the later layouts, so that no sale
-- counts twice.
CREATE OR REPLACE FUNCTION telva_fis.efd005_vendas_reducao_z(p_id_reducao_z numeric) RETURNS SETOF numeric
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
     AND (n.serie = p.serie_nota
          OR (ns.sequencial_pdv = p.sequencial_pdv
              AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv o
                               WHERE o.codigo_empresa = p.codigo_empresa AND o.serie_nota = n.serie)))
     AND (NOT COALESCE(d.ha_seguinte, false) OR n.documento < z.numero_coo)
     AND (d.anterior IS NULL OR n.documento > d.anterior)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd005_vendas_reducao_z(numeric) TO telva_user;
