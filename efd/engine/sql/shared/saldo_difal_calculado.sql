-- From the query's b (saldo: debits less credits of a DIFAL or FCP balance, deducoes,
-- sld_cred_transportar as stored), the fields the balance computes: the debit balance, the amount
-- to pay, and the credit carried over, which may or may not take the deductions beyond the balance.
         greatest(b.saldo, 0) calc_sld_dev_ant,
         greatest(greatest(b.saldo, 0) - trunc(b.deducoes, 2), 0) calc_recol,
         CASE WHEN trunc(b.sld_cred_transportar, 2) = greatest(-b.saldo, 0) THEN greatest(-b.saldo, 0)
              ELSE greatest(-b.saldo, 0) + greatest(trunc(b.deducoes, 2) - greatest(b.saldo, 0), 0)
         END calc_sld_cred_transportar
