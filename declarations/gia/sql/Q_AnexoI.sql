/*PRG# 9135*/
-- Mato Grosso, annex I: freight and transport services per municipality.
WITH empresas AS (
/*GIA(I)*/ SELECT CAST(:codigo_empresa AS integer) AS codigo_empresa /*GIA(F)*/
/*GIA0210(R) SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa) GIA0210(R)*/
), fontes AS (
  SELECT DISTINCT n.id_nota_fiscal, c.codigo_gia AS municipio, n.valor_total
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.id_nota_fiscal = n.id_nota_fiscal AND ns.situacao = 'A'
    JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = ns.sequencial_nota_saida
    JOIN telva_fin.cidade c ON c.id_cidade = f.id_cidade_coleta
    JOIN telva_mat.estado es ON es.uf = c.uf
   WHERE n.tipo_documento = 1 AND n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND f.data_emissao BETWEEN :data_inicial AND :data_final
     AND c.codigo_gia IS NOT NULL AND es.codigo_regiao_uf = 'DE'
  UNION
  SELECT DISTINCT n.id_nota_fiscal, c.codigo_gia, n.valor_total
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.id_nota_fiscal = n.id_nota_fiscal AND ns.situacao = 'A'
    JOIN telva_fis.cte t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
    JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade
    JOIN telva_fin.cidade c ON c.id_cidade = p.id_cidade
    JOIN telva_mat.estado es ON es.uf = c.uf
   WHERE n.tipo_documento = 1 AND n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_emissao BETWEEN :data_inicial AND :data_final
     AND c.codigo_gia IS NOT NULL AND es.codigo_regiao_uf = 'DE'
)
SELECT '  <ANEXOI>' AS campo_00,
       '   <tipoAnexo>1</tipoAnexo>' AS campo_01,
       '   <codgMunicipio>' || btrim(CAST(f.municipio AS varchar)) || '</codgMunicipio>' AS campo_02,
       '   <codgCop>3</codgCop>' AS campo_03,
       '   <valrContabil>' || telva_fis.gia_decimal(sum(f.valor_total), 'ANEXOI', 'valrContabil') || '</valrContabil>' AS campo_04,
       '  </ANEXOI>' AS campo_05
  FROM fontes f
 GROUP BY f.municipio
 ORDER BY f.municipio
