/* The principals closing stamp on the IPI rows of its partial settlements. */
UPDATE telva_fis.apuracao_ipi SET data_fechamento = :data_fechamento, usuario_fechamento = :usuario_fechamento
 WHERE id_apuracao_ipi IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                            WHERE r.id_apuracao_icms_principal = :id_apuracao_icms)
