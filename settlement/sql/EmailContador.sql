/* The accountants e-mail, which the EFD file of layout 007 requires. */
SELECT trim(e_mail) AS email FROM telva_ven.entidade WHERE id_entidade = :id_entidade
