/*PRG8536*/
#include grupo_e_mes
SELECT DISTINCT '20' AS tipo_registro, '  ' AS quadro,
       -- the layout takes the first 11 digits of the CPF
       lpad(left(btrim(telva.so_numero(COALESCE(c.contador_cpf, ''))), 11), 11, '0') AS cpf_contador,
       rpad(COALESCE(c.contador_nome, ''), 50) AS nome_contador
  FROM telva_fis.configuracao_exercicio c CROSS JOIN mes
 WHERE ((c.codigo_empresa = :codigo_empresa
         AND NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa = c.codigo_empresa))
        OR EXISTS (SELECT 1 FROM telva_fis.filial f
                    WHERE f.codigo_empresa = c.codigo_empresa AND f.codigo_empresa_filial = :codigo_empresa))
   AND mes.primeiro BETWEEN date_trunc('month', c.data_inicio)
                        AND date_trunc('month', c.data_final) + interval '1 month - 1 day'
 ORDER BY 3, 4
