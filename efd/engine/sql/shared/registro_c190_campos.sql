-- Register C190 from REG to COD_OBS, formed from the query's groups g (cst, cfop, aliquota and the
-- sums vl_*), then the keys by which the run gives each C100 line its records.
#include registro_c190_ate_ipi
       ' ' cod_obs,
       g.id_nota_fiscal,
       g.aliquota,
