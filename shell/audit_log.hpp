#pragma once

// The audit log: one row of TELVA.LOG_TELVA per audited action.

#include <string>

namespace shell {

// False at load; set true once any list window of the framework has been created, and by
// the EFD writers when the user confirms an inventory inclusion. Nothing sets it false.
extern bool LogAuditoriaHabilitado;

// Writes one row (user and server time of the connection, form, action, log text) when the
// configuration's ativa_log_auditoria is 0, the user is not the schema owner "TELVA" and
// LogAuditoriaHabilitado is true; otherwise nothing.
// The row is written by telva.grava_log_telva inside the caller's transaction when one is
// open (so it commits or rolls back with the work it records), autocommitted otherwise; it
// never commits other work. A failure of the insert itself is swallowed by the database;
// errors of the configuration and user reads, and of the call, reach the caller.
void GravaLogAuditoria(const std::string& log, const std::string& action, const std::string& form);

}
