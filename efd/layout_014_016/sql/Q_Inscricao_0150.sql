/* The participants of the period, the first row of each, ordered by participant:
   (1) entries and (2) exits of C100, C500, D100 and D500, not cancelled (exits not of model 65,
       nor the bills that C500 and D500 leave out for C600 and D600);
   (3) the parties of the entries that G130 cites for the CIAP goods (telva_fis.efd014_entradas_ciap);
       a supplier kept with the good alone is named by no register;
   (4) the entities of key 13, filled by the passes of the run (origin "FE").
   The document's participant carries its CNPJ or CPF (the NF-e header keeps no copy of its own
   here). IE: blank for "ISENTO"; a firm's registration without dots, hyphens and slashes; for
   anyone else the producer registration of a rural property of the participant's CNPJ, and in
   016 the entry's own rural property after it. ie_verificar is the registration as the check
   reads it ("ISENTO" kept). */
WITH docs AS (
  SELECT v.tipo_documento, v.id_entidade, v.origem, v.id_nota_fiscal, v.codigo_cliente
    FROM (SELECT n.tipo_documento, n.id_entidade, n.origem, n.id_nota_fiscal, n.registro_efd, n.modelo,
                 n.codigo_empresa, n.data_emissao, n.data_saida_entrada, n.situacao_nfe, n.cod_sit,
                 n.nota_complemento, CAST(NULL AS numeric) codigo_cliente,
                 COALESCE(NULLIF(em.perfil_efd, ''), 'B') ind_perfil, em.cep cep_empresa
            FROM telva_nfe.nota_fiscal n
            LEFT JOIN telva_fis.empresa em ON em.codigo_empresa = n.codigo_empresa
           WHERE n.situacao <> 'D') v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.registro_efd IN ('C100', 'C500', 'D100', 'D500')
     AND pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit)
     AND v.id_entidade IS NOT NULL
     -- D100 leaves out the documents of a company without a known postal code
     AND (v.registro_efd <> 'D100' OR telva_fis.efd_cep_com_cidade(v.cep_empresa))
     AND ((v.tipo_documento = 0
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.modelo <> '65'
              AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
     -- the exit bills that C500 and D500 leave out go to C600 and D600, which name no participant
     AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
),
candidatos AS (
  SELECT CASE d.tipo_documento WHEN 0 THEN 1 ELSE 2 END fonte, d.id_entidade, d.origem, d.id_nota_fiscal
    FROM docs d
  UNION ALL
  -- the party of each entry that G130 cites
  SELECT DISTINCT 3, e.id_entidade, CAST(NULL AS varchar), CAST(NULL AS numeric)
    FROM telva_fis.efd014_entradas_ciap(:codigo_empresa, CAST(:leiaute AS varchar),
                                        CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) e
   WHERE e.id_entidade IS NOT NULL
  UNION ALL
  SELECT 4, CAST(k.numero AS numeric), 'FE', CAST(NULL AS numeric)
    FROM telva.clausula_in k
   WHERE k.chave = 13 AND k.numero > 0
),
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.fonte, c.id_entidade, c.origem, c.id_nota_fiscal
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.id_nota_fiscal
),
participante AS (
  SELECT p.fonte, p.id_entidade, p.origem, p.id_nota_fiscal, e.nome, e.cpf_cnpj, e.rg_inscricao,
         e.tipo_entidade, e.endereco, e.numero, e.bairro, e.uf, COALESCE(telva.so_numero(CAST(e.cpf_cnpj AS varchar)), '') digitos,
         lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') pais,
         ci.codigo_municipio_ibge,
         -- the producer registration of a rural property whose CNPJ is the participant's
         (SELECT min(pr.inscricao_produtor) FROM telva_pec.pecuarista pe
            JOIN telva_pec.propriedade_rural pr ON pr.id_pecuarista = pe.id_pecuarista
           WHERE pe.id_entidade = e.id_entidade
             AND NULLIF(telva.so_numero(CAST(pr.cnpj AS varchar)), '') IS NOT NULL
             AND telva.so_numero(CAST(pr.cnpj AS varchar)) = telva.so_numero(CAST(e.cpf_cnpj AS varchar))) produtor_cnpj,
         -- the rural property of the entry itself
         (SELECT trim(pr.inscricao_produtor) FROM telva_nfe.nota_fiscal n
            JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
           WHERE n.id_nota_fiscal = p.id_nota_fiscal) produtor_documento
    FROM primeiro p
    JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
    LEFT JOIN telva_fis.pais pa ON pa.id_pais = e.id_pais
    LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = e.id_cidade
)
SELECT /*PRG# 8819*/ '0150' reg,
       CASE WHEN x.fonte = 4 THEN telva.so_numero(CAST(x.id_entidade AS varchar)) ELSE CAST(x.id_entidade AS varchar) END cod_part,
       x.id_entidade,
       cli.codigo_cliente,
       substr(trim(x.nome), 1, 100) nome,
       x.pais cod_pais,
       CASE WHEN x.fonte = 1 AND CAST(:leiaute AS varchar) >= '015'
            THEN CASE WHEN length(x.digitos) = 14 THEN x.digitos ELSE ' ' END
            WHEN x.tipo_entidade = 'J' OR length(x.digitos) = 14 THEN x.digitos
            ELSE CASE WHEN x.fonte = 3 THEN '' ELSE ' ' END END cnpj,
       CASE WHEN x.fonte = 1 AND CAST(:leiaute AS varchar) >= '015'
            THEN CASE WHEN length(x.digitos) < 14 THEN x.digitos ELSE ' ' END
            WHEN x.tipo_entidade = 'F' AND length(x.digitos) < 14 THEN x.digitos
            ELSE CASE WHEN x.fonte = 3 THEN '' ELSE ' ' END END cpf,
       CASE WHEN upper(trim(x.rg_inscricao)) = 'ISENTO' THEN CASE WHEN x.fonte = 3 THEN '' ELSE ' ' END
            WHEN x.tipo_entidade = 'J' THEN COALESCE(translate(x.rg_inscricao, '.-/', ''), ' ')
            WHEN x.fonte = 4 THEN ' '
            WHEN CAST(:leiaute AS varchar) >= '016' THEN
                 translate(COALESCE(CASE WHEN x.fonte = 3 THEN x.produtor_documento
                                         ELSE COALESCE(x.produtor_cnpj, CASE WHEN x.fonte = 1 THEN x.produtor_documento END)
                                    END, ' '), ' .-', ' ')
            WHEN x.fonte = 1 THEN COALESCE(x.produtor_cnpj, ' ')
            WHEN x.fonte = 3 THEN ''
            ELSE ' ' END ie,
       CASE WHEN upper(trim(x.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE COALESCE(translate(x.rg_inscricao, '.-/', ''), '') END ie_verificar,
       CASE WHEN x.tipo_entidade = 'E' OR x.pais <> '01058' THEN CASE WHEN x.fonte = 3 THEN '' ELSE ' ' END
            ELSE COALESCE(lpad(CAST(x.codigo_municipio_ibge AS varchar), 7, '0'), ' ') END cod_mun,
       ' ' suframa,
       COALESCE(trim(x.endereco), ' ') "end",
       COALESCE(substr(x.numero, 1, 10), ' ') num,
       x.tipo_entidade tipo,
       ' ' compl,
       COALESCE(x.uf, '') uf,
       COALESCE(x.origem, '') origem,
       COALESCE(x.bairro, ' ') bairro
  FROM participante x
  LEFT JOIN LATERAL (SELECT min(c.codigo_cliente) codigo_cliente FROM telva_fin.cliente c
                      WHERE c.id_entidade = x.id_entidade) cli ON true
 ORDER BY 2
