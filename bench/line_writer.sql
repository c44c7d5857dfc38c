select 'C170' reg, g num_item, 'ITEM' || g cod_item, 'DESCRICAO COMPLEMENTAR DO ITEM ' || g descr_compl,
       replace(to_char(g * 1.5, 'FM9999999990.00000'), '.', ',') qtd, 'UN' unid,
       replace(to_char(g * 10.25, 'FM9999999990.00'), '.', ',') vl_item,
       replace(to_char(g * 0.1, 'FM9999999990.00'), '.', ',') vl_desc, '0' ind_mov, '000' cst_icms,
       '5102' cfop, to_char(g % 1000, 'FM0000') cod_nat
from generate_series(1, 1000000) g
