/*PRG# 9104*/
/*GIA(I)*/
SELECT '31' AS cr,
       telva_fis.campo_digitos(CAST(r.digitos AS numeric), 15, '31', 'RE') AS re,
       count(1) OVER () AS quantidade_registro
  FROM (SELECT DISTINCT
               CASE WHEN telva.so_caracter(x.numero) IS NULL THEN telva.so_numero(x.numero)
                    ELSE telva.so_numero(split_part(x.numero, telva.so_caracter(x.numero), 1)) END AS digitos
          FROM (SELECT upper(translate(COALESCE(cp.numero_re, c.numero_re, i.numero_re), '/-.', '')) AS numero
                  FROM telva_mat.nota_saida ns
                  JOIN telva_ven.container c ON COALESCE(c.situacao, 'A') NOT IN ('C', 'D')
                  LEFT JOIN telva_ven.container_produto cp ON cp.id_container = c.id_container
                  JOIN telva_ven.invoice i ON i.id_invoice = c.id_invoice
                  JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
                  JOIN telva_fin.indice ix ON ix.id_indice = o.id_indice
                  JOIN telva_fis.empresa ef ON ef.codigo_empresa = i.codigo_empresa_faturamento
                 WHERE ns.codigo_empresa = :codigo_empresa
                   AND COALESCE(ns.situacao, 'A') NOT IN ('C', 'R')
                   AND ns.data_emissao BETWEEN :data_inicial AND :data_final
                   AND ns.sequencial_pedido = COALESCE(cp.sequencial_pedido, c.sequencial_pedido)
                   AND COALESCE(cp.numero_re, c.numero_re, i.numero_re) IS NOT NULL) x) r
 WHERE COALESCE(r.digitos, '') <> ''
/*GIA(F)*/
/*GIA0210(R)
SELECT '31' AS cr,
       telva_fis.campo_digitos(CAST(r.numero AS numeric), 15, '31', 'RE') AS re,
       count(1) OVER () AS quantidade_registro
  FROM (SELECT DISTINCT COALESCE(NULLIF(telva.so_numero(i.numero_declaracao_exp), ''), '0') AS numero
          FROM telva_ven.invoice i
          JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = ::id_apuracao_icms
         WHERE (CASE WHEN COALESCE(a.utiliza_data_averbacao_1100, '0') = '1' THEN i.data_averbacao_sd ELSE i.data_bl END)
               BETWEEN ::data_inicial AND ::data_final
           AND EXISTS (SELECT 1 FROM telva_ven.container c
                         JOIN telva_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido AND p.situacao = 'F'
                         JOIN telva_nfe.nota_fiscal n ON n.sequencial_pedido = p.sequencial_pedido AND n.tipo_documento = 1
                        WHERE c.id_invoice = i.id_invoice
                          AND n.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa))
                          AND COALESCE(n.cod_sit, '00') NOT IN ('02', '03', '04', '05')
                          AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I'))) r
 ORDER BY r.numero
GIA0210(R)*/
