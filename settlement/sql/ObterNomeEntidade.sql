SELECT nome FROM telva_ven.entidade WHERE id_entidade = :ID_ENTIDADE
