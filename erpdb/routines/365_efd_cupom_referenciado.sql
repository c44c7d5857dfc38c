-- The fiscal coupon an exit document refers to through its exit record, for C114 of layouts 002
-- to 018: the point of sale the record names with its EFD model (null when the equipment has
-- none), and the coupon's number and date: the record's own, else those of the document the
-- record refers to (a coupon kept as a fiscal document of its own, as a CF-e or an NFC-e is).
-- That document's number is taken only when it has six digits or fewer, the size of C114's
-- number: cut to six it would name another coupon. Number or date stays null when neither
-- gives it: such a reference makes no valid C114, and the writers report the document instead.
-- Entries have no exit record (entries and exits are numbered apart in the stock module).
CREATE OR REPLACE FUNCTION telva_fis.efd_cupom_referenciado(p_id_nota_fiscal numeric)
RETURNS TABLE (id_nota_fiscal numeric, cod_mod varchar, numero_serie varchar, codigo_pdv varchar, num_doc varchar,
               dt_doc timestamp)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT n.id_nota_fiscal, CAST(NULLIF(trim(m.codigo), '') AS varchar), CAST(p.numero_serie AS varchar),
         CAST(p.codigo_pdv AS varchar),
         CAST(COALESCE(NULLIF(substr(trim(ns.numero_cupom_fiscal), 1, 6), ''),
                       CASE WHEN length(CAST(r.documento AS varchar)) <= 6 THEN CAST(r.documento AS varchar) END)
              AS varchar),
         COALESCE(ns.data_emissao_cupom_fiscal, r.data_emissao)
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
    LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
    LEFT JOIN telva_nfe.nota_fiscal r ON r.id_nota_fiscal = ns.id_nota_fiscal_referencia
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.tipo_documento = 1
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_cupom_referenciado(numeric) TO telva_user;

-- The invoices of p_ids whose fiscal-printer coupon (an equipment of neither CF-e nor NFC-e; one
-- without model counts as 55) has no number or date, as the inconsistency report names them: the
-- invoice by its number and series, the coupon by its point of sale and what it has of number
-- and date. C114 leaves such a coupon out.
CREATE OR REPLACE FUNCTION telva_fis.efd_cupons_incompletos(p_ids numeric[])
RETURNS TABLE (documento varchar, serie varchar, cupom varchar)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT CAST(n.documento AS varchar), CAST(n.serie AS varchar),
         CAST(concat_ws(' ', 'PDV ' || NULLIF(trim(c.codigo_pdv), ''), 'Nº ' || c.num_doc,
                        to_char(c.dt_doc, 'DD/MM/YYYY')) AS varchar)
    FROM telva_nfe.nota_fiscal n
    CROSS JOIN LATERAL telva_fis.efd_cupom_referenciado(n.id_nota_fiscal) c
   WHERE n.id_nota_fiscal = ANY (p_ids)
     AND (c.num_doc IS NULL OR c.dt_doc IS NULL)
     AND COALESCE(c.cod_mod, '55') NOT IN ('59', '65')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_cupons_incompletos(numeric[]) TO telva_user;

