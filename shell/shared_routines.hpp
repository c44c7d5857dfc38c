#pragma once

// The shared routines of the module, one header per concept; windows and writers include
// this one. Every routine that touches the database runs its one statement on a query of its
// own on "Data_Base" (Database1), opens no transaction, and raises database errors unchanged
// unless its header says otherwise.
//
//   GravaLogAuditoria, LogAuditoriaHabilitado          audit_log.hpp
//   NomeEmpresa, LogotipoEmpresa, EmpresaAtual         company.hpp
//   UsuarioBanco, DataHoraServidor                     server_info.hpp
//   BuscaValorCampo, LeConfiguracao, ProximoSequencial lookup.hpp
//   LimpaClausulaIn, GravaClausulaIn                   clausula_in.hpp
//   HabilitaControles                                  controls.hpp
//   RegistroAlterado                                   record_changes.hpp
//   SubstituiTexto, JuntaLinhas                        text_replace.hpp
//   ValidaInscricaoEstadual                            state_registration.hpp
//   AlternaBlocoSQL                                    sql_blocks.hpp
//   EscolheArquivoExcel                                excel_file.hpp
//   IIF                                                iif.hpp
//   LeParametrosSessao                                 session_parameters.hpp

#include "shell/audit_log.hpp"
#include "shell/clausula_in.hpp"
#include "shell/company.hpp"
#include "shell/controls.hpp"
#include "shell/excel_file.hpp"
#include "shell/iif.hpp"
#include "shell/lookup.hpp"
#include "shell/record_changes.hpp"
#include "shell/server_info.hpp"
#include "shell/session_parameters.hpp"
#include "shell/sql_blocks.hpp"
#include "shell/state_registration.hpp"
#include "shell/text_replace.hpp"
