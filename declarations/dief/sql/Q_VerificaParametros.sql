-- The latest settlement of the company with the parameters of the declaration filled.
SELECT max(a.id_apuracao_icms) AS id_apuracao_icms
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo_declaracao_dief IS NOT NULL AND a.tipo_tributacao_imposto_dief IS NOT NULL
   AND a.forma_tributacao_imposto_dief IS NOT NULL AND a.tipo_contribuinte_dief IS NOT NULL
   AND a.nome_contador_dief IS NOT NULL
