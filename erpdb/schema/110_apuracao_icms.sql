-- The settlement row: one per company and period. Principal and partial settlements are rows
-- of this table alike; a row is a partial when RELACIONAMENTO_APURACAO_ICMS links it to its
-- principal. Money amounts start at 0; the closing overwrites them from the summary.
CREATE SEQUENCE telva_fis.sq_apuracao_icms;

CREATE TABLE telva_fis.apuracao_icms (
  id_apuracao_icms               numeric(10) PRIMARY KEY,
  codigo_empresa                 integer NOT NULL REFERENCES telva_fis.empresa,
  tipo                           varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo IN ('P', 'S')),
  data_inicial                   timestamp(0) NOT NULL,
  data_final                     timestamp(0) NOT NULL,
  ano                            numeric(4),
  mes                            numeric(2) CHECK (mes BETWEEN 1 AND 12),
  uf                             varchar(2),

  valor_saida                    numeric(15,2) NOT NULL DEFAULT 0,
  valor_entrada                  numeric(15,2) NOT NULL DEFAULT 0,
  estorno_credito                numeric(15,2) NOT NULL DEFAULT 0,
  estorno_debito                 numeric(15,2) NOT NULL DEFAULT 0,
  total_debito                   numeric(15,2) NOT NULL DEFAULT 0,
  total_credito                  numeric(15,2) NOT NULL DEFAULT 0,
  saldo_credor_periodo_anterior  numeric(15,2) NOT NULL DEFAULT 0,
  deducao                        numeric(15,2) NOT NULL DEFAULT 0,
  saldo_devedor                  numeric(15,2) NOT NULL DEFAULT 0,
  -- Not clamped at 0: the computation states where a negative amount stands.
  imposto_recolher               numeric(15,2) NOT NULL DEFAULT 0,
  saldo_credor_transportar       numeric(15,2) NOT NULL DEFAULT 0,
  valor_saida_subst              numeric(15,2) NOT NULL DEFAULT 0,
  valor_entrada_subst            numeric(15,2) NOT NULL DEFAULT 0,

  nome_contador                  varchar(100),
  cpf_contador                   numeric(11),
  crc_contador                   varchar(20),
  id_entidade_escritorio         numeric(12) REFERENCES telva_ven.entidade ON DELETE SET NULL,
  -- 0 industrial, 1 services, 2 trade, 3 financial, 4 real estate.
  atividade_preponderante        numeric(1) DEFAULT 0 CHECK (atividade_preponderante BETWEEN 0 AND 4),
  efd_clas_estab_ind             numeric(2) REFERENCES telva_fis.efd_clas_estabelecimento,
  tipo_escrituracao              numeric(1) DEFAULT 0,
  numero_recibo_anterior         varchar(50),
  codigo_conta_contabil          numeric(12) REFERENCES telva_fis.conta_contabil ON DELETE SET NULL,

  id_tabela_obrigacao_icms       numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_efd             varchar(10),
  data_vencimento_recolher       timestamp(0),

  gera_bloco_k                   numeric(1) DEFAULT 0,
  -- 0 complete, 2 simplified, 1 balances only.
  bloco_k_completo               numeric(1) DEFAULT 0 CHECK (bloco_k_completo IN (0, 1, 2)),
  -- 0 period, 1 day, 2 production order.
  tipo_doc_bloco_k               numeric(1) DEFAULT 0 CHECK (tipo_doc_bloco_k IN (0, 1, 2)),
  gera_bloco_1400                numeric(1),
  -- '0' bill-of-lading date, '1' clearance date.
  utiliza_data_averbacao_1100    varchar(1) DEFAULT '0' CHECK (utiliza_data_averbacao_1100 IN ('0', '1')),
  considera_nota_cancelada_1100  numeric(1) DEFAULT 0,
  gera_registro_c197             numeric(1) DEFAULT 1,
  saida_credito_registro_e110    numeric(1) DEFAULT 1,
  saida_registro_e111            numeric(1) DEFAULT 0,
  devolucao_saida_credito_e110   numeric(1) DEFAULT 1,
  devolucao_saida_debito_e110    numeric(1) DEFAULT 1,
  devolucao_saida_e111           numeric(1) DEFAULT 1,
  id_historico_icms              numeric(10) REFERENCES telva_fis.historico_icms ON DELETE SET NULL,

  usuario_apuracao               varchar(30),
  data_apuracao                  timestamp(0),
  usuario_fechamento             varchar(30),
  data_fechamento                timestamp(0),
  usuario_geracao_efd            varchar(30),
  data_geracao_efd               timestamp(0),
  usuario_geracao_gia            varchar(30),
  data_geracao_gia               timestamp(0),
  usuario_geracao_sintegra       varchar(30),
  data_geracao_sintegra          timestamp(0),
  usuario_geracao_dma            varchar(30),
  data_geracao_dma               timestamp(0),
  usuario_geracao_dime           varchar(30),
  data_geracao_dime              timestamp(0),
  usuario_geracao_pgvat          varchar(30),
  data_geracao_pgvat             timestamp(0),
  usuario_geracao_dief           varchar(30),
  data_geracao_dief              timestamp(0),

  tipo_declaracao_dief           numeric(2),
  tipo_tributacao_imposto_dief   numeric(2),
  tipo_contribuinte_dief         numeric(2),
  forma_tributacao_imposto_dief  numeric(2),
  troca_municipio_dief           numeric(1),
  nome_contador_dief             varchar(100),
  cpf_contador_dief              varchar(14),
  crc_contador_dief              varchar(20),
  email_contador_dief            varchar(100),
  telefone_contador_dief         varchar(20),
  uf_contador_dief               varchar(2),
  arquivo_dief                   bytea,

  CHECK (data_final >= data_inicial)
);
-- The list, the new-period rule and the previous month's credit look rows up by company and date.
CREATE INDEX apuracao_icms_empresa_periodo ON telva_fis.apuracao_icms (codigo_empresa, data_inicial, data_final);
CREATE INDEX apuracao_icms_empresa_ano_mes ON telva_fis.apuracao_icms (codigo_empresa, ano, mes);

