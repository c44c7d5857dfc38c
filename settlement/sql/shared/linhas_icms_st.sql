/* The ICMS-ST state rows of the settlement :p_id_apuracao_icms and their items, as
   resumo_icms_st reads them. */
WITH linhas AS (SELECT * FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = :p_id_apuracao_icms),
itens AS (SELECT * FROM telva_fis.apuracao_icms_st_item),
#include resumo_icms_st
