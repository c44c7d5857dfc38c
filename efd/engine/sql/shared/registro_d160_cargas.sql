-- The rest of the people p of the query (their cities c: of their postal codes, else the ones their
-- registers name), then D160 of the issued transport
-- document: the sender r and recipient d of each freight record, each pair once.
    FROM telva_ven.entidade e
    LEFT JOIN telva_fin.cep cp ON cp.cep = e.cep
    LEFT JOIN telva_fin.cidade c ON c.id_cidade = COALESCE(cp.id_cidade, e.id_cidade)
)
SELECT DISTINCT /*PRG# 8819*/ 'D160' reg,
       ' ' despacho,
       COALESCE(NULLIF(r.numero, ''), ' ') cnpj_cpf_rem,
       COALESCE(NULLIF(r.inscricao, ''), ' ') ie_rem,
       COALESCE(r.municipio, ' ') cod_mun_orig,
       COALESCE(NULLIF(d.numero, ''), ' ') cnpj_cpf_dest,
       COALESCE(NULLIF(d.inscricao, ''), ' ') ie_dest,
       COALESCE(d.municipio, ' ') cod_mun_dest
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = v.sequencial_nota
  JOIN p r ON r.id_entidade = f.id_entidade_remetente
  JOIN p d ON d.id_entidade = f.id_entidade_destinatario
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
 ORDER BY 3, 6
