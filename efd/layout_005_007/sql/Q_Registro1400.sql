/* The values added per municipality of the state MT, per item (the product code) and
   municipality, ordered by item; in layouts 005 and 006 also per register of the document:
   entries from exempt farmers of MT (the later of entry and issue in the period, items that go
   to the books, not cancelled, denied or voided) at their item's total; exits of the period
   that go to the books, not cancelled or denied, with a freight document collected in MT; and,
   in layout 007, exits of the period with a valid CT-e starting in MT. An exit counts its total
   once, on its first item. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim,
         CAST(:leiaute AS varchar) leiaute
),
entradas AS (
  SELECT CAST(v.codigo_produto AS varchar) cod_item, v.codigo_municipio mun, v.total_item valor,
         CAST(v.registro_efd AS varchar) registro_efd
    FROM telva_fis.v_nota_entrada_icms v
   CROSS JOIN periodo p
   WHERE v.codigo_empresa = :codigo_empresa
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= p.inicio
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) < p.fim
     AND v.origem = 'FE'
     AND v.rg_inscricao = 'ISENTO'
     AND v.uf = 'MT'
     AND v.geraregistroitem = 1
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
),
transportes AS (
  SELECT DISTINCT ON (v.id_nota_fiscal)
         CAST(v.codigo_produto AS varchar) cod_item, v.codigo_municipio mun, COALESCE(v.valor_total, 0) valor,
         CAST(v.registro_efd AS varchar) registro_efd
    FROM telva_fis.v_nota_saida_icms v
   CROSS JOIN periodo p
    JOIN telva_fis.cte ct ON ct.sequencial_nota_saida = v.sequencial_nota
                         AND COALESCE(ct.situacao, '') NOT IN ('C', 'G')
    JOIN telva_fin.cidade ci ON ci.id_cidade = ct.id_cidade_inicio
   WHERE p.leiaute >= '007'
     AND v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= p.inicio AND v.data_emissao < p.fim
     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND ci.uf = 'MT'
   ORDER BY v.id_nota_fiscal, v.numero_item
),
fretes AS (
  SELECT DISTINCT ON (v.id_nota_fiscal)
         CAST(v.codigo_produto AS varchar) cod_item, v.codigo_municipio mun, COALESCE(v.valor_total, 0) valor,
         CAST(v.registro_efd AS varchar) registro_efd
    FROM telva_fis.v_nota_saida_icms v
   CROSS JOIN periodo p
    JOIN telva_pec.frete_ctrc fr ON fr.sequencial_nota_saida_frete = v.sequencial_nota
    JOIN telva_fin.cidade ci ON ci.id_cidade = fr.id_cidade_coleta
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= p.inicio AND v.data_emissao < p.fim
     AND v.geraregistroitem = 1
     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND ci.uf = 'MT'
   ORDER BY v.id_nota_fiscal, v.numero_item
),
documentos AS (
  SELECT * FROM entradas
  UNION ALL
  SELECT * FROM transportes
  UNION ALL
  SELECT * FROM fretes
)
SELECT /*PRG# 8819*/ '1400' reg,
       substr(d.cod_item, 1, 60) cod_item,
       lpad(CAST(d.mun AS varchar), 7, '0') mun,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') valor
  FROM documentos d
 CROSS JOIN periodo p
 GROUP BY d.cod_item, d.mun, CASE WHEN p.leiaute < '007' THEN d.registro_efd END
 ORDER BY d.cod_item, d.mun, CASE WHEN p.leiaute < '007' THEN d.registro_efd END
