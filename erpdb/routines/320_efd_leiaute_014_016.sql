-- The companies whose documents the EFD writers of layouts 014 to 016 read for a settlement
-- company: from layout 016 on, every company with the same CNPJ (the state registration is not
-- compared); in 015 and 014 the company alone.
CREATE OR REPLACE FUNCTION telva_fis.efd_empresas_leiaute(p_codigo_empresa numeric, p_leiaute varchar)
RETURNS SETOF integer
LANGUAGE sql STABLE AS $$
  SELECT e.codigo_empresa
    FROM telva_fis.empresa e, telva_fis.empresa c
   WHERE c.codigo_empresa = p_codigo_empresa
     AND (e.codigo_empresa = c.codigo_empresa
          OR (p_leiaute >= '016' AND trim(e.cgc) = trim(c.cgc)))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_empresas_leiaute(numeric, varchar) TO telva_user;
