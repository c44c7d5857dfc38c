UPDATE telva_nfe.temp_pgvat_0150 SET inscricao_estadual_dest = :inscricao_estadual_dest
 WHERE sessao = telva.sessao_atual() AND id_entidade_dest = :id_entidade_dest