-- The link of a partial settlement to its principal; a partial has exactly one. Deleting either
-- side removes the link; deleting a principal also removes its partials (below).
CREATE SEQUENCE telva_fis.sq_relaciona_apuracao_icms;
CREATE TABLE telva_fis.relacionamento_apuracao_icms (
  id_relacionamento_apuracao  numeric(10) PRIMARY KEY,
  id_apuracao_icms_principal  numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  id_apuracao_icms_parcial    numeric(10) NOT NULL UNIQUE REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  CHECK (id_apuracao_icms_parcial <> id_apuracao_icms_principal)
);
CREATE INDEX relacionamento_apuracao_principal ON telva_fis.relacionamento_apuracao_icms (id_apuracao_icms_principal);

-- A partial lies inside its principal's period and is reached only through it: once the
-- principal is gone it would show in the list as a principal of its own. So deleting a
-- principal deletes its partials, and with them everything that hangs from them.
CREATE FUNCTION telva_fis.apaga_apuracoes_parciais() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM telva_fis.apuracao_icms
   WHERE id_apuracao_icms IN (SELECT id_apuracao_icms_parcial
                                FROM telva_fis.relacionamento_apuracao_icms
                               WHERE id_apuracao_icms_principal = OLD.id_apuracao_icms);
  RETURN OLD;
END
$$;
CREATE TRIGGER apuracao_icms_apaga_parciais BEFORE DELETE ON telva_fis.apuracao_icms
  FOR EACH ROW EXECUTE FUNCTION telva_fis.apaga_apuracoes_parciais();

GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.apuracao_icms, telva_fis.relacionamento_apuracao_icms
  TO telva_user;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_apuracao_icms, telva_fis.sq_relaciona_apuracao_icms TO telva_user;

