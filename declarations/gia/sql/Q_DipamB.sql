/*PRG# 9110*/
-- Record 30 (DIPAM-B): value added per municipality of Sao Paulo, from rural producers
-- entries ("11"), transport services ("23") and, for preference 0210, electric energy ("25").
WITH empresas AS (
/*GIA(I)*/ SELECT CAST(:codigo_empresa AS integer) AS codigo_empresa /*GIA(F)*/
/*GIA0210(R) SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa) GIA0210(R)*/
), saidas AS (
  SELECT n.id_nota_fiscal, n.documento, n.valor_total, n.data_emissao, n.especie, n.uf, n.id_entidade,
         n.codigo_empresa, ns.sequencial_nota_saida, ns.nota_saida, ns.situacao,
         EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal
                    AND (trunc(CAST(i.cfop AS numeric)) BETWEEN 5351 AND 5399
                         OR trunc(CAST(i.cfop AS numeric)) BETWEEN 6351 AND 6399)) AS transporte
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.id_nota_fiscal = n.id_nota_fiscal
   WHERE n.tipo_documento = 1
     AND n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND ns.situacao IN ('D', 'A')
), fontes AS (
  -- rural producers entries
  SELECT DISTINCT '11' AS cod_dip, n.id_nota_fiscal, 0 AS documento,
/*GIA(I)*/
         c.nome AS nome_municipio, c.uf, c.codigo_gia,
/*GIA(F)*/
/*GIA0210(R)
         COALESCE(cr.nome, c.nome) AS nome_municipio, COALESCE(cr.uf, c.uf) AS uf, COALESCE(cr.codigo_gia, c.codigo_gia) AS codigo_gia,
GIA0210(R)*/
         n.valor_total AS valor
    FROM telva_nfe.nota_fiscal n
    JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade
    LEFT JOIN telva_fin.cidade c ON c.id_cidade = p.id_cidade
/*GIA0210(R)
    LEFT JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
    LEFT JOIN telva_fin.cep cp ON cp.cep = pr.cep
    LEFT JOIN telva_fin.cidade cr ON cr.id_cidade = cp.id_cidade
GIA0210(R)*/
   WHERE n.tipo_documento = 0 AND n.situacao <> 'D'
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.origem = 'FE'
     AND n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND c.codigo_gia IS NOT NULL /*GIA(F)*/
/*GIA0210(R)
     AND COALESCE(cr.codigo_gia, c.codigo_gia) IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM telva_pec.pecuarista pe WHERE pe.id_entidade = n.id_entidade
                        AND COALESCE(pe.tipo_pessoa, 'J') IN ('A', 'C'))
GIA0210(R)*/
  UNION
  -- exits linked to a freight document of the period
  SELECT DISTINCT '23', s.id_nota_fiscal, CASE WHEN f.numero_ctrc IS NULL THEN s.documento ELSE 0 END,
         c.nome, c.uf, c.codigo_gia, s.valor_total
    FROM saidas s
    JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = s.sequencial_nota_saida
    JOIN telva_fin.cidade c ON c.id_cidade = f.id_cidade_coleta
   WHERE f.data_emissao BETWEEN :data_inicial AND :data_final
     AND c.codigo_gia IS NOT NULL AND s.transporte
  UNION
  -- freight notes (CTR) of a freight document that is linked to no exit
  SELECT DISTINCT '23', s.id_nota_fiscal, CASE WHEN f.numero_ctrc IS NULL THEN s.documento ELSE 0 END,
         c.nome, c.uf, c.codigo_gia, s.valor_total
    FROM saidas s
    JOIN telva_pec.frete_ctrc f ON f.numero_ctrc = s.documento AND f.sequencial_nota_saida_frete IS NULL
    JOIN telva_fin.cidade c ON c.id_cidade = f.id_cidade_coleta
   WHERE upper(COALESCE(s.especie, '')) = 'CTR'
     AND s.data_emissao BETWEEN :data_inicial AND :data_final
     AND COALESCE(f.valor, 1) > 0 AND s.transporte
     AND NOT EXISTS (SELECT 1 FROM telva_pec.frete_ctrc f2
                       JOIN telva_fin.cidade c2 ON c2.id_cidade = f2.id_cidade_coleta
                      WHERE f2.sequencial_nota_saida_frete = s.sequencial_nota_saida
                        AND f2.data_emissao BETWEEN :data_inicial AND :data_final
                        AND c2.codigo_gia IS NOT NULL)
  UNION
  -- exits with a transport document (CT-e)
  SELECT DISTINCT '23', s.id_nota_fiscal, s.documento, c.nome, COALESCE(c.uf, s.uf), c.codigo_gia, s.valor_total
    FROM saidas s
    JOIN telva_fis.cte t ON t.sequencial_nota_saida = s.sequencial_nota_saida
    LEFT JOIN telva_ven.entidade p ON p.id_entidade = s.id_entidade
    LEFT JOIN telva_fin.cidade c ON c.id_cidade = p.id_cidade
   WHERE s.data_emissao BETWEEN :data_inicial AND :data_final AND s.transporte
/*GIA0210(R)
  UNION
  -- transport invoices without CT-e or CTRC
  SELECT DISTINCT '23', s.id_nota_fiscal, s.documento,
         CASE WHEN s.uf = 'SP' THEN c.nome ELSE ce.nome END,
         CASE WHEN s.uf = 'SP' THEN s.uf ELSE e.uf END,
         CASE WHEN s.uf = 'SP' THEN c.codigo_gia ELSE ce.codigo_gia END, s.valor_total
    FROM saidas s
    JOIN telva_fis.empresa e ON e.codigo_empresa = s.codigo_empresa
    LEFT JOIN telva_ven.entidade p ON p.id_entidade = s.id_entidade
    LEFT JOIN telva_fin.cidade c ON c.id_cidade = p.id_cidade
    LEFT JOIN telva_fin.cep cpe ON cpe.cep = e.cep
    LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cpe.id_cidade
   WHERE s.data_emissao BETWEEN ::data_inicial AND ::data_final AND s.transporte
     AND (s.uf = 'SP' OR e.uf = 'SP')
     AND NOT EXISTS (SELECT 1 FROM telva_fis.cte t WHERE t.sequencial_nota_saida = s.sequencial_nota_saida)
     AND NOT EXISTS (SELECT 1 FROM telva_pec.frete_ctrc f WHERE f.sequencial_nota_saida_frete = s.sequencial_nota_saida)
  UNION
  -- electric energy
  SELECT DISTINCT '25', s.id_nota_fiscal, s.documento, c.nome, COALESCE(c.uf, s.uf), c.codigo_gia, s.valor_total
    FROM saidas s
    LEFT JOIN telva_ven.entidade p ON p.id_entidade = s.id_entidade
    LEFT JOIN telva_fin.cidade c ON c.id_cidade = p.id_cidade
   WHERE s.data_emissao BETWEEN ::data_inicial AND ::data_final
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = s.id_nota_fiscal
                    AND (left(i.cfop, 3) IN ('542', '543', '544', '545', '546', '641', '642', '643', '644', '645', '646')
                         OR trunc(CAST(i.cfop AS numeric)) IN (5153, 6153, 5251, 5299, 6251, 6299, 7251, 7299)))
GIA0210(R)*/
)
SELECT '30' AS cr_dipam_b,
       f.cod_dip,
       telva_fis.campo_digitos(COALESCE(f.codigo_gia, 0), 5, '30', 'MUNICIPIO') AS municipio,
       telva_fis.gia_valor(sum(f.valor), '30', 'VALOR') AS valor,
       f.nome_municipio,
       f.codigo_gia
  FROM fontes f
 WHERE f.uf = 'SP'
 GROUP BY f.cod_dip, f.codigo_gia, f.nome_municipio, f.uf
/*GIA(I)*/ , f.documento /*GIA(F)*/
 ORDER BY f.cod_dip, f.codigo_gia
