/*PRG#2133*/ SELECT id_entidade AS "ID Entidade", codigo_entidade AS "Código Entidade", nome AS "Razão Social", nome_fantasia AS "Nome Fantasia" FROM telva_ven.entidade
