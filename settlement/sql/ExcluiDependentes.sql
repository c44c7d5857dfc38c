/* The IPI and ICMS-ST rows of a settlement being deleted, with their items. */
WITH itens_ipi AS (DELETE FROM telva_fis.apuracao_ipi_item
                    WHERE id_apuracao_ipi = :p_id_apuracao_icms),
     ipi AS (DELETE FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = :p_id_apuracao_icms),
     itens_st AS (DELETE FROM telva_fis.apuracao_icms_st_item
                   WHERE id_apuracao_icms_st IN (SELECT id_apuracao_icms_st FROM telva_fis.apuracao_icms_st
                                                  WHERE id_apuracao_icms = :p_id_apuracao_icms)),
     st AS (DELETE FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = :p_id_apuracao_icms)
SELECT 1
