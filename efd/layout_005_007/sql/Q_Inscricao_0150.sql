/* The participants of the period, one row per participant (the first found), ordered by
   participant: the parties of the entries (by the later of entry and issue date) and exits of
   C100, C500, D100 and D500 that are not cancelled, denied or voided (and no exit bill that C600
   or D600 consolidates, nor from layout 006 on an NFC-e of C100: they name none), with the
   entity's CNPJ or CPF; and the issuers of the entry documents G130 names for the goods of the
   CIAP (a supplier kept with a good names nothing). These layouts list no participant of the
   other blocks' passes. A foreign participant has no
   municipality, except in layout 006; layout 005 writes every participant under Brazil. IE: for
   a legal person the registration without ".", "-" and "/" ("ISENTO" blank), blank for others;
   ie_verificar is the registration as the check reads it. */
WITH parametros AS (
  SELECT CAST(:leiaute AS varchar) leiaute,
         date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
documentos AS (
  SELECT v.id_entidade, v.origem
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND GREATEST(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND GREATEST(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd IN ('C100', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
  UNION
  SELECT v.id_entidade, v.origem
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd IN ('C100', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65' AND CAST(:leiaute AS varchar) >= '006')
     AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
),
candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem
    FROM documentos d
   WHERE d.id_entidade IS NOT NULL
  UNION ALL
  -- the party G130 names: the issuer of the entry document that brought in a good of G125 (with
  -- ledger rows in the period; in layout 007 not written off before it)
  SELECT 2, e.id_entidade, CAST(NULL AS varchar)
    FROM telva_fis.bem b
   CROSS JOIN parametros p
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
   WHERE b.codigo_empresa = :codigo_empresa
     AND e.id_entidade IS NOT NULL
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND (p.leiaute < '007' OR b.data_baixa IS NULL OR b.data_baixa >= p.inicio)
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim)
),
#include primeiro_participante
SELECT /*PRG# 8819*/
       telva.so_numero(CAST(e.id_entidade AS varchar)) cod_part,
       e.id_entidade,
       (SELECT min(cl.codigo_cliente) FROM telva_fin.cliente cl WHERE cl.id_entidade = e.id_entidade) codigo_cliente,
       substr(trim(e.nome), 1, 100) nome,
       CASE WHEN pr.leiaute = '005' THEN '01058'
            ELSE lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') END cod_pais,
       CASE WHEN e.tipo_entidade = 'J' THEN COALESCE(translate(e.cpf_cnpj, '.-/', ''), '') ELSE '' END cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN COALESCE(translate(e.cpf_cnpj, '.-/', ''), '') ELSE '' END cpf,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.tipo_entidade <> 'J' THEN ''
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END ie,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END ie_verificar,
       CASE WHEN e.tipo_entidade = 'E' AND pr.leiaute <> '006' THEN ''
            ELSE COALESCE(telva_fis.efd_mascara(ci.codigo_municipio_ibge, 'FM0000000', 9999999.5), '') END cod_mun,
       '' suframa,
       COALESCE(trim(e.endereco), '') "end",
       COALESCE(substr(trim(e.numero), 1, 10), '') num,
       '' compl,
       COALESCE(trim(e.bairro), '') bairro,
       COALESCE(e.uf, '') uf,
       e.tipo_entidade tipo,
       COALESCE(p.origem, '') origem
  FROM primeiro p
 CROSS JOIN parametros pr
  JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = e.id_pais
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = e.id_cidade
 ORDER BY 1
