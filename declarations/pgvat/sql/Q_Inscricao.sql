/*PRG# 8819*/
-- The inconsistencies of the run: participants whose registration failed the check (key 7),
-- and those the last EFD run of this session left: materials without NCM (key 8), entry items
-- without NCM by their description (key 9) and ECF exit notes whose series no equipment has
-- (key 12). Sections in the order of their column titles.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
linhas AS (
  SELECT 'Inconsistências Inscrição Estadual' AS relatorio, 'Código' AS coluna_codigo, 'Nome' AS coluna_nome,
         'Inscrição' AS coluna_detalhe, 'UF' AS coluna_uf,
         CAST(e.codigo_entidade AS text) AS codigo, e.nome, e.rg_inscricao, e.uf, 1 AS contador
    FROM telva_ven.entidade e
   WHERE e.id_entidade IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 7)
  UNION ALL
  SELECT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
         CAST(m.codigo_material AS text), m.nome, ' ', ' ', 1
    FROM telva_mat.material m
   WHERE m.codigo_material IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 8)
  UNION ALL
  SELECT DISTINCT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
         CAST(i.codigo_material AS text), i.descricao, ' ', ' ', 1
    FROM telva_nfe.item_nota i
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
    JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
   WHERE n.tipo_documento = 0 AND n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND CAST(greatest(n.data_saida_entrada, n.data_emissao) AS date)
         BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
     AND ce.efd_registro0200 = 1
     AND i.descricao IN (SELECT c.caracter FROM telva.clausula_in c WHERE c.chave = 9)
     AND COALESCE(telva.so_numero(i.ncm), '') = ''
  UNION ALL
  SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
         'Número Nota Saída', 'Serie Nota ', ' ', ' ',
         CAST(COALESCE(ns.nota_saida, nf.documento) AS text), nf.serie, ' ', ' ', 1
    FROM telva_mat.nota_saida ns
    LEFT JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
   WHERE ns.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12))
SELECT * FROM linhas
 ORDER BY coluna_codigo, relatorio, codigo