-- The company's periods lock: a row per company that every check of a period updates first.
-- Two sessions storing periods of one company at once meet on this row: at READ COMMITTED the
-- second waits and then reads the first one's rows; at REPEATABLE READ or SERIALIZABLE, where
-- its snapshot could not see them, the update fails with a serialization error instead.
CREATE TABLE telva_fis.apuracao_icms_trava (
  codigo_empresa  numeric(10) PRIMARY KEY,
  versao          bigint NOT NULL DEFAULT 0
);
GRANT SELECT, INSERT, UPDATE ON telva_fis.apuracao_icms_trava TO telva_user;
CREATE FUNCTION telva_fis.trava_periodos_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO telva_fis.apuracao_icms_trava AS t (codigo_empresa) VALUES (p_codigo_empresa)
  ON CONFLICT (codigo_empresa) DO UPDATE SET versao = t.versao + 1
$$;

-- The start month of a principal period shares no day with another period of TIPO 'P' of its
-- company (its own partials aside): the rule the module checks before a new period is saved or
-- a period is moved to another month, looked at here once more whichever path stores the row.
-- Only that is refused: a period whose end runs into a later one is allowed, and rows that
-- already overlap keep being saved while their start month stays. A row is known to be a
-- partial only once its link is stored, which the same transaction does after the row, so the
-- rule is looked at when the transaction commits.
CREATE FUNCTION telva_fis.confere_periodo_principal(p_id numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  atual telva_fis.apuracao_icms%ROWTYPE;
  primeiro timestamp;
  outra numeric;
BEGIN
  SELECT * INTO atual FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = p_id;
  IF NOT FOUND OR atual.tipo <> 'P' OR EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                                                WHERE r.id_apuracao_icms_parcial = atual.id_apuracao_icms) THEN
    RETURN;
  END IF;
  PERFORM telva_fis.trava_periodos_empresa(atual.codigo_empresa);
  primeiro := date_trunc('month', atual.data_inicial);
  SELECT a.id_apuracao_icms INTO outra
    FROM telva_fis.apuracao_icms a
   WHERE a.codigo_empresa = atual.codigo_empresa
     AND a.tipo = 'P'
     AND a.id_apuracao_icms <> atual.id_apuracao_icms
     AND a.data_inicial <= primeiro + interval '1 month' - interval '1 day'
     AND a.data_final >= primeiro
     AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                      WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms
                        AND r.id_apuracao_icms_principal = atual.id_apuracao_icms)
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Existem apurações no período informado, Verifique!'
      USING ERRCODE = '23P01',
            DETAIL = format('A apuração %s da empresa %s já ocupa parte do mês de %s.', outra,
                            atual.codigo_empresa, to_char(primeiro, 'MM/YYYY'));
  END IF;
END
$$;
CREATE FUNCTION telva_fis.recusa_periodo_sobreposto() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM telva_fis.confere_periodo_principal(NEW.id_apuracao_icms);
  RETURN NULL;
END
$$;
CREATE CONSTRAINT TRIGGER apuracao_icms_periodo_sobreposto
  AFTER INSERT ON telva_fis.apuracao_icms
  DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION telva_fis.recusa_periodo_sobreposto();
-- A save that keeps the company, the type and the start month (every save of the module
-- carries all the columns) neither looks nor takes the lock.
CREATE CONSTRAINT TRIGGER apuracao_icms_periodo_aninhado
  AFTER UPDATE ON telva_fis.apuracao_icms
  DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW
  WHEN (OLD.codigo_empresa IS DISTINCT FROM NEW.codigo_empresa OR OLD.tipo IS DISTINCT FROM NEW.tipo
        OR date_trunc('month', OLD.data_inicial) IS DISTINCT FROM date_trunc('month', NEW.data_inicial))
  EXECUTE FUNCTION telva_fis.recusa_periodo_sobreposto();
-- A partial whose link is deleted alone is left as a principal of its own.
CREATE FUNCTION telva_fis.recusa_parcial_desligada() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM telva_fis.confere_periodo_principal(OLD.id_apuracao_icms_parcial);
  RETURN NULL;
END
$$;
CREATE CONSTRAINT TRIGGER relacionamento_parcial_desligada
  AFTER DELETE OR UPDATE OF id_apuracao_icms_parcial ON telva_fis.relacionamento_apuracao_icms
  DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION telva_fis.recusa_parcial_desligada();