-- The exits of C100 issued in the period, not cancelled, denied or voided, whose fiscal-printer
-- coupon has no number or date (telva_fis.efd_cupons_incompletos), for the inconsistency report
-- of layouts 005 to 018. The companies are those of the layout's C100: from 017 on every company
-- of the settlement's CNPJ and state registration, in 016 those of its CNPJ, before that the
-- settlement's own.
DROP FUNCTION IF EXISTS telva_fis.efd_saidas_cupom_incompleto(numeric, timestamp, timestamp);
CREATE OR REPLACE FUNCTION telva_fis.efd_saidas_cupom_incompleto(p_codigo_empresa numeric, p_leiaute varchar,
                                                                 p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (documento varchar, serie varchar, cupom varchar)
LANGUAGE sql STABLE AS $$
  SELECT c.documento, c.serie, c.cupom
    FROM telva_fis.efd_cupons_incompletos(ARRAY(
           SELECT v.id_nota_fiscal
             FROM telva_fis.v_nota_saida_icms v
            WHERE v.codigo_empresa = ANY (ARRAY(SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1)
                                                 WHERE p_leiaute >= '017'
                                                UNION
                                                SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute)
                                                 WHERE p_leiaute < '017'))
              AND v.registro_efd = 'C100'
              AND v.cod_sit NOT IN ('02', '03', '04', '05')
              AND v.data_emissao >= p_data_inicial
              AND v.data_emissao < p_data_final + INTERVAL '1 day')) c
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_saidas_cupom_incompleto(numeric, varchar, timestamp, timestamp) TO telva_user;

-- The NFC-e an exit of a point of sale stands for (its exit record's reference), as C113 of
-- layouts 006 to 009 names it: the guides that know model 65 take it there, under no participant
-- (an NFC-e names none), while C114 is for fiscal-printer coupons only.
CREATE OR REPLACE FUNCTION telva_fis.efd_nfce_referenciada(p_id_nota_fiscal numeric)
RETURNS TABLE (ind_oper varchar, ind_emit varchar, cod_mod varchar, ser varchar, num_doc varchar, dt_doc varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST(r.tipo_documento AS varchar), CAST(r.emitente AS varchar), CAST(m.codigo AS varchar),
         CAST(COALESCE(NULLIF(r.serie, ''), ' ') AS varchar), CAST(substr(CAST(r.documento AS varchar), 1, 9) AS varchar),
         CAST(to_char(r.data_emissao, 'DDMMYYYY') AS varchar)
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
    JOIN telva_nfe.nota_fiscal r ON r.id_nota_fiscal = ns.id_nota_fiscal_referencia
    JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(r.modelo)
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.tipo_documento = 1
     AND ns.origem = 'M'
     AND m.codigo = '65'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_nfce_referenciada(numeric) TO telva_user;

-- The invoices of p_ids that refer to a fiscal-printer coupon (an equipment of neither CF-e nor
-- NFC-e; one without model counts as 55) and have no C110 of their own, with the text of the C110
-- that stands for each: the guide lists C114 under C110 only, so without it the coupon would be
-- lost. An invoice has no C110 of its own when its observation has no visible character, and in
-- layouts before 004 when it is of the company's own issue (those layouts cite no such
-- observation). Cancelled, denied and voided invoices and NFC-e have no C110. The C110 and 0450
-- queries of every layout and the staging of the texts of 017 and 018 read it, a set at a time.
CREATE OR REPLACE FUNCTION telva_fis.efd_cupons_sem_c110(p_ids numeric[], p_leiaute varchar)
RETURNS TABLE (id_nota_fiscal numeric, txt varchar)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT n.id_nota_fiscal, CAST('CUPOM FISCAL REFERENCIADO' AS varchar)
    FROM (SELECT DISTINCT k.id_nota_fiscal FROM unnest(p_ids) k(id_nota_fiscal)) k
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = k.id_nota_fiscal
    -- the point of sale of the exit record, as efd_cupom_referenciado names it, joined for
    -- the whole set at once
    JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
    LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
   WHERE n.tipo_documento = 1
     AND n.situacao <> 'D'
     AND COALESCE(trim(n.modelo), '') <> '65'
     AND COALESCE(NULLIF(trim(m.codigo), ''), '55') NOT IN ('59', '65')
     AND (telva_nfe.efd_texto(n.observacoes) IS NULL OR (p_leiaute < '004' AND COALESCE(n.emitente, 0) <> 1))
     AND COALESCE(NULLIF(n.cod_sit, ''), CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                          ELSE '00' END) NOT IN ('02', '03', '04', '05')
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_cupons_sem_c110(numeric[], varchar) TO telva_user;
