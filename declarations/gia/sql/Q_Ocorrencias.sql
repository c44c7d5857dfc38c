/*PRG# 9108*/
-- Record 20: the settlement adjustment entries of positive value with their reimbursement
-- counts. Each count is the number of records 25 to 28 of its table that follow the line: the
-- detail rows are written only for the reimbursement codes, so a count is 0 for other codes.
SELECT '20' AS cr_ocorrencias,
       y.codigo_subitem,
       telva_fis.gia_valor(y.valor, '20', 'VALOR') AS valor,
       y.propria_ou_st,
       y.flegal,
       y.ocorrencia,
       telva_fis.campo_digitos(CASE WHEN y.ressarcimento = 1 THEN y.q25 ELSE 0 END, 4, '20', 'Q25') AS q25,
       telva_fis.campo_digitos(CASE WHEN y.ressarcimento = 1 THEN y.q26 ELSE 0 END, 4, '20', 'Q26') AS q26,
       telva_fis.campo_digitos(CASE WHEN y.ressarcimento = 1 THEN y.q27 ELSE 0 END, 4, '20', 'Q27') AS q27,
       telva_fis.campo_digitos(CASE WHEN y.ressarcimento = 1 THEN y.q28 ELSE 0 END, 4, '20', 'Q28') AS q28,
       y.ressarcimento,
       y.id_apuracao_icms_item,
       count(1) OVER () AS quantidade_linhas
  FROM (SELECT x.codigo_subitem, x.propria_ou_st, x.flegal, x.ocorrencia,
               CASE WHEN x.codigo_subitem IN ('00218', '00219', '00704', '00705', '00706', '00707', '00729', '00730',
                                              '00220', '00221', '00740', '00741', '00223', '00744', '00745')
                    THEN 1 ELSE 0 END AS ressarcimento,
/*GIA(I)*/
               x.id_apuracao_icms_item, x.valor,
               (SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q25') AS q25,
               (SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q26') AS q26,
               (SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q27') AS q27,
               (SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q28') AS q28
/*GIA(F)*/
/*GIA0210(R)
               min(x.id_apuracao_icms_item) AS id_apuracao_icms_item, sum(x.valor) AS valor,
               sum((SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q25')) AS q25,
               sum((SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q26')) AS q26,
               sum((SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q27')) AS q27,
               sum((SELECT count(1) FROM telva_fis.ressarcimento r WHERE r.id_apuracao_icms_item = x.id_apuracao_icms_item AND r.tipo_tabela = 'Q28')) AS q28
GIA0210(R)*/
          FROM (SELECT telva_fis.gia_codigo_subitem(h.codigo_subitem, '20', 'CODIGO_SUBITEM') AS codigo_subitem,
                       CASE a.tipo WHEN 'S' THEN '1' ELSE '0' END AS propria_ou_st,
                       CASE WHEN right(telva_fis.gia_codigo_subitem(h.codigo_subitem, '20', 'CODIGO_SUBITEM'), 2) = '99'
                            THEN btrim(left(h.descricao, 100)) ELSE '' END AS flegal,
                       CASE WHEN right(telva_fis.gia_codigo_subitem(h.codigo_subitem, '20', 'CODIGO_SUBITEM'), 2) = '99'
                            THEN btrim(left(COALESCE(h.descricao_fundamentacao_legal, ''), 300)) ELSE '' END AS ocorrencia,
                       i.id_apuracao_icms_item, i.valor
                  FROM telva_fis.apuracao_icms a
                  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
                  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                 WHERE a.codigo_empresa = :codigo_empresa
                   AND a.data_inicial = :data_inicial AND a.data_final = :data_final
/*GIA0210(R)       AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
                   AND i.valor > 0) x
/*GIA0210(R) GROUP BY x.codigo_subitem, x.propria_ou_st, x.flegal, x.ocorrencia GIA0210(R)*/
       ) y
 ORDER BY y.codigo_subitem, y.propria_ou_st, y.id_apuracao_icms_item
