/* The principals closing stamp on each of its partial settlements. */
UPDATE telva_fis.apuracao_icms SET data_fechamento = :data_fechamento, usuario_fechamento = :usuario_fechamento
 WHERE id_apuracao_icms IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                             WHERE r.id_apuracao_icms_principal = :id_apuracao_icms)
