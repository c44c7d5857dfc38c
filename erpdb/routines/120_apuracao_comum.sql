-- Rules that the settlement's computing routines share.

-- The companies whose documents a settlement of p_codigo_empresa takes: with p_consolidar 1
-- every company with the same trimmed CNPJ and state registration, otherwise the company alone.
-- Parallel safe, so that a query of the period's items that selects by it may use workers.
CREATE FUNCTION pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa numeric, p_consolidar numeric)
RETURNS SETOF integer
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT e.codigo_empresa
    FROM telva_fis.empresa e, telva_fis.empresa c
   WHERE c.codigo_empresa = p_codigo_empresa
     AND (e.codigo_empresa = c.codigo_empresa
          OR (coalesce(p_consolidar, 0) = 1
              AND trim(e.cgc) = trim(c.cgc)
              AND trim(e.inscricao_estadual) = trim(c.inscricao_estadual)))
$$;

-- A document that counts in the books: not cancelled, denied or voided, whether the electronic
-- state or the EFD situation code says so. Parallel safe: the planner decides that before it
-- inlines the function, and the summary's pass over every item of the month needs the workers.
CREATE FUNCTION pkg_apuracao_icms.documento_valido(p_situacao_nfe varchar, p_cod_sit varchar)
RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(p_situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
     AND coalesce(p_cod_sit, '00') NOT IN ('02', '03', '04', '05')
$$;

-- Entry CFOPs that return goods the company sold (the tax of the returned exit comes back).
-- Parallel safe, as documento_valido.
CREATE FUNCTION pkg_apuracao_icms.cfop_devolucao_venda(p_cfop varchar) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(p_cfop IN ('1201', '1202', '1203', '1204', '1410', '1411', '1660', '1661', '1662',
                             '2201', '2202', '2203', '2204', '2410', '2411', '2660', '2661', '2662'), false)
$$;

-- The principal settlement of the same company that starts one month before the given one: the
-- row whose carried-forward credits the new period takes. Null when there is none.
CREATE FUNCTION pkg_apuracao_icms.apuracao_mes_anterior(p_id_apuracao_icms numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT min(p.id_apuracao_icms)
    FROM telva_fis.apuracao_icms a
    JOIN telva_fis.apuracao_icms p
      ON p.codigo_empresa = a.codigo_empresa
     AND p.data_inicial = a.data_inicial - INTERVAL '1 month'
     AND p.tipo = 'P'
   WHERE a.id_apuracao_icms = p_id_apuracao_icms
     AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                      WHERE r.id_apuracao_icms_parcial = p.id_apuracao_icms)
$$;

-- The settlement row a routine works on, locked against a concurrent computation of the same
-- period; a key without a row is an error of the caller.
CREATE FUNCTION pkg_apuracao_icms.apuracao_para_calculo(p_id_apuracao_icms numeric)
RETURNS telva_fis.apuracao_icms
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  r telva_fis.apuracao_icms;
BEGIN
  SELECT * INTO r FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = p_id_apuracao_icms FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Apuração % não encontrada.', p_id_apuracao_icms USING ERRCODE = 'P0002';
  END IF;
  IF r.data_fechamento IS NOT NULL THEN
    RAISE EXCEPTION 'Apuração % está fechada. Reabra a apuração para apurar novamente.', p_id_apuracao_icms
      USING ERRCODE = 'P0001';
  END IF;
  RETURN r;
END
$$;

-- Due date of the Fundeinfra of a period: the 10th day of the month after the period's last
-- day, moved to the following Monday when it falls on a Saturday or Sunday. The same for every
-- company (the company is taken for the day a company calendar exists).
CREATE FUNCTION pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa numeric, p_data_final timestamp)
RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
  SELECT (d + CASE extract(isodow FROM d) WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END)::timestamp
    FROM (SELECT (date_trunc('month', p_data_final) + INTERVAL '1 month 9 days')::date AS d) x
   WHERE p_data_final IS NOT NULL
$$;

-- The due date a payment of the period starts with (Fundersul, a new ICMS-ST, DIFAL or FCP
-- row): the 10th day of the month after the period's last day; the user may change it.
CREATE FUNCTION pkg_apuracao_icms.vencimento_padrao(p_data_final timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
  SELECT (date_trunc('month', p_data_final) + INTERVAL '1 month 9 days')::timestamp(0)
$$;
