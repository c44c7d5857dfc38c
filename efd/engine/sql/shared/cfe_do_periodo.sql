-- The CF-e lines s of the period routed to C800, with their company emp and SAT equipment, of
-- the companies with the CNPJ and state registration of the settlement's; the query adds the
-- profile its register is for.
          FROM telva_fis.v_nota_saida_icms s
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa IN (
#include empresas_do_arquivo_018
         )
           AND s.data_emissao >= :data_inicial
           AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
