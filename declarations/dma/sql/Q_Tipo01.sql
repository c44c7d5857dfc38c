/*PRG 8524*/
#include grupo_e_mes
SELECT '01' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 8) AS inscricao_estadual,
       'N' AS retificacao, 'N' AS baixa_empresa, 'N' AS insc_unica, 'N' AS mudanca_condicao,
       '01' || mes.mm || mes.aaaa AS data_encerracao_balanco,
       rpad(COALESCE(e.razao_social, ''), 50) AS razao_social,
       -- the seven digits of the IBGE code, of which the layout takes the 3rd to the 7th
       substr(telva_fis.campo_digitos(COALESCE(ci.codigo_municipio_ibge, 0), 7, '01', 'CODIGO_MUNICIPIO'), 3, 5) AS codigo_municipio,
       telva_fis.campo_numero_texto(e.cnae_dma, 7, '01', 'CNAE', ' ', true) AS cnae,
       telva_fis.campo_numero_texto(e.inspetoria_dma, 2, '01', 'CODIGO_INSPETORIA', ' ', true) AS codigo_inspetoria, 'N' AS consoladacao_periodo,
       telva_fis.campo_digitos(count(*) OVER (), 5, '01', 'QUANTIDADE_DMA') AS quantidade_dma
  FROM declarantes d
  JOIN telva_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
  JOIN telva_fin.cep cp ON cp.cep = e.cep
  JOIN telva_fin.cidade ci ON ci.id_cidade = cp.id_cidade
  CROSS JOIN mes
 ORDER BY e.codigo_empresa
