-- The document items of the layout 009 file's block 0: the one company of the settlement (the
-- file of this layout covers no other), the registers C100, C400, C500, D100 and D500, the
-- situations other than cancelled, denied and voided. Entries dated by the later of entry and
-- issue when p_data_entrada is 'G', by the entry date when it is 'E'; exits by issue, NFC-e
-- left out. The company is compared as the integer the column is, so that the planner expects
-- the month's items (compared as numeric, it guessed a few hundred and probed them one by one).
CREATE OR REPLACE FUNCTION telva_fis.efd009_itens_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                         p_data_final timestamp, p_data_entrada varchar)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE AS $$
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa = CAST(p_codigo_empresa AS integer)
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND ((v.tipo_documento = 0
           AND CASE WHEN p_data_entrada = 'E' THEN v.data_saida_entrada
                    ELSE greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) END
               >= date_trunc('day', p_data_inicial)
           AND CASE WHEN p_data_entrada = 'E' THEN v.data_saida_entrada
                    ELSE greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) END
               < date_trunc('day', p_data_final) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.modelo <> '65'
              AND v.data_emissao >= date_trunc('day', p_data_inicial)
              AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_itens_bloco0(numeric, timestamp, timestamp, varchar) TO telva_user;

-- The document items that the item registers of the layout 008 and 009 file write, for the
-- lists of block 0 (0190, 0200, 0400): of efd009_itens_bloco0 by entry date, those that give item
-- lines (entries of C100, C400, C500 and D500, exits of every register), and the items of the
-- NFC-e exits, which C170 writes under their C100 (block 0 leaves NFC-e out of its participants
-- only: their C100 names none).
CREATE OR REPLACE FUNCTION telva_fis.efd009_itens_escritos(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                           p_data_final timestamp)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE AS $$
  SELECT d.*
    FROM telva_fis.efd009_itens_bloco0(p_codigo_empresa, p_data_inicial, p_data_final, 'E') d
   WHERE d.geraregistroitem = 1
     AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500')) OR d.tipo_documento = 1)
  UNION ALL
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa = CAST(p_codigo_empresa AS integer)
     AND v.tipo_documento = 1
     AND v.modelo = '65'
     AND v.registro_efd = 'C100'
     AND v.geraregistroitem = 1
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND v.data_emissao >= date_trunc('day', p_data_inicial)
     AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_itens_escritos(numeric, timestamp, timestamp) TO telva_user;

-- The CIAP goods of the company with current-account movement in the period, not written off
-- or written off within it.
CREATE OR REPLACE FUNCTION telva_fis.efd009_bens_ciap(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                      p_data_final timestamp)
RETURNS SETOF telva_fis.bem
LANGUAGE sql STABLE AS $$
  SELECT b.*
    FROM telva_fis.bem b
   WHERE b.codigo_empresa = p_codigo_empresa
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', p_data_inicial))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= date_trunc('day', p_data_inicial)
                    AND c.data_movimento < date_trunc('day', p_data_final) + INTERVAL '1 day')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_bens_ciap(numeric, timestamp, timestamp) TO telva_user;

-- The CIAP goods that 0300 lists: those with movement in the period and, up the chain, the goods
-- each is aggregated to, which its COD_PRNC names; 0305, 0500 and 0600 follow them with their
-- cost centres and accounts.
CREATE OR REPLACE FUNCTION telva_fis.efd009_bens_0300(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                      p_data_final timestamp)
RETURNS SETOF telva_fis.bem
LANGUAGE sql STABLE AS $$
  WITH RECURSIVE listados(id_bem) AS (
    SELECT b.id_bem FROM telva_fis.efd009_bens_ciap(p_codigo_empresa, p_data_inicial, p_data_final) b
    UNION
    SELECT a.id_bem_principal
      FROM listados l
      JOIN telva_fis.bem_agregado a ON a.id_bem = l.id_bem
  )
  SELECT b.*
    FROM telva_fis.bem b
   WHERE b.id_bem IN (SELECT l.id_bem FROM listados l)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_bens_0300(numeric, timestamp, timestamp) TO telva_user;

-- The substitute that K235 names for an input of a produced product: the highest one the
-- product's technical sheet allows for the input's material, of those that 0200 can list (a
-- product of a material of type P, as block K's products are); a code of the sheet that names
-- no such product is passed over. Null when there is none.
CREATE OR REPLACE FUNCTION telva_fis.efd009_substituto_k235(p_codigo_produto varchar, p_codigo_material numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(substr(max(s.codigo_produto_substituto), 1, 60) AS varchar)
    FROM telva_pcp.ficha_tecnica_item_sub s
    JOIN telva_ven.produto p ON p.codigo_produto = s.codigo_produto_substituto
    JOIN telva_mat.material m ON m.codigo_material = p.codigo_material AND m.tipo_material = 'P'
   WHERE s.codigo_produto = p_codigo_produto
     AND s.codigo_material = p_codigo_material
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_substituto_k235(varchar, numeric) TO telva_user;
