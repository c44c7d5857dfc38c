/* The own-ICMS settlements of the file's companies within the period (up to the last day of its
   end month), balanced as the guide does it from their totals and the adjustment items that
   E111 lists (telva_fis.efd002_004_apuracao_icms); zeros without a settlement. */
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(t.vl_tot_debitos, 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       '0,00' vl_aj_debitos,
       replace(to_char(t.vl_tot_aj_debitos, 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(t.vl_estornos_cred, 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(t.vl_tot_creditos, 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       '0,00' vl_aj_creditos,
       replace(to_char(t.vl_tot_aj_creditos, 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(t.vl_estornos_deb, 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(t.vl_sld_credor_ant, 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(t.vl_sld_apurado, 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(t.vl_tot_ded, 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(t.vl_icms_recolher, 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(t.vl_sld_credor_transportar, 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       replace(to_char(t.deb_esp, 'FM9999999999999990.00'), '.', ',') deb_esp
  FROM telva_fis.efd002_004_apuracao_icms(:data_inicial, :data_final) t
