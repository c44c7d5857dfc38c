/*PRG 8524*/
#include grupo_e_mes
SELECT '00' AS tipo_registro, 'DMA  ' AS id_arquivo, 'O' AS inf_padrao,
       -- the layout takes the first 11 digits of the CPF
       lpad(left(btrim(telva.so_numero(COALESCE(c.contador_cpf, ''))), 11), 11, '0') AS cpf_responsavel,
       rpad(COALESCE(c.contador_nome, ''), 35) AS nome_responsavel,
       telva_fis.campo_numero_texto(e.ano_layout_dma, 4, '00', 'ANO_LAYOUT', ' ', true) AS ano_layout
  FROM declarantes d
  JOIN telva_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
  JOIN telva_fin.cep cp ON cp.cep = e.cep
  JOIN telva_fin.cidade ci ON ci.id_cidade = cp.id_cidade
  JOIN telva_fis.configuracao_exercicio c ON c.codigo_empresa = e.codigo_empresa
  CROSS JOIN mes
 ORDER BY (mes.primeiro BETWEEN c.data_inicio AND (date_trunc('month', c.data_final) + interval '1 month - 1 day')) DESC,
          c.id_configuracao_exercicio DESC
 LIMIT 1
