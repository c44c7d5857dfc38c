SELECT c.efd_clas_estab_ind, c.descricao,
       '(' || c.efd_clas_estab_ind || ') - ' || c.descricao AS descricao_classificacao
  FROM telva_fis.v_efd_clas_estabelecimento c
 ORDER BY c.efd_clas_estab_ind, c.descricao
