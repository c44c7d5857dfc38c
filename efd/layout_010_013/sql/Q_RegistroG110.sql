/* The CIAP totals of the period: one row when the company has instalments dated in the period
   for goods not written off before it. VL_TRIB_EXP: the ICMS base of the taxed exits (items with
   ICMS whose category is other than an export) plus the total of each export, taken from its
   first item; VL_TOTAL: the total of every exit, each once; both over the exits of C100, C400,
   C500, D100 and D500 not cancelled, denied or voided. A period whose exits add up to nothing has
   the share 0. Layout 013 takes each instalment truncated to the cent, the others as stored;
   layouts 005 to 010 also sum the instalments here (SOM_PARC); the others take that sum, and the
   initial balance, from G125. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
parcelas AS (
  SELECT DISTINCT substr(b.codigo_bem, 1, 15) codigo_bem,
         CASE WHEN b.data_aquisicao >= p.inicio AND b.data_aquisicao < p.fim THEN b.data_aquisicao ELSE p.inicio END dt_mov,
         CASE WHEN b.data_aquisicao >= p.inicio AND b.data_aquisicao < p.fim THEN 'IM' ELSE 'SI' END tipo_mov,
         b.id_bem, c.numero_parcela,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN trunc(c.valor_icms, 2) ELSE c.valor_icms END valor
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
   CROSS JOIN periodo p
   WHERE b.codigo_empresa = :codigo_empresa
     AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim
     AND (b.data_baixa IS NULL OR b.data_baixa >= p.inicio)
),
saidas AS (
  SELECT s.id_item_nota, s.valor_icms, s.base_calculo_icms, s.valor_total, s.sub_operacao_categoria,
         row_number() OVER (PARTITION BY s.id_nota_fiscal ORDER BY s.id_item_nota) n
    FROM telva_fis.v_nota_saida_icms s
   CROSS JOIN periodo p
   WHERE s.codigo_empresa = :codigo_empresa
     AND s.data_emissao >= p.inicio AND s.data_emissao < p.fim
     AND s.cod_sit NOT IN ('02', '03', '04', '05')
     AND s.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
),
totais AS (
  -- an exit without a category is no export
  SELECT COALESCE(sum(CASE WHEN s.valor_icms > 0 AND COALESCE(s.sub_operacao_categoria, '') <> 'exp' THEN s.base_calculo_icms
                           WHEN s.sub_operacao_categoria = 'exp' AND s.n = 1 THEN s.valor_total
                           ELSE 0 END), 0) vl_trib_exp,
         COALESCE(sum(CASE WHEN s.n = 1 THEN s.valor_total ELSE 0 END), 0) vl_total
    FROM saidas s
),
razao AS (
  SELECT t.*, CASE WHEN t.vl_total = 0 THEN 0 ELSE round(t.vl_trib_exp / t.vl_total, 4) END ind_per_sai,
         (SELECT sum(x.valor) FROM parcelas x) soma_parcelas
    FROM totais t
)
SELECT /*PRG# 8819*/ 'G110' reg,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin,
       'saldo_in_icms' saldo_in_icms,
       CASE WHEN CAST(:leiaute AS varchar) <= '010'
            THEN replace(telva_fis.efd_mascara(round(r.soma_parcelas, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
            ELSE 'som_parc' END som_parc,
       replace(telva_fis.efd_mascara(round(r.vl_trib_exp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_trib_exp,
       replace(telva_fis.efd_mascara(round(r.vl_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_total,
       replace(telva_fis.efd_mascara(r.ind_per_sai, 'FM9999999999999990.0000', 9999999999999999.99995), '.', ',') ind_per_sai,
       replace(telva_fis.efd_mascara(round(r.soma_parcelas * r.ind_per_sai, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') icms_aprop,
       '0,00' som_icms_oc
  FROM razao r
 WHERE EXISTS (SELECT 1 FROM parcelas)
