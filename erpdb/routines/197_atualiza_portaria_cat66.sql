-- CAT 66 document adjustments. The adjustments table is created with the block C documents,
-- after the schema files of this number; the comparison pages key its rows by note, CFOP and
-- CST, so those columns are added here.
ALTER TABLE telva_nfe.nota_fiscal_ajuste
  ADD COLUMN IF NOT EXISTS cfop varchar(4),
  ADD COLUMN IF NOT EXISTS cst varchar(3);
CREATE INDEX IF NOT EXISTS nota_fiscal_ajuste_apuracao ON telva_nfe.nota_fiscal_ajuste (id_apuracao_icms, id_nota_fiscal);
CREATE SEQUENCE IF NOT EXISTS telva_nfe.sq_nota_fiscal_ajuste START 900000;
GRANT USAGE, SELECT ON SEQUENCE telva_nfe.sq_nota_fiscal_ajuste TO telva_user;
GRANT INSERT, DELETE ON telva_nfe.nota_fiscal_ajuste TO telva_user;
GRANT INSERT ON telva_fis.observacao_livro TO telva_user;

-- The CAT 66 adjustments of one settlement and kind of notes ('S' exits, 'E' entries): the
-- period's items of the company (or of the companies consolidated by CNPJ and state
-- registration) whose ICMS was charged before by substitution (CST ending in 60) get, per note,
-- CFOP and CST, one adjustment 'PC' of the ST base and tax, tied to a book observation of the
-- note. The settlement's earlier adjustments of that kind are replaced, so a second run gives
-- the same rows. Returns how many it stored.
CREATE OR REPLACE FUNCTION pkg_apuracao_icms.atualiza_portaria_cat66(
  p_codigo_empresa numeric, p_id_apuracao_icms numeric, p_data_inicial timestamp, p_data_final timestamp,
  p_consolidar_empresa_cnpj numeric, p_tipo_nota varchar)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  v_tipo_documento numeric := CASE upper(p_tipo_nota) WHEN 'S' THEN 1 WHEN 'E' THEN 0 END;
  v_linha record;
  v_observacao numeric;
  v_gravados integer := 0;
BEGIN
  IF v_tipo_documento IS NULL THEN
    RAISE EXCEPTION 'Tipo de nota inválido para a Portaria CAT 66: %', p_tipo_nota;
  END IF;
  DELETE FROM telva_nfe.nota_fiscal_ajuste a
   WHERE a.id_apuracao_icms = p_id_apuracao_icms AND a.tipo_ajuste = 'PC'
     AND EXISTS (SELECT 1 FROM telva_nfe.nota_fiscal n
                  WHERE n.id_nota_fiscal = a.id_nota_fiscal AND n.tipo_documento = v_tipo_documento);
  FOR v_linha IN
    SELECT v.id_nota_fiscal, lpad(trim(v.cfop), 4, '0') AS cfop,
           lpad(COALESCE(NULLIF(trim(v.cst_icms), ''), '0'), 3, '0') AS cst,
           max(COALESCE(v.aliquota_icms_st, v.aliquota_icms, 0)) AS aliquota,
           COALESCE(sum(v.base_calculo_icms_st), 0) AS base, COALESCE(sum(v.valor_icms_st), 0) AS valor
      FROM telva_nfe.v_item_nota_fiscal v
     WHERE v.tipo_documento = v_tipo_documento
       AND v.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, p_consolidar_empresa_cnpj))
       AND CASE WHEN v_tipo_documento = 1 THEN v.data_emissao ELSE v.data_saida_entrada END
           >= date_trunc('day', p_data_inicial)
       AND CASE WHEN v_tipo_documento = 1 THEN v.data_emissao ELSE v.data_saida_entrada END
           < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
       AND right(COALESCE(v.cst_icms, ''), 2) = '60'
     GROUP BY 1, 2, 3
     ORDER BY 1, 2, 3
  LOOP
    SELECT min(o.id_observacao_livro) INTO v_observacao
      FROM telva_fis.observacao_livro o
     WHERE o.id_nota_fiscal = v_linha.id_nota_fiscal AND o.descricao LIKE 'Portaria CAT 66/2018%';
    IF v_observacao IS NULL THEN
      v_observacao := nextval('telva_nfe.sq_nota_fiscal_ajuste');
      INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
      VALUES (v_observacao, v_linha.id_nota_fiscal, 'Portaria CAT 66/2018 - ICMS retido anteriormente por substituição');
    END IF;
    INSERT INTO telva_nfe.nota_fiscal_ajuste
      (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste, cod_ajuste, decricao,
       base_calculo_icms, aliquota_icms, valor_icms, outros_valores, id_apuracao_icms, cfop, cst)
    VALUES (nextval('telva_nfe.sq_nota_fiscal_ajuste'), v_linha.id_nota_fiscal, v_observacao, 'PC',
            CASE WHEN v_tipo_documento = 1 THEN 'SP40090278' ELSE 'SP10090718' END,
            'Portaria CAT 66/2018 - ICMS retido anteriormente por substituição',
            v_linha.base, v_linha.aliquota, v_linha.valor, 0, p_id_apuracao_icms, v_linha.cfop, v_linha.cst);
    v_gravados := v_gravados + 1;
  END LOOP;
  RETURN v_gravados;
END $$;
