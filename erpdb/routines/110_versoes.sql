-- Versions of the statutory files in force for a period, by the period's start date. The
-- settlement list shows them and the dispatch picks each file's writer by them.

-- The EFD ICMS/IPI layout code in force on the date: one layout a year from 2009 ("002"), two
-- in 2012 ("005" to 30 June, "006" from 1 July), "018" from 2024 on. A date before the EFD
-- (2009) gets the first layout; a date after the last known layout keeps the last one, whose
-- writer is the current one.
CREATE FUNCTION pkg_apuracao_icms.buscaversaoefdfiscal(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT (CASE
            WHEN p_data IS NULL THEN NULL
            WHEN p_data < DATE '2010-01-01' THEN '002'
            WHEN p_data < DATE '2011-01-01' THEN '003'
            WHEN p_data < DATE '2012-01-01' THEN '004'
            WHEN p_data < DATE '2012-07-01' THEN '005'
            WHEN p_data < DATE '2013-01-01' THEN '006'
            WHEN p_data < DATE '2024-01-01'
              THEN to_char(7 + extract(year FROM p_data)::integer - 2013, 'FM000')
            ELSE '018'
          END)::varchar
$$;

-- The PGVAT file has one layout, "01", which the dispatch opens.
CREATE FUNCTION pkg_apuracao_icms.buscaversaopgvat(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NULL ELSE '01' END::varchar
$$;

-- The DIEF program version the file is written for (eight characters, shown by the DIEF
-- writer): one version is known.
CREATE FUNCTION pkg_apuracao_icms.buscaversaodief(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NULL ELSE '2.0.0.00' END::varchar
$$;
