#pragma once

// The text the user reads for a raw error message: the database's translation
// (pkg_erro.mensagem_erro), which puts the server's known messages into Portuguese and passes
// our own texts, and anything it does not know, unchanged.

#include <string>

namespace shell {

// The translation, or the message itself when the translation cannot be had (a lost
// connection, no data module): the user must still read the error. Never throws a
// database error.
std::string TraduzMensagemErro(const std::string& message);

}
