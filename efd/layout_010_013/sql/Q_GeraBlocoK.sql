/* Whether the settlement generates block K: from then on the stored inventory of layout 010 is
   only shown. */
SELECT /*PRG# 8819*/ gera_bloco_k
  FROM telva_fis.apuracao_icms
 WHERE id_apuracao_icms = :id_apuracao_icms
   AND codigo_empresa = :codigo_empresa
