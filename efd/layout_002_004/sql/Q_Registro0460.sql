/* The observations that block C and D cite before layout 004, coded by the last six digits of the
   invoice's key, line breaks and accents removed: of the entry invoices (C190, layout 003), of the
   consumer sales notes one by one (C390, layout 003) or summed (C320, the latest note of each group
   that has one), of the utility invoices (C590, layout 002) and of the communication invoices
   (D590). */
WITH perfil AS (
  SELECT v.*, CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END perfil
    FROM telva_fis.efd002_004_itens_bloco0(:data_inicial, :data_final) v
),
vendas AS (
  SELECT v.*, CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END perfil
    FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
   WHERE v.cod_sit <> '02'
)
SELECT DISTINCT /*PRG# 8424*/ '0460' reg,
       lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') cod_obs,
       trim(substr(telva.tira_acento(translate(d.observacoes, E'\r\n', '')), 1, 247)) txt
  FROM (SELECT v.id_nota_fiscal, v.observacoes
          FROM perfil v
         WHERE v.tipo_documento = 0
           AND v.registro_efd = 'C100'
           AND CAST(:leiaute AS varchar) = '003'
        UNION
        SELECT v.id_nota_fiscal, v.observacoes
          FROM vendas v
         WHERE v.perfil <> 'B'
           AND CAST(:leiaute AS varchar) = '003'
        UNION
        SELECT v.id_nota_fiscal, v.observacoes
          FROM vendas v
         WHERE v.id_nota_fiscal IN (SELECT max(CASE WHEN telva_fis.efd_observacao_com_texto(g.observacoes) THEN g.id_nota_fiscal END)
                                      FROM vendas g
                                     WHERE g.perfil = 'B'
                                     GROUP BY COALESCE(g.serie, ''), date_trunc('day', g.data_emissao),
                                              lpad(COALESCE(trim(g.cst_icms), ''), 3, '0'), lpad(trim(g.cfop), 4, '0'),
                                              trunc(COALESCE(g.aliquota_icms, 0), 2))
           AND CAST(:leiaute AS varchar) < '004'
        UNION
        SELECT v.id_nota_fiscal, v.observacoes
          FROM perfil v
         WHERE ((v.registro_efd = 'C500' AND v.valor_total > 0 AND CAST(:leiaute AS varchar) = '002')
                OR (v.registro_efd = 'D500' AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')))
           AND (v.tipo_documento = 0 OR v.perfil <> 'B')
           AND CAST(:leiaute AS varchar) < '004') d
 WHERE telva_fis.efd_observacao_com_texto(d.observacoes)
 ORDER BY 2
