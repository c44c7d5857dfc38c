-- The CIAP movements of the goods of every company of the file (scratch-list key 1), as block G
-- of layouts 002 to 004 lists them.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_ciap_movimentos(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (id_bem numeric, codigo_bem varchar, dt_mov timestamp, tipo_mov varchar, vl_imob_icms_op numeric,
               num_parc integer, vl_parc_pass numeric, ordem integer)
LANGUAGE sql STABLE AS $$
  SELECT m.*
    FROM (SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1) k,
         LATERAL telva_fis.efd_ciap_movimentos(k.codigo, p_data_inicial, p_data_final) m
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_ciap_movimentos(timestamp, timestamp) TO telva_user;

-- The exports of block 1 of layouts 002 to 004: those of every company of the file, each under
-- the options of its own ICMS settlement of the period (a company without one: by the
-- bill-of-lading date, without cancelled notes).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_exportacoes_1100(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (id_invoice numeric, id_container numeric, exportacao_indireta numeric, id_nota_fiscal numeric,
               modelo varchar, serie varchar, documento numeric, chave_acesso varchar, data_emissao timestamp,
               codigo_material numeric, codigo_produto varchar)
LANGUAGE sql STABLE AS $$
  SELECT x.*
    FROM (SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1) k
    CROSS JOIN LATERAL (SELECT min(a.id_apuracao_icms) id_apuracao_icms
                          FROM telva_fis.apuracao_icms a
                         WHERE a.codigo_empresa = k.codigo
                           AND a.tipo = 'P'
                           AND a.data_inicial >= date_trunc('day', p_data_inicial)
                           AND a.data_final < date_trunc('day', p_data_final) + INTERVAL '1 day') a
    CROSS JOIN LATERAL telva_fis.efd_exportacoes_1100(k.codigo, p_data_inicial, p_data_final, a.id_apuracao_icms) x
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_exportacoes_1100(timestamp, timestamp) TO telva_user;
