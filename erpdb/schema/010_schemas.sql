-- The ERP's schemas, the schemas that stand for its database packages, and DUAL.
CREATE SCHEMA telva;
CREATE SCHEMA telva_fis;
CREATE SCHEMA telva_mat;
CREATE SCHEMA telva_ven;
CREATE SCHEMA telva_nfe;
CREATE SCHEMA telva_fin;
CREATE SCHEMA telva_pec;
CREATE SCHEMA telva_pcp;
CREATE SCHEMA telva_pdv;
CREATE SCHEMA telva_ger;
CREATE SCHEMA telva_coop;

-- A routine of package P lives in a schema named after the package.
CREATE SCHEMA pkg_telva;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;
CREATE SCHEMA pkg_apuracao_icms;
CREATE SCHEMA pkg_apuracao_icms_st;
CREATE SCHEMA pkg_apuracao_difal;

-- One row, as the ERP's database has it: SELECT ... FROM DUAL.
CREATE TABLE public.dual (dummy varchar(1) NOT NULL DEFAULT 'X');
INSERT INTO public.dual VALUES ('X');
CREATE RULE dual_no_insert AS ON INSERT TO public.dual DO INSTEAD NOTHING;
CREATE RULE dual_no_delete AS ON DELETE TO public.dual DO INSTEAD NOTHING;

GRANT USAGE ON SCHEMA telva, telva_fis, telva_mat, telva_ven, telva_nfe, telva_fin, telva_pec,
  telva_pcp, telva_pdv, telva_ger, telva_coop, pkg_telva, pkg_erro, pkg_inconsistencia_contabil,
  pkg_apuracao_icms, pkg_apuracao_icms_st, pkg_apuracao_difal
  TO telva_user;
GRANT SELECT ON public.dual TO PUBLIC;
