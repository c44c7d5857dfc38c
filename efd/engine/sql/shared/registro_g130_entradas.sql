-- G130 of the good b (telva_fis.bem :id_bem) from the entry invoice items e that brought it in,
-- joined by the good's entry item; the query may join by more and adds its conditions.
SELECT DISTINCT /*PRG# 8819*/ 'G130' reg,
#include registro_g130_documento
       ' ' num_da,
       e.id_nota_fiscal,
       e.id_item_nota,
       b.id_bem,
       CAST(:vl_imob_icms_op AS varchar) vl_imob_icms_op,
       CAST(:vl_imob_icms_st AS varchar) vl_imob_icms_st,
       CAST(:vl_imob_icms_frt AS varchar) vl_imob_icms_frt,
       CAST(:vl_imob_icms_dif AS varchar) vl_imob_icms_dif
  FROM telva_fis.bem b
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
