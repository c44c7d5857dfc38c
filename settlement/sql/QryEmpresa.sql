/* One row per consolidation group of companies (same trimmed CNPJ, state registration, person
   type and state), under the groups lowest code, for the companies the user may see. */
SELECT /*PRG# 8794*/ e.codigo_empresa,
       concat('(', to_char(e.codigo_empresa, '09'), ') ', e.razao_social) razao,
       SUBSTR(concat('(', CASE WHEN e.tipo_pessoa = 'F' THEN 'CPF' ELSE 'CNPJ' END, ': ', g.cgc,
                     ', IE: ', g.ie, ') ', e.razao_social), 1, 150) razao_social,
       e.uf, e.versao_pref, g.cgc, g.ie,
       SUBSTR(RTRIM(concat(g.cgc, ' / ', g.ie)), 1, 50) cgc_ie,
       e.data_vigencia_bloco_k, g.qtde_cgc, g.lista_empresa
  FROM telva_fis.empresa e
  JOIN (SELECT MIN(x.codigo_empresa) codigo_empresa,
               SUBSTR(telva.formata_cnpj(TRIM(x.cgc)), 1, 22) cgc,
               COUNT(*) qtde_cgc,
               SUBSTR(string_agg(DISTINCT CAST(x.codigo_empresa AS varchar), ','
                                 ORDER BY CAST(x.codigo_empresa AS varchar)), 1, 60) lista_empresa,
               telva.formata_rg_inscricao(TRIM(x.inscricao_estadual), x.tipo_pessoa, x.uf) ie
          FROM telva_fis.empresa x
         GROUP BY TRIM(x.cgc), TRIM(x.inscricao_estadual), x.tipo_pessoa, x.uf) g
    ON g.codigo_empresa = e.codigo_empresa
 WHERE telva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY razao
