SELECT /*PRG# 8819*/ gera_bloco_k
  FROM telva_fis.apuracao_icms
 WHERE id_apuracao_icms = :idApuracao
   AND codigo_empresa = :idEmpresa
